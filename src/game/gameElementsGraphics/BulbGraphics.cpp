#include "game/gameElementsGraphics/BulbGraphics.h"

#include "audio/SoundManager.h"
#include "display/AnimationClock.h"
#include "framework/GameEngine.h"
#include "game/GameData.h"
#include "game/gameElementsGraphics/Centred.h"
#include "game/levels/ALevel.h"
#include "game/powerUp/APowerUp.h"
#include "game/screens/HudMenuScreen.h"
#include "game/utility/AssetsInit.h"
#include "game/utility/HandleScale.h"
#include "runtime/Runtime.h"

#include <algorithm>

namespace tindravel {

namespace {

constexpr double TOUCH_RADIUS = 50; // Layout units, like the places below.
constexpr double FIRST_ARROW_X = 28;
constexpr double ARROW_PITCH = 15;
constexpr Vec2 GADGET_DRAWN_AT{-13, 7};
constexpr Vec2 GADGET_HELD_AT{5, 15};

constexpr double FPS = 24;
constexpr double LIGHTNING_FPS = 30;
constexpr double EFFECT_SCALE = 1.3;
constexpr std::array ARROW_SCALES{1.5, 1.3, 1.2, 1.1, 1.0};
constexpr std::array<Color, 4> CHARGE_COLORS{WHITE, 0xDDDDFF, 0xCCCCFF, 0xBBBBFF};
constexpr int FRAMES_PER_COLOR = 5;
constexpr double PULSE_SECONDS = 0.1;
constexpr double PULSE_SCALE = 1.1;

constexpr double IDLE_REPLAY_MS = 6000;
constexpr double PRESENTATION_DELAY_MS = 1000;
constexpr double PRESENTATION_SOUND_MS = 420;
constexpr double SMOKE_COVER_MS = 400; // The pose changes while the smoke is at its thickest.

/// How the bulb holds a power-up: a gadget is a picture in his hand, a gun is part of his pose.
struct Pose {
    const char* clip = "static";
    const char* gadget = nullptr;
    bool mirrored = false;
    bool isGun = false;
};

Pose armedPose() {
    static constexpr std::array<Pose, 4> POSES{{
        {.gadget = "bussola", .mirrored = true},
        {.gadget = "flussoCanalizzatore"},
        {.clip = "pistola", .isGun = true},
        {.clip = "portalgun", .isGun = true},
    }};
    return GameData::INDEX_CURRENT_POWERUP < 0 ? Pose{} : POSES.at(GameData::INDEX_CURRENT_POWERUP);
}

bool isPowerUpConfirmed() {
    return runningLevel().hud().barPoweUpHud().puConfermated();
}

bool holdsLoadedGun() {
    const APowerUp* powerUp = runningLevel().curPowerUP();
    return armedPose().isGun && isPowerUpConfirmed() && powerUp && powerUp->charges >= 1;
}

const AtlasSheet& atlas() {
    return AssetsInit::animBulbTextureAtlas();
}

} // namespace

BulbGraphics::BulbGraphics()
    : startingRadius(TOUCH_RADIUS * HandleScale::SCALE_FACTOR), _container(add<DisplaySprite>()),
      _animSequence(addCentred<AnimationSet>(
          _container, atlas(),
          std::vector<std::string>{"idle", "carica", "select", "static", "portalgun", "pistola", "anim4"},
          "idle", FPS)),
      _sfera(addCentred(_container, atlas().texture("sferaLancio"))),
      _flight(addCentred(_container, atlas().texture("lancio"))),
      _imagePU(addCentred(_container, atlas().texture("bussola"))),
      _movieSmoke(addCentred<FrameClip>(_container, atlas().frames("fumo"), FPS)),
      _movieFulminiPU(
          addCentred<FrameClip>(_container, AssetsInit::uiTextureAtlas().frames("CS"), LIGHTNING_FPS)),
      _radialMeter(add<RadialMeterView>()), _area(addCentred<DisplayDisc>(*this, startingRadius)),
      _tweenSfera(_sfera, PULSE_SECONDS), _timerIdle(IDLE_REPLAY_MS, 1) {
    // The states put the other parts in.
    _container.removeChildren();
    _container.addChild(_animSequence);
    for (int i = 0; i < ARROWS; ++i) {
        DisplayImage& arrow = addCentred(_container, atlas().texture("arrow" + std::to_string(i + 1)));
        arrow.x = (FIRST_ARROW_X + ARROW_PITCH * i) * HandleScale::SCALE_FACTOR;
        arrow.setScale(ARROW_SCALES[i]);
        arrow.visible = arrow.touchable = false;
        _arrows[i] = &arrow;
    }
    _area.alpha = 0;
    _tweenSfera.scaleTo(PULSE_SCALE).repeat(ValueTween::ENDLESS, true);

    _movieFulminiPU.setScale(EFFECT_SCALE);
    _movieFulminiPU.stop();
    animationClock().add(_movieFulminiPU);
    _movieSmoke.setScale(EFFECT_SCALE);
    _movieSmoke.loop = false;
    _movieSmoke.addEventListener(FrameClip::COMPLETE, *this, [this] { sparkPowerUp(); });
    // Only a presentation plays "select" to its end: the armed idle state holds it on its first frame.
    _animSequence.clipByName("select").addEventListener(FrameClip::COMPLETE, *this,
                                                        [this] { revealPowerUp(); });

    _timerIdle.addEventListener(IntervalTimer::TIMER_COMPLETE, *this, [this] { replayIdle(); });
    _timerIdle.start();
}

// Each state changes only the parts it names: the rest stay as an earlier state, the power-up bar or a
// presentation left them. Parts put in go on top, so the order of the lines is the order on screen.
void BulbGraphics::changeState(BulbState state) {
    // After the first launch a power-up held still is shown as the hold in a catapult point.
    if (state == BULB_STATIC_POWER_UP && !runningLevel().firstLaunch())
        state = BULB_BULLET_TIME;
    _stateBulb = state;
    _timerIdle.reset();
    _animSequence.visible = true;
    for (DisplayImage* arrow : _arrows)
        arrow->visible = false;

    switch (state) {
    case BULB_IDLE_POWER_UP:
        return showArmedIdle();
    case BULB_IDLE:
        return showIdle();
    case BULB_CATAPULTA:
        return showCharging();
    case BULB_VOLO:
        return showFlight();
    case BULB_BULLET_TIME:
        return showHeld();
    case BULB_STATIC_POWER_UP:
        return showPowerUp();
    case BULB_GAME_OVER:
        return showBroken();
    case BULB_WINNER:
        return; // He stays as the exit or the boss's fall found him.
    }
}

// Stopped without a rest, the pulse keeps its size, and a drag that comes next goes on with it.
void BulbGraphics::showArmedIdle() {
    _tweenSfera.leaveClock();
    _sfera.removeFromParent();
    _imagePU.removeFromParent();
    _animSequence.switchAnimation("select", false).stop();
    awaitPresentation();
}

void BulbGraphics::showIdle() {
    restSphere();
    _sfera.removeFromParent();
    _imagePU.removeFromParent();
    showFulminiPU(false);
    _animSequence.switchAnimation("idle", false).stop();
    _timerIdle.start();
}

// Dragged with a loaded gun in hand, he holds it up to aim instead of charging.
void BulbGraphics::showCharging() {
    animationClock().add(_tweenSfera);
    _imagePU.removeFromParent();
    if (holdsUnspentPowerUp())
        showFulminiPU(true);
    if (holdsLoadedGun()) {
        holdPose();
    } else {
        _container.addChild(_sfera);
        _animSequence.switchAnimation("carica", false);
    }
    _contatore = 0; // Each drag counts the sphere's colours afresh.
}

// The flight picture hides the animation set; a gadget in hand flies with him.
void BulbGraphics::showFlight() {
    restSphere();
    _container.addChild(_flight);
    _container.addChild(_sfera);
    _animSequence.visible = false;
    _sfera.color = CHARGE_COLORS.front();
}

// A spent power-up's lightning is left as the power-up bar put it.
void BulbGraphics::showHeld() {
    animationClock().add(_tweenSfera);
    _flight.removeFromParent();
    _sfera.removeFromParent();
    if (!isPowerUpConfirmed() || !puUsed)
        showFulminiPU(isPowerUpConfirmed());
    _animSequence.switchAnimation("anim4", true);
}

void BulbGraphics::showPowerUp() {
    _tweenSfera.leaveClock();
    _sfera.removeFromParent();
    showFulminiPU(true);
    if (!armedPose().isGun) // A gun is part of his pose.
        _container.addChild(_imagePU);
    holdPose();
}

bool BulbGraphics::holdsUnspentPowerUp() const {
    return isPowerUpConfirmed() && !puUsed;
}

void BulbGraphics::restSphere() {
    _tweenSfera.leaveClock();
    _sfera.setScale(1);
}

void BulbGraphics::replayIdle() {
    if (!runningLevel().firstLaunch() || isPowerUpConfirmed())
        return;
    _animSequence.clipByName("idle").restart();
    _timerIdle.reset();
    _timerIdle.start();
}

void BulbGraphics::showBroken() {
    hideRadialMeter();
    // Beside the container, where no late step of a presentation can cover it.
    _container.visible = false;
    addCentred(*this, atlas().texture("morte"));
}

// The steps of a presentation run in full, whatever state comes meanwhile: their delays are the clock's.
void BulbGraphics::awaitPresentation() {
    runtime().clock.after(PRESENTATION_DELAY_MS, *this, [this] { presentPowerUp(); });
}

void BulbGraphics::presentPowerUp() {
    if (runningLevel().isOver())
        return;
    // The same power-up again is not presented twice: he only takes it up.
    if (std::exchange(_indexPrecPU, GameData::INDEX_CURRENT_POWERUP) == GameData::INDEX_CURRENT_POWERUP)
        return changeState(BULB_STATIC_POWER_UP);
    runtime().clock.after(PRESENTATION_SOUND_MS, *this,
                          [] { engine().soundManager().startSound("soundPowerUp"); });
    _animSequence.switchAnimation("select", false);
    _imagePU.setScale(1);
    if (const char* gadget = armedPose().gadget) {
        _imagePU.setTexture(atlas().texture(gadget));
        _imagePU.setPosition(GADGET_DRAWN_AT * HandleScale::SCALE_FACTOR);
    }
}

void BulbGraphics::revealPowerUp() {
    if (!armedPose().isGun)
        _container.addChild(_imagePU);
    _container.addChild(_movieSmoke);
    _movieSmoke.restart();
    animationClock().add(_movieSmoke);
    runtime().clock.after(SMOKE_COVER_MS, *this, [this] { holdPose(); });
}

void BulbGraphics::sparkPowerUp() {
    _movieSmoke.removeFromParent();
    showFulminiPU(true);
}

void BulbGraphics::holdPose() {
    const Pose pose = armedPose();
    _animSequence.switchAnimation(pose.clip, false);
    if (pose.gadget) {
        _imagePU.setTexture(atlas().texture(pose.gadget));
        _imagePU.setPosition(GADGET_HELD_AT * HandleScale::SCALE_FACTOR);
        _imagePU.scaleX = pose.mirrored ? -1 : 1;
    }
}

void BulbGraphics::showFulminiPU(bool shown) {
    if (!shown) {
        _movieFulminiPU.removeFromParent();
        _movieFulminiPU.stop();
    } else if (!_movieFulminiPU.parent()) {
        _container.addChild(_movieFulminiPU);
        _movieFulminiPU.play();
    }
}

void BulbGraphics::showArrow(int count) {
    for (int i = 0; i < ARROWS; ++i)
        _arrows[i]->visible = i < count;
    _curPowerInd = std::clamp(count - 1, 0, ARROWS - 1);
}

double BulbGraphics::pointLastArrow() const {
    return _arrows[_curPowerInd]->x;
}

// White is left out of the cycle: the last colour stays through its turn.
void BulbGraphics::updateCaricaAnim() {
    if (++_contatore < FRAMES_PER_COLOR)
        return;
    _contatore = 0;
    _indexColor = (_indexColor + 1) % CHARGE_COLORS.size();
    if (_indexColor > 0)
        _sfera.color = CHARGE_COLORS[_indexColor];
}

void BulbGraphics::spin(double radians) {
    rotation += radians;
    _radialMeter.rotation = -rotation;
}

} // namespace tindravel
