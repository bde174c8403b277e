// The base of everything that a state holds. Places and sizes are play-field pixels, rotation is degrees.
//
// An object is made by `make<T>`, which constructs it, runs `readParameters` and then `initialize`. It is
// added to a state (art, body, `onAdded`), updated while `updateEnabled`, and destroyed. `destroy` only takes
// it out of play: its members stay readable until the state lets go of it.
#pragma once

#include "framework/ArtContainer.h"
#include "framework/Params.h"
#include "runtime/Geometry.h"
#include "runtime/Owner.h"

#include <string>

namespace tindravel {

class GameState;

/// Of a layout's places and sizes, in layout units.
inline constexpr double FARTHEST = 5000;
inline constexpr Range PLACE_RANGE{-FARTHEST, FARTHEST};
inline constexpr Range SIZE_RANGE{0, FARTHEST};

class SceneObject : public Owner {
public:
    double width = 30;
    double height = 30;
    bool updateEnabled = false;
    bool killPending = false; ///< The state removes and destroys the object at its next update.

    int drawGroup = 1; ///< A higher group draws on top; within a group, what came later. 0 is the backdrop.
    ViewAnchor viewAnchor = ViewAnchor::Center;
    double viewOffsetX = 0; ///< Along the play field's axes, however the object is turned.
    double viewOffsetY = 0;
    bool viewMirrored = false;
    bool visible = true;
    bool touchable = false; ///< Whether touches reach the view.

    const std::string& name() const { return _name; }

    virtual Vec2 position() const { return _position; }
    virtual void setPosition(Vec2 position) { _position = position; }
    double x() const { return position().x; }
    double y() const { return position().y; }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    virtual double rotation() const { return _rotation; }
    virtual void setRotation(double degrees) { _rotation = degrees; }

    /// The node that shows the object, or null. A `FrameClip` is advanced while it is the view.
    DisplayNode* view() const { return _art.view(); }
    /// Shows a node that somebody else owns, as a rule a member of the subclass.
    void setView(DisplayNode* view) { _art.show(view); }
    /// Shows a new node that the object owns.
    template <class T, class... Args>
    T& makeView(Args&&... args) {
        Owned<T> made = makeOwned<T>(std::forward<Args>(args)...);
        T& node = *made;
        adoptView(std::move(made));
        return node;
    }
    /// The container in which the state shows the view.
    ArtContainer& art() { return _art; }

    /// `timeDelta` is the time since the previous tick, in seconds.
    virtual void update(double timeDelta);
    /// For an object with timers of its own: play is held, and goes on.
    virtual void pauseTimer() {}
    virtual void resumeTimer() {}

    /// Ends the object's art, body, listeners and delayed calls. A second call does nothing.
    void destroy() { retire(); }

protected:
    /// Each class reads its own parameters, one to a line, after those of its base; a number that has
    /// to keep within a range gives it there.
    virtual void readParameters(const Params& params);
    virtual void initialize() {}
    /// The last step of `GameState::addObject`: the art is shown and the body built.
    virtual void onAdded() {}
    /// What `destroy` does. Overrides call the base.
    void onRetire() override;

    /// The state that holds the object; null before it is added.
    GameState* state() const { return _state; }

private:
    friend class GameState;
    template <class T, class... Args>
    friend Owned<T> make(std::string name, const Params& params, Args&&... args);

    virtual void attachPhysics() {}
    void setUp(std::string name, const Params& params);
    void adoptView(Owned<DisplayNode> view);

    std::string _name;
    Vec2 _position{};
    double _rotation = 0;
    GameState* _state = nullptr;
    Owned<DisplayNode> _ownView;
    ArtContainer _art;
};

/// An object that is only seen.
class ArtObject : public SceneObject {};

/// The one way to make a scene object. `args` go to the constructor of `T`.
template <class T, class... Args>
Owned<T> make(std::string name, const Params& params, Args&&... args) {
    Owned<T> object = makeOwned<T>(std::forward<Args>(args)...);
    static_cast<SceneObject&>(*object).setUp(std::move(name), params);
    return object;
}

template <class T>
Owned<T> make(std::string name) {
    return make<T>(std::move(name), Params());
}

} // namespace tindravel
