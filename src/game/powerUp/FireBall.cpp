/*
 * Aims, fires and puts out a burning ball made of two level objects, a flame and a body. Until the
 * effect starts, each update moves the flame to the fire point; enableEffect() then creates the
 * body there, and the flame follows it after the physics step. The end of the effect and
 * retirement both remove the two through putOut().
 */
#include "game/powerUp/FireBall.h"

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "framework/PhysicsWorld.h"
#include "game/gameElementsGraphics/BulbGraphics.h"
#include "game/gameElementsPhysics/AMonster.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gravity/RadialGravity.h"
#include "game/levels/ALevel.h"
#include "game/powerUp/FireBallView.h"
#include "game/utility/HandleScale.h"

namespace tindravel {

namespace {

constexpr double RADIUS = 10; // Layout units.

} // namespace

FireBall::FireBall(const SavedPowerUp& saved)
    : APUItem(saved), _radius(RADIUS * HandleScale::SCALE_FACTOR), _firePoint(beyondArrows(_heroP, 0)),
      _view(&_level.addObject(make<FireBallView>("viewFireBall", {}, _radius))) {
    _view->burnAt(_firePoint);
    // After the step, or the flame would lag a frame behind the ball.
    _level.getPhysicsWorld().stepped.add(*this, [this] {
        if (_body)
            _view->burnAt(_body->position());
    });
}

void FireBall::enableViewGraphics() {
    if (_view)
        _view->visible = true;
}

void FireBall::disableViewGraphics() {
    if (_view)
        _view->visible = false;
}

void FireBall::rotateTouchOnHero() {
    if (_isFired)
        return;
    _firePoint = beyondArrows(_heroP, _angleLaunch);
    _view->burnAt(_firePoint);
}

void FireBall::enableEffect() {
    // The aim ran earlier in this same update, so _firePoint is fresh. From here on the aim leaves
    // the flame alone and the physics step moves it.
    _isFired = true;
    _body = &_level.addObject(make<PhysicsObject>(
        std::string(FIRE_BALL_BODY), {{"x", _firePoint.x}, {"y", _firePoint.y}, {"radius", _radius}}));
    _level.radialG().addBody(*_body);
    _body->body().setLinearVelocity(_level.getHero().velocita);
    if (!_level.firstLaunch())
        _level.getHeroGraphic().hideRadialMeter();
    engine().soundManager().startSound("soundPallaDiFuoco");
}

void FireBall::disableEffect() {
    APUItem::disableEffect();
    putOut();
}

// Reached from disableEffect() and from onRetire(), and the ball may never have been fired, so
// each object is tested first.
void FireBall::putOut() {
    if (_body)
        _level.removeObject(*_body);
    if (_view)
        _level.removeObject(*_view);
}

} // namespace tindravel
