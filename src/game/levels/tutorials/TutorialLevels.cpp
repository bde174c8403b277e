/*
 * Sets up the hints of the teaching levels. Launch hints are constants handed to
 * `LaunchHintLevel`, while two levels also point the finger at pieces of their layout and react
 * when the bulb touches them. Those pieces are found by name, so the names here have to match the
 * layout.
 */
#include "game/levels/tutorials/TutorialLevels.h"

#include "game/gameElementsGraphics/CatapultView.h"
#include "game/gameElementsPhysics/CatapultPoint.h"
#include "game/gameElementsPhysics/Molla.h"
#include "game/gameElementsPhysics/SwitchOnOff.h"
#include "game/levels/tutorials/HintFinger.h"

namespace tindravel {
namespace {

// 216 degrees.
constexpr double SLANT = PI + PI / 5;

// Each is named after the way that the finger drags.
constexpr LaunchHint DOWN{{0, 15}, {-5, 12}, {20, 50}, PI, {0, 70}};
constexpr LaunchHint DOWN_LEFT{{-7, 10}, {-10, 12}, {-15, 55}, SLANT, {-27, 45}};
constexpr LaunchHint DOWN_LEFT_ARMED{{-7, 10}, {-5, 12}, {-10, 55}, SLANT, {-27, 45}};
// The last two numbers slow the dots to one in 23 updates at every scale factor; the other hints
// keep the default paces.
constexpr LaunchHint UP{{-3, -10}, {-18, -25}, {-35, -45}, SLANT + PI / 1.3, {-11.5, -40}, 22, 22};
constexpr LaunchHint LEFT{{-13, 0}, {-5, -4}, {-50, 18}, 3 * PI / 2, {-50, 0}};

constexpr double SLOW_BLINK_MS = 200;
constexpr int SLOW_BLINK_TICKS = 13;
constexpr int LONG_GLOW_FRAMES = 110;

} // namespace

Level_1_Chap_1::Level_1_Chap_1(Layout layout) : LaunchHintLevel(std::move(layout), DOWN) {}
Level_3_Chap_1::Level_3_Chap_1(Layout layout) : LaunchHintLevel(std::move(layout), DOWN_LEFT) {}
// The power-up lessons don't start their hint while the level is prepared; it waits until the
// power-up is confirmed.
Level_1_Chap_2::Level_1_Chap_2(Layout layout) : PowerUpTutorial(std::move(layout), DOWN_LEFT_ARMED) {}
Level_1_Chap_3::Level_1_Chap_3(Layout layout) : PowerUpTutorial(std::move(layout), UP) {}
Level_1_Chap_7::Level_1_Chap_7(Layout layout) : PowerUpTutorial(std::move(layout), LEFT) {}

void Level_1_Chap_1::prepareGameLevel() {
    showTutorial();
    LaunchHintLevel::prepareGameLevel();
}

void Level_3_Chap_1::prepareGameLevel() {
    showTutorial();
    // `_finger` is null until `showTutorial` has made it, so this can't move up.
    _finger->touchable = true;
    LaunchHintLevel::prepareGameLevel();
    requirePiece<CatapultPoint>("catapult1").enableGhangeGraphics = false;
}

void Level_3_Chap_1::handleContact(PhysicsObject& other) {
    LaunchHintLevel::handleContact(other);
    if (other.name() != "catapult1")
        return;
    _finger->pointAt(other.position(), {-87, -15}, SLANT + PI / 2.2);
    // This bob isn't `_tween`, so a repeated contact adds another one instead of replacing it.
    _finger->bobBeside({-20, -5}, 4);

    CatapultView& catapult = requirePiece<CatapultPoint>("catapult1").graphics();
    // 13 ticks of 200 ms make 2.6 seconds.
    catapult.timerLamp().setDelay(SLOW_BLINK_MS);
    catapult.timerLamp().repeatCount = SLOW_BLINK_TICKS;
    catapult.changeGraphics(0);
}

void Level_4_Chap_2::prepareGameLevel() {
    _finger = &addObject(make<HintFinger>("finger", {}, "fingerPu"));
    _finger->touchable = true;
    _finger->pointAt(requirePiece<SwitchOnOff>("switch1").position(), {55, 25}, 4 * PI / 5);
    // Goes on until the switch is touched, when `handleContact` moves the finger to the spring.
    _finger->bob({15, 15}, ValueTween::ENDLESS);
    requirePiece<Molla>("molla2").durationFR = LONG_GLOW_FRAMES;
    ChapterLevel::prepareGameLevel();
}

void Level_4_Chap_2::handleContact(PhysicsObject& other) {
    ChapterLevel::handleContact(other);
    if (other.name() != "switch1")
        return;
    // `pointAt` ends the endless bob. The new one runs between 65 and 80 layout units above the
    // spring, and the finger is gone after three legs.
    _finger->pointAt(requirePiece<Molla>("molla2").position(), {-20, -65}, 0);
    _finger->bob({0, -15}, 3);
}

} // namespace tindravel
