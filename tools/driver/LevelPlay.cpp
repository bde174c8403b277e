#include "driver/LevelPlay.h"

#include <algorithm>

#include "driver/HeadlessGame.h"
#include "framework/GameEngine.h"
#include "game/Constants.h"
#include "game/GameData.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/levels/ALevel.h"
#include "game/powerUp/PortalGun.h"
#include "game/powerUp/TrajectoryProjector.h"
#include "game/screens/BackgroundMenu.h"
#include "game/screens/HandleMapScreen.h"
#include "game/screens/HandleScreensMenu.h"
#include "game/screens/MapScreenView.h"
#include "game/utility/HandleScale.h"
#include "game/utility/HandleXML_Game.h"
#include "runtime/Runtime.h"

namespace tindravel {
namespace {

constexpr int DRAG_FINGER = -2; ///< Scripts count theirs from 0.

/// The level whose exit holds each power-up's capsule, in the order of the power-ups.
constexpr int CAPSULE_LEVELS[] = {14, 28, 56, 84};

// The projector and the portal gun have no steps of strength, and the same drag means something else on each
// screen. For them a strength stands for a result that every screen can give. At scale factor 1.
constexpr double PROJECTED_SPEEDS[] = {6, 6.4, 6.8, 7.25, 15};
constexpr double PORTAL_DISTANCES[] = {125, 175, 225, 275, 325};

int chapterOf(int level) {
    return (level - 1) / Constants::NUM_TOT_LIVEL_FOR_CHAP + 1;
}

void markWonBefore(int number) {
    SavedGame& saved = GameData::XML_GAME;
    const SavedGame before = saved;
    for (int level = 1; level <= number; ++level)
        saved.level(level).available = true;
    saved.videos[0] = {.available = true, .played = true};
    for (int chapter = 1; chapter <= chapterOf(number); ++chapter) {
        saved.chapters[chapter - 1].available = true;
        saved.videos[chapter] = {.available = true, .played = true};
    }
    for (std::size_t index = 0; index < saved.powerUps.size(); ++index)
        saved.powerUps[index].available |= CAPSULE_LEVELS[index] < number;
    if (saved != before)
        HandleXML_Game::saveXML_GAME(saved);
}

/// The shortest pull of that strength that also counts as one, which is judged along each axis.
double steppedPull(const LaunchAim& aim, double angle, int strength) {
    const double margin = 0.25 * HandleScale::SCALE_FACTOR;
    const double longerAxis = std::max(std::abs(std::cos(angle)), std::abs(std::sin(angle)));
    double length = std::max<double>(aim.threshold(strength), aim.threshold(1) / longerAxis) + margin;
    if (strength < LaunchAim::STRENGTHS)
        length = std::min(length, aim.threshold(strength + 1) - margin);
    return length;
}

/// The shortest pull that gives the projector's speed of that strength. Under water it can give the speeds
/// of a plain launch.
double projectorPull(const ALevel& level, int strength) {
    const double scale = HandleScale::SCALE_FACTOR;
    const double speed =
        GameData::CURRENT_CHAPTER == Constants::WATER_CHAPTER
            ? level.aim().speedOf(strength)
            : std::min(PROJECTED_SPEEDS[strength - 1] * scale, level.getHero().velocitaMax());
    LaunchAim trial(static_cast<int>(scale), {});
    trial.stopSmoothing();
    double tooShort = 0;
    double longEnough = Constants::STAGE_WIDTH * scale;
    while (longEnough - tooShort > 1e-6) {
        const double length = (tooShort + longEnough) / 2;
        trial.dragTo({length, 0});
        (level.projectedSpeed(trial) < speed ? tooShort : longEnough) = length;
    }
    // Clear of the length at which the curve leaps to the top speed.
    return longEnough + 1e-4;
}

/// In world pixels.
double pullFor(const ALevel& level, double angle, int strength) {
    const APowerUp* armed = level.statoGioco() == STATO_POWERUP ? level.curPowerUP() : nullptr;
    if (dynamic_cast<const TrajectoryProjector*>(armed))
        return projectorPull(level, strength);
    if (dynamic_cast<const PortalGun*>(armed))
        return PORTAL_DISTANCES[strength - 1] * HandleScale::SCALE_FACTOR / PortalGun::MULTPLIER_FACTOR;
    return steppedPull(level.aim(), angle, strength);
}

/// The game drops an angle's fraction, so the finger aims a little beyond the whole degree.
double dragAngleFor(double degrees) {
    const double drag = std::remainder(degrees + 180, 360);
    return toRadians(std::abs(drag) == 180 || drag == 0 ? drag : drag + std::copysign(0.01, drag));
}

Vec2 withinScreen(Vec2 point) {
    return {std::clamp(point.x, 0.0, stage().stageWidth - 1),
            std::clamp(point.y, 0.0, stage().stageHeight - 1)};
}

} // namespace

void beginOpeningLevel(int number) {
    stage().cancelTouches();
    markWonBefore(number);
    runtime().reseed();
    GameData::CURRENT_CHAPTER = chapterOf(number);
    GameData::CURRENT_LEVEL = number;
    GameData::INDEX_CURRENT_POWERUP = -1;
    Constants::CACHE = false;
    HandleMapScreen::mapScreenView->handleExit();
    HandleScreensMenu::backMenu().visible = false;
    engine().setRunning(true);
    engine().levelSequence.openLevel(number);
}

void openLevel(HeadlessGame& game, int number) {
    if (game.video())
        throw DriverError("a video is playing");
    beginOpeningLevel(number);
    const auto isOpen = [] {
        const ALevel* level = ALevel::running();
        return level == engine().levelSequence.runningLevel() && level->playFrame() >= OPENING_FRAMES;
    };
    if (!game.runUntil(isOpen))
        throw DriverError("the level did not start");
}

void launchBulb(HeadlessGame& game, double degrees, int strength) {
    if (!game.runUntil([] { return builtLevel() && builtLevel()->isReadyToAim(); }))
        throw DriverError("the bulb did not come to rest");
    const Watch<ALevel> level = builtLevel();
    const Vec2 bulb = level->getHero().position();
    const double angle = dragAngleFor(degrees);
    const Vec2 target = bulb + Vec2::polar(pullFor(*level, angle, strength), angle);
    const auto giveUp = [](const char* why) {
        stage().cancelTouches();
        throw DriverError(why);
    };

    Vec2 finger = withinScreen(level->camera().worldToScreen(bulb));
    game.touchDown(DRAG_FINGER, finger);
    bool onTarget = false;
    for (int frame = 0; frame < DRAG_FRAMES && level; ++frame) {
        const Vec2 wanted = level->camera().worldToScreen(target);
        finger = withinScreen(wanted);
        onTarget = finger == wanted;
        game.touchMove(DRAG_FINGER, finger);
        game.runFrames();
    }
    if (!level || !level->bulbTouched() || !level->isReadyToAim())
        giveUp("the finger did not keep hold of the bulb");
    if (!onTarget)
        giveUp("the screen has no room for this drag");
    if (!level->aim().isPulledFarEnough())
        giveUp("this pull is too short to launch on such a slant");
    game.touchUp(DRAG_FINGER, finger);
}

ALevel* builtLevel() {
    ALevel* level = ALevel::running();
    return level && level->isPrepared() ? level : nullptr;
}

std::optional<BulbMotion> bulbMotion() {
    if (!builtLevel())
        return std::nullopt;
    const Bulb& bulb = builtLevel()->getHero();
    const double scale = HandleScale::SCALE_FACTOR;
    return BulbMotion{Vec2{bulb.x(), bulb.y() - Constants::OFFSET_Y} / scale,
                      bulb.body().linearVelocity() * PIXELS_PER_METRE / scale};
}

} // namespace tindravel
