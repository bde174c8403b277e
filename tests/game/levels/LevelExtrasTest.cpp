// What single levels show besides their pieces: the pointing fingers, and the little bulb of level 28.
#include "display/AssetRegistry.h"
#include "display/FrameClip.h"
#include "game/utility/HandleAssets.h"
#include "support/MechanismTest.h"
#include "support/ShownNodes.h"
#include "support/ShownPictures.h"

namespace tindravel {
namespace {

using LevelExtrasTest = MechanismTest;
using LevelExtrasAtEachScale = MechanismAtEachScale;

// Each picture's name is followed by a space, as in "fingerPu ". An object that does not exist
// gives the same empty text as one that shows no picture.
std::string shownBy(std::string_view name) {
    const SceneObject* object = runningLevel().objectByName(name);
    return object ? shownPictures(*object->view()) : "";
}

TEST_P(LevelExtrasAtEachScale, Level18PointsAtItsSwitchAndAfterEachTouchOfItAtTheSpring) {
    constexpr Vec2 SWITCH{280, 200}, SPRING{450, 300};
    openWeightless(piece("switch", "switch1", SWITCH) + piece("spring", "molla2", SPRING), 18);
    play("wait 300\n launch 0 3");
    EXPECT_EQ(shownBy("finger"), "fingerPu ");
    EXPECT_TRUE(isNear(placeOf("finger"), SWITCH + Vec2{55, 25}));

    // The second pass shows that a later touch of the switch brings the finger back after it has
    // gone.
    for (int touch = 0; touch < 2; ++touch) {
        sendBulb(START, {180, 0});
        ASSERT_TRUE(framesUntilSound("soundSwitch"));
        // The bulb is put back without speed, so that it does not touch the switch again while the
        // frames are counted.
        sendBulb(START, {});
        EXPECT_TRUE(isNear(placeOf("finger"), SPRING + Vec2{-20, -65}));
        play("wait 120");
        EXPECT_EQ(shownBy("finger"), "fingerPu ");
        // The finger's time runs out between the 120th and the 130th frame.
        play("wait 10");
        EXPECT_EQ(shownBy("finger"), "");
    }
}
// Running at scale factors 1 and 3 shows that the finger's offsets are in layout units and not in
// pixels.
INSTANTIATE_TEST_SUITE_P(, LevelExtrasAtEachScale, testing::Values(1, 3));

TEST_F(LevelExtrasTest, EachLessonsFingerLeadsToItsPowerUpAndItsDragHintLetsTheTouchThrough) {
    const auto barFinger = []() -> const DisplayImage* {
        for (const DisplayImage* image : shown<DisplayImage>())
            if (image->texture().name == "fingerPu")
                return image;
        return nullptr;
    };
    // It slants down to the left.
    const auto pointsAt = [&](const std::string& label) {
        // The fingertip is the lower left corner of the picture, and the button whose centre is
        // nearest to it counts as the one pointed at. A finger must be on show, since its bounds
        // are read here.
        const Rect finger = barFinger()->screenBounds();
        const auto gap = [&](const TouchButton* button) {
            const Rect box = button->screenBounds();
            return distance({box.x + box.width / 2, box.y + box.height / 2}, {finger.x, finger.bottom()});
        };
        std::vector<TouchButton*> buttons = shown<TouchButton>();
        // Buttons that cannot be pressed are dropped, or one of them might be the nearest.
        std::erase_if(buttons, [](const TouchButton* button) { return !button->touchable; });
        return std::ranges::min(buttons, {}, gap)->label == label;
    };
    for (int index = 0; const int number : {15, 29, 57, 85}) {
        SCOPED_TRACE(number);
        // The lessons teach the power-ups in the order of their labels: level 15 teaches "0", 29
        // "1", 57 "2" and 85 "3".
        const std::string taught = std::to_string(index++);
        openWeightless({}, number);
        ASSERT_TRUE(barFinger());
        EXPECT_TRUE(pointsAt("IconPU_Selected"));
        play("press :IconPU_Selected\n wait 60");
        EXPECT_TRUE(pointsAt(taught));
        play("press :" + taught + "\n wait 30");
        EXPECT_TRUE(pointsAt("confermated"));

        play("press :confermated\n wait 50");
        EXPECT_FALSE(barFinger());
        EXPECT_EQ(shownBy("dots"), number == 57 ? "" : "dots dots ");
        play("launch 0 5\n wait 30");
        // Leaving the power-up state shows that the drag reached the aiming beneath the hint.
        EXPECT_NE(runningLevel().statoGioco(), STATO_POWERUP);
        EXPECT_EQ(shownBy("finger") + shownBy("dots"), "");
    }
}

TEST_F(LevelExtrasTest, TheLittleBulbStirsEveryFiveSecondsAndHerSheetGoesWithHerLevel) {
    openWeightless({}, 28);
    for (int run = 0; run < 2; ++run) {
        // The clip is looked up again in each run, because the replay starts the level anew.
        const auto& clip = dynamic_cast<const FrameClip&>(*named<SceneObject>("bulbetta").view());
        for (const int stirs : {302, 604}) {
            // Stirring is noticed as the first change from the frame she rests on, which after the
            // first stir is no longer the one she began with.
            const int resting = clip.currentFrame();
            ASSERT_TRUE(game().runUntil([&] { return clip.currentFrame() != resting; }));
            EXPECT_NEAR(runningLevel().playFrame(), stirs, 5);
            // The wait ends at about frame 552, when the first stir is over and the second, at
            // 604, has not begun.
            play("wait 250");
            EXPECT_GT(clip.currentFrame(), 0) << "she rests on her last frame";
        }
        play("press replay_ingame\n until playFrame 5");
    }
    openWeightless({}, 27);
    // Opening another level must release the texture that only level 28 needed here.
    EXPECT_FALSE(HandleAssets::assets().hasTexture("bulbetta"));
}

TEST_F(LevelExtrasTest, ADoubleTapPullsOutATenthFurtherInLevel28Only) {
    options.screen = {1280, 800}; // Here the wider view is taller than the level's bounds.
    // A zoom of nine tenths shows 670 / 0.9, about 744 units across, instead of 670.
    const std::pair<int, double> rows[] = {{28, 670 / 0.9}, {27, 670}};
    for (const auto& [number, unitsAcross] : rows) {
        ALevel& level = openWeightless({}, number);
        play("wait 300\n down 0 900 200\n up 0 900 200\n wait 5\n down 0 900 200\n up 0 900 200\n wait 400");
        EXPECT_NEAR(HandleScale::SCREEN_WIDTH / level.camera().currentZoom() / HandleScale::SCALE_FACTOR,
                    unitsAcross, 0.5);
        const Rect background = named<SceneObject>("back").view()->screenBounds();
        // The background must still reach both the top and the bottom of the 800 pixel screen,
        // within half a pixel.
        EXPECT_LT(background.y, 0.5);
        EXPECT_GT(background.bottom(), 799.5);
    }
}

} // namespace
} // namespace tindravel
