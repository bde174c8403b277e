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

/// What a look does with one of the parts of the figure. A part that a look does not name stays as it is:
/// it may have come from an earlier state, from the power-up bar or from a presentation.
enum class Put { KEPT, ON_TOP, OUT };

/// What a look does with the lightning, by what the power-up bar holds.
struct ByTheBar {
    Put noneConfirmed = Put::KEPT;
    Put unspent = Put::KEPT; ///< A confirmed power-up that is not used up.
    Put spent = Put::KEPT;

    Put forWhatItHolds(bool spentOne) const {
        return !isPowerUpConfirmed() ? noneConfirmed : spentOne ? spent : unspent;
    }
};

constexpr ByTheBar ALWAYS_OUT{Put::OUT, Put::OUT, Put::OUT};
constexpr ByTheBar ALWAYS_ON_TOP{Put::ON_TOP, Put::ON_TOP, Put::ON_TOP};
constexpr ByTheBar WHILE_UNSPENT{.unspent = Put::ON_TOP};
/// On while unspent, out with nothing confirmed, as it is once spent.
constexpr ByTheBar AS_THE_BAR{.noneConfirmed = Put::OUT, .unspent = Put::ON_TOP};

/// The sphere's pulse. Stopped, it keeps its size, and a drag that comes next goes on with it.
enum class Pulse { STOPPED, AT_REST, BEATING };

enum class Play {
    ONCE,
    LOOPING,
    STILL, ///< On its first frame.
};

/// Stands for the clip of the armed power-up's pose.
constexpr std::string_view POSE = "pose";

void setPulse(ValueTween& pulse, DisplayImage& sphere, Pulse how) {
    if (how == Pulse::BEATING) {
        animationClock().add(pulse);
        return;
    }
    pulse.leaveClock();
    if (how == Pulse::AT_REST)
        sphere.setScale(1);
}

void playClip(AnimationSet& animations, std::string_view clip, Play play) {
    FrameClip& shown = animations.switchAnimation(clip, play == Play::LOOPING);
    if (play == Play::STILL)
        shown.stop();
}

} // namespace

/// What a state shows. The parts that it puts on top go there in one order (`stackParts`).
struct BulbGraphics::Look {
    std::string_view clip; ///< Of the animation set. In flight there is none: the flight picture hides it.
    Play play = Play::ONCE;
    Pulse pulse;
    Put flight = Put::KEPT;
    Put sphere = Put::KEPT;
    Put gadget = Put::KEPT;
    ByTheBar lightning;
};

const BulbGraphics::Look& BulbGraphics::lookOf(BulbState state) {
    using enum Put;
    using enum Pulse;
    using enum Play;
    static constexpr std::pair<BulbState, Look> LOOKS[] = {
        {BULB_IDLE_POWER_UP,
         {.clip = "select", .play = STILL, .pulse = STOPPED, .sphere = OUT, .gadget = OUT}},
        {BULB_IDLE,
         {.clip = "idle",
          .play = STILL,
          .pulse = AT_REST,
          .sphere = OUT,
          .gadget = OUT,
          .lightning = ALWAYS_OUT}},
        {BULB_CATAPULTA,
         {.clip = "carica", .pulse = BEATING, .sphere = ON_TOP, .gadget = OUT, .lightning = WHILE_UNSPENT}},
        {BULB_VOLO, {.pulse = AT_REST, .flight = ON_TOP, .sphere = ON_TOP}},
        {BULB_BULLET_TIME,
         {.clip = "anim4",
          .play = LOOPING,
          .pulse = BEATING,
          .flight = OUT,
          .sphere = OUT,
          .lightning = AS_THE_BAR}},
        {BULB_STATIC_POWER_UP,
         {.clip = POSE, .pulse = STOPPED, .sphere = OUT, .gadget = ON_TOP, .lightning = ALWAYS_ON_TOP}},
    };
    // Dragged with a loaded gun in hand, he holds it up to aim instead of charging.
    static constexpr Look LOADED_GUN{
        .clip = POSE, .pulse = BEATING, .gadget = OUT, .lightning = WHILE_UNSPENT};
    if (state == BULB_CATAPULTA && holdsLoadedGun())
        return LOADED_GUN;
    return std::ranges::find(LOOKS, state, &std::pair<BulbState, Look>::first)->second;
}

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
    // The looks put the other parts in.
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
    _animSequence.clipByName("select").addEventListener(FrameClip::COMPLETE, *this, [this] {
        if (_presentation == Presentation::SELECTING)
            revealPowerUp();
    });

    _timerIdle.addEventListener(IntervalTimer::TIMER_COMPLETE, *this, [this] { replayIdle(); });
    _timerIdle.start();
}

void BulbGraphics::changeState(BulbState state) {
    // After the first launch a power-up held still is shown as the hold in a catapult point.
    if (state == BULB_STATIC_POWER_UP && !runningLevel().firstLaunch())
        state = BULB_BULLET_TIME;
    _stateBulb = state;
    _timerIdle.reset();
    _animSequence.visible = true;
    for (DisplayImage* arrow : _arrows)
        arrow->visible = false;

    if (state == BULB_WINNER) // He stays as the exit or the boss's fall found him.
        return;
    if (state == BULB_GAME_OVER)
        return showBroken();
    show(lookOf(state));
    if (state == BULB_IDLE)
        _timerIdle.start();
    else if (state == BULB_CATAPULTA)
        _contatore = 0; // Each drag counts the sphere's colours afresh.
    else if (state == BULB_IDLE_POWER_UP)
        awaitPresentation();
}

void BulbGraphics::show(const Look& look) {
    setPulse(_tweenSfera, _sfera, look.pulse);
    stackParts(look);
    if (look.clip.empty()) {
        _animSequence.visible = false;
        _sfera.color = CHARGE_COLORS.front();
    } else if (look.clip == POSE) {
        holdPose();
    } else {
        playClip(_animSequence, look.clip, look.play);
    }
}

// The one stacking order: over the animation set and the arrows, a look puts the lightning, the flight
// picture, the sphere and the gadget, each on top of the one before. A presentation puts its gadget, its
// smoke and then its lightning on top of whatever shows.
void BulbGraphics::stackParts(const Look& look) {
    const bool holdsGun = armedPose().isGun;
    const std::pair<DisplayNode*, Put> parts[] = {
        {&_flight, look.flight},
        {&_sfera, look.sphere},
        {&_imagePU, holdsGun && look.gadget == Put::ON_TOP ? Put::KEPT : look.gadget}, // A gun is his pose.
    };
    for (const auto& [part, put] : parts)
        if (put == Put::OUT)
            part->removeFromParent();
    if (const Put lightning = look.lightning.forWhatItHolds(puUsed); lightning != Put::KEPT)
        showFulminiPU(lightning == Put::ON_TOP);
    for (const auto& [part, put] : parts)
        if (put == Put::ON_TOP)
            _container.addChild(*part);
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
    _presentation = Presentation::WAITING;
    runtime().clock.after(PRESENTATION_DELAY_MS, *this, [this] { presentPowerUp(); });
}

void BulbGraphics::presentPowerUp() {
    if (runningLevel().isOver())
        return;
    // The same power-up again is not presented twice: he only takes it up.
    if (std::exchange(_indexPrecPU, GameData::INDEX_CURRENT_POWERUP) == GameData::INDEX_CURRENT_POWERUP) {
        _presentation = Presentation::NONE;
        changeState(BULB_STATIC_POWER_UP);
        return;
    }
    _presentation = Presentation::SELECTING;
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
    _presentation = Presentation::SMOKING;
    if (!armedPose().isGun)
        _container.addChild(_imagePU);
    _container.addChild(_movieSmoke);
    _movieSmoke.restart();
    animationClock().add(_movieSmoke);
    runtime().clock.after(SMOKE_COVER_MS, *this, [this] { holdPose(); });
}

void BulbGraphics::sparkPowerUp() {
    _presentation = Presentation::NONE;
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
