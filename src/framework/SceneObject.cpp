/*
 * Feeds a scene object its parameters, looks after its view and takes both down. setUp stores the
 * name and reads the parameters before it calls initialize, so an override of initialize can rely
 * on both.
 */
#include "framework/SceneObject.h"

namespace tindravel {

void SceneObject::update(double) {}

void SceneObject::onRetire() {
    // The art stops showing the view before the art and an owned view are retired.
    _art.show(nullptr);
    _art.retire();
    if (_ownView)
        _ownView->retire();
}

void SceneObject::readParameters(const Params& params) {
    Vec2 place = position();
    params.read("x", place.x, PLACE_RANGE);
    params.read("y", place.y, PLACE_RANGE);
    setPosition(place);
    setRotation(params.valueOr("rotation", rotation()));
    params.read("width", width, SIZE_RANGE);
    params.read("height", height, SIZE_RANGE);
    params.read("updateEnabled", updateEnabled);
    params.read("drawGroup", drawGroup);
    params.read("viewOffsetX", viewOffsetX);
    params.read("viewOffsetY", viewOffsetY);
    params.read("visible", visible);
    params.read("touchable", touchable);
    if (std::string anchor; params.read("viewAnchor", anchor))
        viewAnchor = viewAnchorNamed(anchor);
    // A view that is still a name shows nothing.
    if (const auto* maker = std::get_if<ViewMaker>(params.find("view")))
        adoptView((*maker)());
}

void SceneObject::setUp(std::string name, const Params& params) {
    _name = std::move(name);
    readParameters(params);
    initialize();
}

void SceneObject::adoptView(Owned<DisplayNode> view) {
    // The art switches to the new node first, because the assignment below lets go of the old one.
    setView(view.get());
    _ownView = std::move(view);
}

} // namespace tindravel
