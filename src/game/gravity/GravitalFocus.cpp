/*
 * Models a coil as a solid body whose pull is worked out on request. `initialize` adds the picture
 * to the level as a separate object, `prepareBody` derives `orbitalRadius` from the piece's width,
 * and `RadialGravity` asks `pullAt` about the bodies registered with it. The picture, the orbit
 * and the pull all follow `_active`, so `changeStateBySensor` switches them together.
 */
#include "game/gravity/GravitalFocus.h"

#include "game/gameElementsPhysics/Placement.h"
#include "game/gravity/OrbitView.h"
#include "game/gravity/RadialGravityView.h"
#include "game/levels/ALevel.h"
#include "game/utility/HandleScale.h"

namespace tindravel {

void GravitalFocus::readParameters(const Params& params) {
    PhysicsObject::readParameters(params);
    params.read("attraction", attraction);
    params.read("restitution", restitution, RESTITUTION_RANGE);
    params.read("density", density, DENSITY_RANGE);
    params.read("friction", friction, FRICTION_RANGE);
    params.read("bodyRadius", bodyRadius);
    params.read("isDynamic", isDynamic);
    params.read("showArea", showArea);
    params.read("activeOnStart", _active);
}

void GravitalFocus::initialize() {
    PhysicsObject::initialize();
    updateEnabled = true;
    viewAnchor = ViewAnchor::TopLeft;
    _graphics = &runningLevel().addObject(make<RadialGravityView>("radialView"));
    _graphics->setPosition(toPlayField(position(), shiftVert));
    _graphics->setRotation(rotation());
    _graphics->changeGraphics(_active);
}

void GravitalFocus::prepareBody() {
    // Set before the scaling, so that the disc is scaled along with the piece.
    radius = bodyRadius;
    scaleToPlayField(*this);
    orbitalRadius = width / 2;
    bodyDefinition = {.type = isDynamic ? BodyType::Dynamic : BodyType::Static,
                      .position = position() / PIXELS_PER_METRE};
}

void GravitalFocus::prepareFixture() {
    fixtureDefinition = {
        .shape = collisionShape, .density = density, .friction = friction, .restitution = restitution};
}

// The pull grows towards the centre, and is weaker on the diagonals than on the axes.
std::optional<Vec2> GravitalFocus::pullAt(Vec2 point) const {
    const double reach = orbitalRadius / PIXELS_PER_METRE;
    const Vec2 toCentre = body().position() - point;
    const double gap = toCentre.length();
    if (!_active || gap > reach)
        return std::nullopt;
    // At the very centre there is no direction, and the division below would be by 0. The body
    // still counts as within reach.
    if (gap == 0)
        return Vec2{};
    const double strength = attraction * HandleScale::SCALE_FACTOR;
    // On an axis this comes to strength * reach / gap: strength 0.75 and reach 4 give 0.75 at the
    // rim and 1.5 at a gap of 2. On a diagonal that same gap gives 1.5 / 1.41 = 1.06.
    return toCentre * (strength / (std::abs(toCentre.x) + std::abs(toCentre.y)) * reach / gap);
}

// Call it only after `prepareBody`, since `orbitalRadius` is 0 until then.
void GravitalFocus::showGFocusOrbit() {
    _orbit = &makeView<OrbitView>(orbitalRadius);
    _orbit->visible = _active;
}

void GravitalFocus::changeStateBySensor() {
    _active = !_active;
    _graphics->changeGraphics(_active);
    if (_orbit)
        _orbit->visible = _active;
}

void GravitalFocus::update(double) {
    if (isDynamic)
        _graphics->setPosition(position());
    if (_orbit && _active)
        _orbit->pulse();
}

} // namespace tindravel
