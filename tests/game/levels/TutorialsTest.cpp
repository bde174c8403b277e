// When the lessons show their hinting finger.
#include <algorithm>

#include "display/Stage.h"
#include "game/GameData.h"
#include "game/gameElementsGraphics/MySceneSprite.h"
#include "support/LevelPlayTest.h"

namespace tindravel {
namespace {

using FirstLessons = PlayTest;
using PowerUpLessons = LevelPlayTest;

// Gives null when the level has no finger object. A finger whose view is not a sprite makes the
// cast throw, and the sprite must have at least one child.
DisplayNode* fingerPicture() {
    auto* finger = runningLevel().objectByName<MySceneSprite>("finger");
    return finger ? dynamic_cast<DisplaySprite&>(*finger->view()).children().front() : nullptr;
}

// Only the picture's own visible flag is looked at, not that of the nodes above it.
bool isFingerShown() {
    return fingerPicture() && fingerPicture()->visible;
}

TEST_F(FirstLessons, TheLaunchHintGoesAtTheFirstTouchAndComesBackForTheLamp) {
    play("open 3");
    EXPECT_TRUE(isFingerShown());
    play("launch -60 3");
    EXPECT_FALSE(isFingerShown());
    play("until ready true");
    EXPECT_TRUE(isFingerShown());
    // By 170 frames after the catch the hint has gone without a touch.
    play("wait 170");
    EXPECT_FALSE(isFingerShown());
}

TEST_F(FirstLessons, ASecondCatchDuringTheLampsBobEndsWithTheFirstBob) {
    play("open 3\nlaunch -60 3\nuntil ready true");
    // Straight up and back into the same point, 110 frames after the first catch.
    play("launch -90 1\nuntil ready true");
    // The timing below holds only if the bulb has really been caught twice by this catapult.
    ASSERT_EQ(std::ranges::count(runningLevel().touchedNames(), "catapult1"), 2);
    EXPECT_TRUE(isFingerShown());
    // 110 + 60 = 170 frames have passed since the first catch, the time after which the hint is
    // gone in the test above. The second catch must not start that time again.
    play("wait 60");
    EXPECT_FALSE(isFingerShown()) << "the first bob is over, and takes the second with it";
}

TEST_F(FirstLessons, OnlyTheFingersOfLevels3And18KeepTheTouchesThatLandOnThem) {
    const struct {
        int level;
        bool keeps;
    } cases[] = {{1, false}, {3, true}, {18, true}};
    for (const auto& [level, keeps] : cases) {
        play("open " + std::to_string(level));
        Owner listener;
        // The target starts as null, so a touch that reaches no node counts as one the finger did
        // not keep.
        const DisplayNode* target = nullptr;
        stage().touched.add(listener, [&target](const TouchEvent& event) { target = event.target(); });
        DisplayNode& picture = *fingerPicture();
        // The centre is turned into screen coordinates, because touches are given in those.
        const Vec2 middle = picture.localToScreen(picture.localBounds().centre());
        game().touchDown(0, middle);
        game().touchUp(0, middle);
        EXPECT_EQ(target == &picture, keeps) << "level " << level;
    }
}

TEST_F(PowerUpLessons, APowerUpLessonHintsOnlyOnceItsOwnPowerUpIsConfirmed) {
    openWith({300, 250}, {}, {-500, -500}, 29);
    // Another power-up is confirmed first: the level enters the power-up state, but its hint has
    // to wait for number 1.
    play("press :IconPU_Selected\nwait 60\npress 0:0\nwait 30\npress :confermated");
    EXPECT_EQ(runningLevel().statoGioco(), STATO_POWERUP);
    EXPECT_FALSE(isFingerShown());
    play("press :IconPU_Selected\nwait 60\npress 1:1\nwait 30\npress :confermated");
    EXPECT_TRUE(isFingerShown());

    play("press replay_ingame\nuntil playFrame 5");
    // A replay also clears the choice, so that -1, meaning none, is stored.
    EXPECT_EQ(GameData::INDEX_CURRENT_POWERUP, -1);
}

} // namespace
} // namespace tindravel
