/*
 * Sizes a particle flame to the ball's radius and starts it at once, unseen until the view is
 * shown.
 */
#include "game/powerUp/FireBallView.h"

#include "game/gameElementsGraphics/MyParticle.h"
#include "game/utility/AssetsInit.h"

namespace tindravel {

void FireBallView::initialize() {
    MySceneSprite::initialize();
    drawGroup = 6;
    viewAnchor = ViewAnchor::TopLeft;
    visible = false;

    ParticleSettings flame = AssetsInit::xmlParticlePowerUp();
    // The particles start as wide as the ball: a radius of 10 gives 20.
    flame.startSize.value = 2 * _radius;
    flame.maxParticles *= 2 * scaleFactor;
    _particle = &makeView<MyParticle>(flame, AssetsInit::animBulbTextureAtlas().texture("texture"));
    _particle->startEmitter();
}

void FireBallView::burnAt(Vec2 place) {
    _particle->flowParticle().emitter = place;
}

} // namespace tindravel
