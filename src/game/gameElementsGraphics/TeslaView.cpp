/*
 * Plays the boss's clips and reports their ends back to him. `changeState` records the state and
 * starts its clip, and for all but idle and charging it also stops his phase timer. When a clip
 * completes, `onAnimationEnd` reads the recorded state to decide what follows. The collision
 * effect runs beside the body's clip and has its own end handler, while `update` watches its
 * frames for the moment to rescue the bulb.
 */
#include "game/gameElementsGraphics/TeslaView.h"

#include "audio/SoundManager.h"
#include "display/AnimationClock.h"
#include "framework/GameEngine.h"
#include "game/gameElementsGraphics/Centred.h"
#include "game/utility/AssetsInit.h"
#include "game/utility/HandleScale.h"

namespace tindravel {

namespace {

constexpr double FPS = 24;
constexpr double EFFECT_SCALE = 2;
constexpr int RESCUE_FRAME = 15; // Of the collision clip.
constexpr Vec2 FOREHEAD{2, -31}; // Layout units from his middle.

struct Lightning {
    double degrees;
    Vec2 pivotShare;
    Vec2 place; ///< Layout units from his forehead.
};

constexpr Lightning LIGHTNINGS[] = {
    {225, {0.37, 0.95}, {}},
    {-70, {0.37, 0.95}, {}},
    {-35, {0.37, 0.95}, {-10, -12}},
};

const std::vector<std::string> CLIPS{"idle",     "teslaCharging", "damaged",
                                     "shooting", "teleportOut",   "teleportIn"};

FrameClip& addEffect(DisplaySprite& parent, std::string_view name) {
    FrameClip& clip = addCentred<FrameClip>(parent, AssetsInit::teslaTextureAtlas().frames(name), FPS);
    animationClock().add(clip);
    return clip;
}

void startSound(std::string_view key) {
    engine().soundManager().startSound(key);
}

} // namespace

// Members are initialized in the order the class declares them, and each of these initializers
// adds a child. The declaration order therefore sets the stacking too: barrier, body, lightning,
// collision.
TeslaView::TeslaView(Tesla& boss)
    : _boss(boss), _barrierAnimation(addEffect(*this, "barrier")),
      _animSequence(
          addCentred<AnimationSet>(*this, AssetsInit::teslaTextureAtlas(), CLIPS, "idle", FPS, true)),
      _lightningContainer(add<DisplaySprite>()), _collisionAnimation(addEffect(*this, "collision")) {
    _barrierAnimation.setScale(EFFECT_SCALE);
    // All clips share one handler, which goes by `_state` and not by the clip that ended.
    for (const std::string& clip : CLIPS)
        _animSequence.clipByName(clip).addEventListener(FrameClip::COMPLETE, *this,
                                                        [this] { onAnimationEnd(); });
    addLightning();

    _collisionAnimation.setScale(EFFECT_SCALE);
    _collisionAnimation.loop = false;
    _collisionAnimation.visible = false;
    _collisionAnimation.stop();
    _collisionAnimation.addEventListener(FrameClip::COMPLETE, *this, [this] { onCollisionEnd(); });
}

void TeslaView::addLightning() {
    _lightningContainer.setPosition(FOREHEAD * HandleScale::SCALE_FACTOR);
    _lightningContainer.visible = false;
    for (const Lightning& lightning : LIGHTNINGS) {
        FrameClip& clip = addEffect(_lightningContainer, "lampi");
        clip.alignPivot(lightning.pivotShare.x, lightning.pivotShare.y);
        clip.rotation = toRadians(lightning.degrees);
        // At scale 2 a place of {-10, -12} lies 20 pixels left of the forehead and 24 above it.
        clip.setPosition(lightning.place * HandleScale::SCALE_FACTOR);
    }
}

void TeslaView::changeState(StatoTesla state) {
    const auto playThrough = [this](std::string_view clip) {
        _boss.pausePhaseTimer();
        _animSequence.switchAnimation(clip, false);
    };
    _state = state;
    switch (state) {
    case STATO_IDLE:
        _animSequence.switchAnimation("idle", false);
        break;
    case STATO_TELEPORT_OUT:
    case STATO_TELEPORT_IN:
        _barrierAnimation.visible = false;
        playThrough(state == STATO_TELEPORT_OUT ? "teleportOut" : "teleportIn");
        startSound("soundTeslaTrasport");
        break;
    case STATO_SHOOT:
        // The bolts are laid out for a boss at the side, so at the top the whole container is
        // turned by a quarter.
        _lightningContainer.rotation = _boss.place() == TeslaPlace::Top ? -PI / 2 : 0;
        _lightningContainer.visible = true;
        playThrough("shooting");
        startSound("soundSparoTesla");
        break;
    case STATO_CHARGING:
        _barrierAnimation.visible = false;
        _animSequence.switchAnimation("teslaCharging", true);
        break;
    // Three states share the "damaged" clip. Its end closes the level here, does nothing after
    // `STATO_DAMAGED` and restarts the timer after `STATO_DAMAGED_FIREBALL`.
    case STATO_KILLED:
        playThrough("damaged");
        startSound("soundTeslaDead");
        break;
    case STATO_DAMAGED:
        playThrough("damaged");
        _collisionAnimation.visible = true;
        _collisionAnimation.restart();
        // Arms the rescue, which `update` carries out once the collision clip has got far enough.
        _bulbAwaitsRescue = true;
        startSound("soundTeslaLost");
        startSound("soundRift");
        break;
    case STATO_DAMAGED_FIREBALL:
        playThrough("damaged");
        break;
    }
}

void TeslaView::onAnimationEnd() {
    switch (_state) {
    case STATO_TELEPORT_OUT:
        // He changes place between the two clips, after the first has taken him out of sight and
        // before the second shows him again.
        _boss.teleport();
        changeState(STATO_TELEPORT_IN);
        break;
    case STATO_TELEPORT_IN:
        _barrierAnimation.visible = true;
        changeState(STATO_IDLE);
        // His body and his timer come back only now, so he neither collides nor advances his phase
        // while he is arriving.
        _boss.body().setActive(true);
        _boss.unpausePhaseTimer();
        break;
    case STATO_SHOOT:
        _lightningContainer.visible = false;
        changeState(STATO_IDLE);
        _boss.endVolley();
        break;
    case STATO_KILLED:
        _boss.endLevel();
        break;
    case STATO_DAMAGED_FIREBALL:
        _boss.unpausePhaseTimer();
        break;
    // `STATO_DAMAGED` ends up here because its timer waits for the collision clip, in
    // `onCollisionEnd`.
    default:
        break;
    }
}

void TeslaView::onCollisionEnd() {
    _collisionAnimation.visible = false;
    _boss.unpausePhaseTimer();
}

void TeslaView::update() {
    // The comparison is `>=` because the clip may skip past the exact frame between two updates.
    // Clearing the flag keeps the rescue to one per hit.
    if (_bulbAwaitsRescue && _collisionAnimation.currentFrame() >= RESCUE_FRAME) {
        _bulbAwaitsRescue = false;
        _boss.teleportBulbToSafe();
    }
}

void TeslaView::setRunning(bool running) {
    // The collision clip is not part of the animation set, so it has to leave the clock
    // separately. The barrier and the lightning have no end handlers, so they can run on without
    // moving the boss's state.
    _animSequence.setAnimationRunning(running);
    if (running)
        animationClock().add(_collisionAnimation);
    else
        _collisionAnimation.leaveClock();
}

} // namespace tindravel
