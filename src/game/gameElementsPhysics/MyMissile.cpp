/*
 * Counts a fuse down in update() and explodes when it runs out or when a launched bulb touches the
 * bomb. Both ways lead to detonate(), which takes the body out of the simulation, swaps the
 * picture for smoke, pushes the bulb and then leaves the rest to MissileObject.
 */
#include "game/gameElementsPhysics/MyMissile.h"

#include "display/FrameClip.h"
#include "framework/PhysicsWorld.h"
#include "game/gameElementsGraphics/BulbGraphics.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/levels/ALevel.h"
#include "game/levels/BulletTime.h"
#include "game/utility/AssetsInit.h"
#include "game/utility/HandleScale.h"

namespace tindravel {

namespace {

// At scale factor 1.
constexpr double BLAST_PIXELS = 70;
constexpr double BLAST_SPEED = 30; // Metres per second, for a bulb one metre away.
constexpr double SMOKE_RISE_PIXELS = 10;

constexpr double EXPLOSION_FPS = 36;

} // namespace

MyMissile::MyMissile(const Texture& picture) {
    makeView<DisplayImage>(picture).alignPivot();
    viewAnchor = ViewAnchor::TopLeft;
    drawGroup = 4;
}

void MyMissile::prepareFixture() {
    fixtureDefinition = {.shape = collisionShape,
                         .density = 0.05,
                         .friction = 0.002,
                         .restitution = 0.5,
                         .category = CollisionCategories::Level};
}

void MyMissile::onAdded() {
    _fuseFramesLeft = wholeFramesIn(fuseMs) + 1;
    body().setLinearVelocity(launchVelocity);
}

void MyMissile::update(double) {
    // The old value is tested: a fuse of 10 whole frames starts at 11 and detonates on the 12th
    // update. The count goes on falling afterwards, and detonate() ignores the further calls.
    if (_fuseFramesLeft-- <= 0)
        detonate();
    // A force equal and opposite to the weight cancels gravity, whichever way the world's gravity
    // points at the moment.
    if (!hasExploded)
        body().applyForce(-ownerWorld().worldGravity * body().mass());
}

void MyMissile::onContactBegin(Contact& contact) {
    // Recorded for every contact, also for a mere bounce.
    lastContactObject = &otherContactObject(*this, contact);
    if (isBulbContact(*this, contact) && !runningLevel().firstLaunch())
        detonate();
}

void MyMissile::detonate() {
    if (hasExploded)
        return;
    // Smoke neither moves nor stops anything.
    body().setAngle(0);
    body().setActive(false);
    showExplosion();
    pushBulb();
    MissileObject::detonate();
}

void MyMissile::showExplosion() {
    const AtlasSheet& atlas = AssetsInit::animBulbTextureAtlas();
    std::vector<Texture> frames = atlas.frames("fumo");
    // The two bomb pictures play first and lead into the smoke.
    frames.insert(frames.begin(), {atlas.texture("sferaLancioB"), atlas.texture("sferaLancio")});
    FrameClip& clip = makeView<FrameClip>(std::move(frames), EXPLOSION_FPS);
    clip.loop = false;
    clip.alignPivot();
    // The finished clip only hides the bomb; it does not remove it here.
    clip.addEventListener(FrameClip::COMPLETE, *this, [this] { visible = false; });
    viewOffsetY = -SMOKE_RISE_PIXELS * HandleScale::SCALE_FACTOR;
    drawGroup = 7;
}

void MyMissile::pushBulb() {
    ALevel& level = runningLevel();
    PhysicsBody& bulb = level.getHero().body();
    const Vec2 away = bulb.position() - body().position();
    const double metres = away.length();
    // At distance zero there is no direction to push in, and the division below would fail. The
    // blast radius is in pixels, so the distance is converted first.
    if (metres == 0 || metres * PIXELS_PER_METRE > BLAST_PIXELS * HandleScale::SCALE_FACTOR)
        return;
    // The push weakens with distance: at scale factor 1, one metre adds 30 metres per second and
    // half a metre 60. The bulb's mass cancels out.
    bulb.applyImpulse(away.normalized() * (BLAST_SPEED * HandleScale::SCALE_FACTOR / metres * bulb.mass()));
    // A bulb held in a catapult has to change to flight in the game state and in his picture, and
    // the aiming meter goes with it.
    if (level.bulbInsideCatapult()) {
        level.setStatoGioco(STATO_VOLO);
        level.showBulbAs(BULB_VOLO);
        level.getHeroGraphic().hideRadialMeter();
    }
}

} // namespace tindravel
