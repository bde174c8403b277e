// When the lessons show their hinting finger.
#include "game/GameData.h"
#include "game/gameElementsGraphics/MySceneSprite.h"
#include "support/LevelPlayTest.h"

namespace tindravel {
namespace {

using FirstLessons = PlayTest;
using PowerUpLessons = LevelPlayTest;

bool isFingerShown() {
    auto* finger = runningLevel().objectByName<MySceneSprite>("finger");
    return finger && dynamic_cast<DisplaySprite&>(*finger->view()).children().front()->visible;
}

TEST_F(FirstLessons, TheLaunchHintGoesAtTheFirstTouchAndComesBackForTheLamp) {
    play("open 3");
    EXPECT_TRUE(isFingerShown());
    play("launch -60 3");
    EXPECT_FALSE(isFingerShown());
    play("until ready true");
    EXPECT_TRUE(isFingerShown());
    play("wait 170");
    EXPECT_FALSE(isFingerShown());
}

TEST_F(PowerUpLessons, APowerUpLessonHintsOnlyOnceItsOwnPowerUpIsConfirmed) {
    openWith({300, 250}, {}, {-500, -500}, 29);
    play("press :IconPU_Selected\nwait 60\npress 0:0\nwait 30\npress :confermated");
    EXPECT_EQ(runningLevel().statoGioco(), STATO_POWERUP);
    EXPECT_FALSE(isFingerShown());
    play("press :IconPU_Selected\nwait 60\npress 1:1\nwait 30\npress :confermated");
    EXPECT_TRUE(isFingerShown());

    play("press replay_ingame\nuntil playFrame 5");
    EXPECT_EQ(GameData::INDEX_CURRENT_POWERUP, -1);
}

} // namespace
} // namespace tindravel
