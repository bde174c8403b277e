/*
 * Puts water physics on top of a chapter level: gravity from the layout, a trail that runs only in
 * flight, and a drag applied after the base's update. The previous frame's state is kept so that
 * the trail reacts to changes and isn't restarted each frame.
 */
#include "game/levels/Chap5/WaterLevel.h"

#include "framework/PhysicsWorld.h"
#include "game/Constants.h"
#include "game/gameElementsGraphics/MyParticle.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gravity/Gravity.h"
#include "game/utility/AssetsInit.h"

namespace tindravel {

void WaterLevel::handleGravity() {
    // Must come before the base call, which multiplies the world's gravity by scaleFactor / 3: a
    // third of the layout's value at factor 1, all of it at 3.
    physicsWorld().worldGravity = requirePiece<Gravity>("gravityComp").vec;
    ChapterLevel::handleGravity();
}

void WaterLevel::createParticleBulb() {
    createTrail(AssetsInit::xmlParticleWaterBulb(), _spriteLevelAtlas.texture("bolla"), 2 * scaleFactor);
}

void WaterLevel::updateLevel(double timeDelta) {
    ChapterLevel::updateLevel(timeDelta);

    const bool flying = statoGioco() == STATO_VOLO;
    if (std::exchange(_statoGiocoPrec, statoGioco()) != statoGioco()) {
        if (flying)
            startTrail();
        else if (!isOver())
            _particleBulb->pauseEmitter();
    }
    // The drag counts in frames, so it must not act while a pick-up freezes the world.
    if (flying && physicsWorld().worldTimeStep == Constants::PHYSICS_STEP) {
        PhysicsBody& bulb = getHero().body();
        // The loss compounds: a coefficient of 0.01 would leave about 55% of the speed after 60
        // updates.
        bulb.setLinearVelocity(bulb.linearVelocity() * (1 - Constants::COEFF_RALLENTAMENTO_WATER));
    }
}

} // namespace tindravel
