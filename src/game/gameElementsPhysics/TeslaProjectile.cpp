/*
 * Flies the boss's bolts and decides what their touch does. Each bolt goes round a cycle:
 * `display` launches it, the first contact makes `detonate` swap in the end animation, and the end
 * of that animation calls `removeMe`, which hides the bolt and switches its body off until the
 * next `display`. `electrocuteBulb`, which the boss calls too, stops the bulb and sets the
 * game-over state for the level to handle in its own update.
 */
#include "game/gameElementsPhysics/TeslaProjectile.h"

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "framework/PhysicsWorld.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/levels/ALevel.h"
#include "game/utility/AssetsInit.h"
#include "game/utility/HandleScale.h"

namespace tindravel {

namespace {

constexpr double FPS = 24;
constexpr double PICTURE_SCALE = 1.22;

} // namespace

void electrocuteBulb() {
    ALevel& level = runningLevel();
    // A second touch must not play the sound or lose the level again.
    if (level.isOver())
        return;
    engine().soundManager().startSound("soundTeslaWin");
    level.getHero().body().setAwake(true);
    level.getHero().body().setLinearVelocity({});
    level.setStatoGioco(STATO_GAMEOVER);
}

TeslaProjectile::TeslaProjectile()
    : _animation(AssetsInit::teslaTextureAtlas().frames("teslaBolt"), FPS),
      _animationExplode(AssetsInit::teslaTextureAtlas().frames("endTeslaBolt"), FPS) {
    radius = RADIUS * HandleScale::SCALE_FACTOR;
    drawGroup = 10;
    viewAnchor = ViewAnchor::TopLeft;
    for (FrameClip* clip : {&_animation, &_animationExplode}) {
        clip->alignPivot();
        clip->setScale(PICTURE_SCALE);
    }
    _animationExplode.loop = false;
    _animationExplode.addEventListener(FrameClip::COMPLETE, *this, [this] { removeMe(); });
}

void TeslaProjectile::prepareBody() {
    MissileObject::prepareBody();
    bodyDefinition.fixedRotation = true;
}

void TeslaProjectile::prepareFixture() {
    MissileObject::prepareFixture();
    // Bolts pass through whatever is in the Items category.
    fixtureDefinition.mask = CollisionCategories::allBut(CollisionCategories::Items);
}

void TeslaProjectile::display(Vec2 place, Vec2 velocity) {
    // Clears the mark of the last flight; with it still set, `detonate` would return at once and
    // the bolt would not fizzle out.
    hasExploded = false;
    launchVelocity = velocity;
    setPosition(place);
    setView(&_animation);
    body().setActive(true);
    body().setLinearVelocity(velocity);
    updateEnabled = true;
}

void TeslaProjectile::update(double timeDelta) {
    MissileObject::update(timeDelta);
    // Without this every step would bend its line a little.
    body().applyForce(-ownerWorld().worldGravity * body().mass());
}

void TeslaProjectile::onContactBegin(Contact& contact) {
    detonate();
    if (isBulbContact(*this, contact))
        electrocuteBulb();
}

void TeslaProjectile::detonate() {
    // `exchange` hands back the old value, so further contacts during the end animation do not
    // restart it.
    if (std::exchange(hasExploded, true))
        return;
    setView(&_animationExplode);
    _animationExplode.restart();
}

void TeslaProjectile::removeMe() {
    setView(nullptr);
    body().setActive(false);
    updateEnabled = false;
}

} // namespace tindravel
