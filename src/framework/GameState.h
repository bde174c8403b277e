// What the engine runs: a list of scene objects, the art layer that shows them and a camera over it.
// A state is a display container too; what is added to it directly draws above the art, unmoved by the
// camera.
#pragma once

#include "display/DisplaySprite.h"
#include "framework/SceneCamera.h"
#include "framework/SceneObject.h"

#include <map>
#include <string_view>
#include <vector>

namespace tindravel {

class PhysicsWorld;

class GameState : public DisplaySprite {
public:
    GameState();

    SceneCamera stateCamera;

    /// The engine calls it once, when the state has become the current one and stands on the stage.
    virtual void initialize() {}
    /// Updates the objects, steps the physics world, removes what is `killPending`, moves camera and art.
    /// `timeDelta` is in seconds.
    virtual void update(double timeDelta);
    /// The engine calls it once, when an initialized state is replaced. Overrides end with the base.
    virtual void destroy();

    /// Takes the object over and shows its view. A physics object has its body when this returns.
    template <class T>
    T& addObject(Owned<T> object) {
        T& added = *object;
        adopt(std::move(object));
        return added;
    }
    /// Destroys the object now; it leaves the list at the end of the next update.
    void removeObject(SceneObject& object);

    /// In the order of adding. An object that was only destroyed stays in it.
    const std::vector<Owned<SceneObject>>& objectList() const { return _objects; }

    /// The first object of that name; null if there is none or it is no `T`.
    template <class T = SceneObject>
    T* objectByName(std::string_view name) const {
        return dynamic_cast<T*>(findObject(name));
    }
    template <class T>
    std::vector<T*> objectsByType() const {
        std::vector<T*> found;
        for (const Owned<SceneObject>& object : _objects)
            if (auto* match = dynamic_cast<T*>(object.get()))
                found.push_back(match);
        return found;
    }

    /// `pauseTimer` and `resumeTimer` on every object.
    void pauseTimers();
    void resumeTimers();

    /// For when something opaque covers the state for good, and drawing its art would be wasted.
    void hideArt() { _artLayer.visible = false; }

    /// The world that was added to the state.
    PhysicsWorld& physicsWorld() const;

private:
    void adopt(Owned<SceneObject> object);
    SceneObject* findObject(std::string_view name) const;
    void removeKilledObjects();
    void placeArt(SceneObject& object);
    DisplaySprite& groupLayer(int drawGroup);

    DisplaySprite _artLayer;
    std::map<int, DisplaySprite> _groups;
    std::vector<Owned<SceneObject>> _objects;
    Watch<PhysicsWorld> _physicsWorld;
};

} // namespace tindravel
