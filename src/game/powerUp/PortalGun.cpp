/*
 * Places a portal, then turns the next launch into a jump through it. While the player aims,
 * rotateTouchOnHero() derives the exit from the drag and tests whether the spot is in sight and
 * free. showPortal() opens both ends and switches the level's teleporters off; moveGateIn() then
 * keeps the gate in the line of launch. The bulb's contact with the gate calls enterPortal(),
 * which sends him to the exit, uses up the power-up and switches the teleporters on again. One
 * view serves as cursor and then as exit portal, so it stays visible once teleportPosizionato is
 * set.
 */
#include "game/powerUp/PortalGun.h"

#include "display/FrameClip.h"
#include "framework/PhysicsWorld.h"
#include "game/Constants.h"
#include "game/gameElementsGraphics/BulbGraphics.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/MonsterZone.h"
#include "game/gameElementsPhysics/MyMovingPlatform.h"
#include "game/gameElementsPhysics/MyPlatform.h"
#include "game/gameElementsPhysics/MyRevolutePlatform.h"
#include "game/gameElementsPhysics/MySensor.h"
#include "game/gameElementsPhysics/MyTeleporter.h"
#include "game/gravity/LinearGravity.h"
#include "game/levels/ALevel.h"
#include "game/levels/BulletTime.h"
#include "game/powerUp/Obstacles.h"
#include "game/powerUp/PortalGunView.h"
#include "game/utility/AssetsInit.h"
#include "game/utility/HandleScale.h"

#include <algorithm>

namespace tindravel {

namespace {

// Layout units.
constexpr double CURSOR_RADIUS = 12;
constexpr double LEFT_LIMIT = -60;
constexpr double TOP_LIMIT = -25;
constexpr double RIGHT_MARGIN = 75;
constexpr double BOTTOM_OVERHANG = 10;
constexpr Vec2 GATE_SIZE{25, 50};
constexpr Vec2 GATE_OFFSET{35, 0}; // From the bulb, until he is aimed.

constexpr double GATE_FPS = 24;
constexpr double GATE_SCALE = -1.3; // Turned round, so that its mouth faces the bulb.
constexpr double GATE_PIVOT_SHARE = 0.3;

constexpr double HOLD_FRAMES = 24;
constexpr double HOLD_ZOOM_FRAMES = 100;

bool blocksSight(const PhysicsObject& object) {
    return isAnyOf<MyPlatform, MyMovingPlatform, MyRevolutePlatform>(object);
}

// Gravity fields and monster zones do not count as filling their space, so the portal may open
// inside them.
bool takesRoom(const PhysicsObject& object) {
    return !isAnyOf<LinearGravity, MonsterZone>(object);
}

} // namespace

PortalGun::PortalGun(const SavedPowerUp& saved)
    : APUItem(saved), _view(_level.addObject(make<PortalGunView>("portalGunView"))) {}

PortalGun::~PortalGun() = default;

void PortalGun::onRetire() {
    _myTeleport.reset();
    if (_gateIn)
        _level.removeObject(*_gateIn);
    _level.removeObject(_view);
}

void PortalGun::enableViewGraphics() {
    _view.visible = true;
}

void PortalGun::disableViewGraphics() {
    _view.visible = teleportPosizionato;
}

void PortalGun::rotateTouchOnHero() {
    if (teleportPosizionato)
        return;
    // The exit lies opposite the drag: with the bulb at (400, 300) and a drag of (-20, 10) it is
    // (470, 265), before the limits apply.
    _exitPoint = withinReach(_heroP - _pointDistanceFromHero * MULTPLIER_FACTOR);
    _okCollsionRaycast = !isObstacleBetween(_level.getPhysicsWorld(), _heroP / PIXELS_PER_METRE,
                                            _exitPoint / PIXELS_PER_METRE, blocksSight);
    _okCollisionQuery = hasRoomAt(_exitPoint);
    _view.showCursor(_exitPoint, _okCollsionRaycast && _okCollisionQuery);
}

// The left, top and right limits allow for the cursor's radius: at a scale of 1 its centre goes no
// further left than -60 + 12 = -48. Should the limits cross, the right and bottom ones win.
Vec2 PortalGun::withinReach(Vec2 point) const {
    const double scale = HandleScale::SCALE_FACTOR;
    const double right = _level.myBounds().width - (RIGHT_MARGIN + CURSOR_RADIUS) * scale;
    const double bottom = (HandleScale::SCREEN_HEIGHT + BOTTOM_OVERHANG * scale) / Constants::ZOOM_OUT;
    return {std::min(std::max(point.x, (LEFT_LIMIT + CURSOR_RADIUS) * scale), right),
            std::min(std::max(point.y, (TOP_LIMIT + CURSOR_RADIUS) * scale), bottom)};
}

bool PortalGun::hasRoomAt(Vec2 point) const {
    // The corners of the square around the cursor and its centre; at a scale of 1 the corners lie
    // 12 pixels out each way.
    constexpr Vec2 probes[] = {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}, {0, 0}};
    return std::ranges::none_of(probes, [&](Vec2 probe) {
        const Vec2 place = point + probe * (CURSOR_RADIUS * HandleScale::SCALE_FACTOR);
        return isObstacleAt(_level.getPhysicsWorld(), place / PIXELS_PER_METRE, takesRoom);
    });
}

void PortalGun::showPortal() {
    _view.showViewPortaleOut();
    switchTeleporters(false);
    openGate();
}

void PortalGun::openGate() {
    // The sensor is made in layout units, not pixels: at a scale of 2, a bulb at x = 400 gives 200
    // + 35 = 235.
    const Vec2 place = _level.getHero().position() / HandleScale::SCALE_FACTOR + GATE_OFFSET;
    Owned<MySensor> gate = make<MySensor>(
        "gateIn", {{"x", place.x}, {"y", place.y}, {"width", GATE_SIZE.x}, {"height", GATE_SIZE.y}});
    gate->shiftVert = false;
    gate->viewAnchor = ViewAnchor::TopLeft;
    gate->drawGroup = _view.drawGroup;
    auto& clip = gate->makeView<FrameClip>(AssetsInit::animBulbTextureAtlas().frames("gateBlue"), GATE_FPS);
    clip.alignPivot(GATE_PIVOT_SHARE);
    clip.setScale(PortalGunView::SHUT_SCALE);
    PortalGunView::open(clip, GATE_SCALE);
    gate->onSensorBegin.add(*this, [this](Contact& contact) {
        if (isBulbContact(*_gateIn, contact) && !_level.isOver())
            enterPortal();
    });
    _gateIn = &_level.addObject(std::move(gate));
}

void PortalGun::moveGateIn(double angle) {
    // _myTeleport is set from the moment of the jump, so the gate then stands still while it
    // shuts.
    if (_gateIn && !_myTeleport)
        _gateIn->body().setTransform(beyondArrows(_level.getHero().position(), angle) / PIXELS_PER_METRE,
                                     angle);
}

void PortalGun::enterPortal() {
    // One jump only: further contacts with the gate must not teleport him again.
    _gateIn->onSensorBegin.remove(*this);
    _myTeleport = make<MyTeleporter>("PortalGun_Teleporter");
    _myTeleport->directTeleport(_level.getHero(), _exitPoint);
    _level.bulletTimeHandler().startBulletTime(HOLD_FRAMES, HOLD_ZOOM_FRAMES);
    useUp();
    switchTeleporters(true);
    _view.hidePortale();
    // The gate outlives this contact callback and goes when its closing animation ends.
    PortalGunView::shut(*_gateIn->view()).completed.add(*this, [this] { _level.removeObject(*_gateIn); });
}

void PortalGun::switchTeleporters(bool on) {
    for (MyTeleporter* teleporter : _level.objectsByType<MyTeleporter>())
        teleporter->body().setActive(on);
}

void PortalGun::disableEffect() {
    APUItem::disableEffect();
    if (_level.statoGioco() != STATO_POWERUP)
        return;
    // Time has run out with the gun still in his hands, and the dead bar can no longer take it from him.
    charges = 0;
    _level.setStatoGioco(STATO_CATAPULTA);
    // A finger still on the bulb goes on as a catapult drag; otherwise he looks idle before the
    // first launch and in bullet time after it.
    if (_level.bulbTouched())
        _level.showBulbAs(BULB_CATAPULTA);
    else
        _level.showBulbAs(_level.firstLaunch() ? BULB_IDLE : BULB_BULLET_TIME);
}

} // namespace tindravel
