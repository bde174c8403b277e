/*
 * Runs a list of scene objects and draws their art in one layer for each draw group. A frame goes
 * from the objects' updates through the physics step and the removal of killed objects to the
 * camera; art is placed last, so it shows where this frame left the objects.
 */
#include "framework/GameState.h"

#include "framework/PhysicsWorld.h"
#include "runtime/Diagnostics.h"

#include <algorithm>

// Hooks add objects while the list is being walked, so the walks below go by index.

namespace tindravel {

GameState::GameState() {
    addChild(_artLayer);
}

void GameState::update(double timeDelta) {
    for (std::size_t i = 0; i < _objects.size(); ++i)
        if (SceneObject& object = *_objects[i];
            object.updateEnabled && !object.killPending && !object.isRetired())
            object.update(timeDelta);
    if (_physicsWorld)
        _physicsWorld->step();
    removeKilledObjects();

    stateCamera.update();
    // With the world's origin at 100, 50 on the screen and a zoom of 2, art at 10, 5 appears at
    // 120, 60.
    _artLayer.setPosition(stateCamera.worldToScreen({}));
    _artLayer.setScale(stateCamera.shownZoom());
    for (const Owned<SceneObject>& object : _objects)
        placeArt(*object);
}

void GameState::destroy() {
    // The world is the first object: with it gone, no body's end sets off a contact hook.
    for (std::size_t i = 0; i < _objects.size(); ++i)
        _objects[i]->destroy();
    _objects.clear();
}

void GameState::adopt(Owned<SceneObject> owned) {
    SceneObject& object = *owned;
    // Listed before the hooks run, so that they can already find the object by name.
    _objects.push_back(std::move(owned));
    if (auto* world = dynamic_cast<PhysicsWorld*>(&object))
        _physicsWorld = world;
    object._state = this;
    object.attachPhysics();
    object.onAdded();
    placeArt(object);
}

void GameState::removeObject(SceneObject& object) {
    object.killPending = true;
    object.destroy();
}

SceneObject* GameState::findObject(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_objects, [name](const auto& object) { return object->name() == name; });
    return found == _objects.end() ? nullptr : found->get();
}

void GameState::pauseTimers() {
    for (std::size_t i = 0; i < _objects.size(); ++i)
        if (!_objects[i]->isRetired())
            _objects[i]->pauseTimer();
}

void GameState::resumeTimers() {
    for (std::size_t i = 0; i < _objects.size(); ++i)
        if (!_objects[i]->isRetired())
            _objects[i]->resumeTimer();
}

PhysicsWorld& GameState::physicsWorld() const {
    if (!_physicsWorld)
        throw FatalError("the state has no physics world");
    return *_physicsWorld;
}

void GameState::removeKilledObjects() {
    for (std::size_t i = 0; i < _objects.size(); ++i)
        if (_objects[i]->killPending)
            _objects[i]->destroy();
    // A separate pass, since destroy() may add objects. One that is killPending but not yet
    // retired stays, and gets destroy() again in the next update.
    std::erase_if(_objects, [](const auto& object) { return object->killPending && object->isRetired(); });
}

void GameState::placeArt(SceneObject& object) {
    if (object.isRetired())
        return;
    ArtContainer& art = object.art();
    // _drawGroup starts at 0, so without the parent test art of group 0 would not be added at all.
    if (!art.parent() || art._drawGroup != object.drawGroup) {
        art._drawGroup = object.drawGroup;
        groupLayer(object.drawGroup).addChild(art);
    }
    art.placeAt(object);
}

DisplaySprite& GameState::groupLayer(int drawGroup) {
    const auto [layer, isNew] = _groups.try_emplace(drawGroup);
    // The map is sorted by group, so a layer's place in it is also its child index: with groups 0
    // and 5 there, group 3 goes in at 1.
    if (isNew)
        _artLayer.addChildAt(layer->second, std::distance(_groups.begin(), layer));
    return layer->second;
}

} // namespace tindravel
