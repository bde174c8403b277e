/*
 * Checks the framing of a level: its bounds and zoom limits, the background that covers them, and
 * the answers to taps, drags and pinches. Each test opens a level at a chosen screen size, sends
 * touches through the game, and reads the camera's zoom or target point back.
 */
#include "support/LevelPlayTest.h"

#include "game/Constants.h"
#include "game/gameElementsPhysics/Bulb.h"

namespace tindravel {
namespace {

class LevelCameraTest : public LevelPlayTest {
protected:
    // The screen size is set before a game is opened, because the expected numbers below belong to
    // 640 by 480.
    LevelCameraTest() { options.screen = {640, 480}; }

    ALevel& open() { return openWith({335, 200}); }
};

TEST_F(LevelCameraTest, BoundsZoomsAndOffsetFollowTheScreen) {
    const LevelCamera& framing = open().framing();
    EXPECT_NEAR(framing.bounds().y, -50.2, 1e-9);
    EXPECT_NEAR(framing.bounds().height, 602.4, 1e-9);
    EXPECT_NEAR(framing.zoomIn(), 1.52836, 1e-5);
    EXPECT_NEAR(framing.zoomInGame(), 0.87562, 1e-5);
    EXPECT_EQ(Constants::OFFSET_Y, 100);
}

TEST_F(LevelCameraTest, TheBackgroundCoversTheBoundsAndPicturesSitOnTheirBodies) {
    // The shapes run from 1.25 (1280 by 1024) to about 2.17 (2340 by 1080), so both tall and wide
    // screens are covered.
    const ScreenSize screens[] = {{480, 320},  {640, 360},   {960, 640},   {1024, 768},  {1136, 640},
                                  {1280, 720}, {1280, 1024}, {2048, 1536}, {2160, 1440}, {2340, 1080}};
    for (const ScreenSize screen : screens) {
        SCOPED_TRACE(screen.width);
        // The running game is closed first, so that the next one opens with the new screen size.
        closeGame();
        options.screen = screen;
        ALevel& level = openWith({335, 200}, piece("iron", "fer", {100, 100}, {{"rotation", "30"}}) +
                                                 piece("glass", "vetro", {500, 100}, {{"width", "150"}}));
        const Rect picture = level.objectByName("back")->art().bounds();
        const Rect bounds = level.myBounds();
        // The larger of the two differences is tested, so neither the left nor the top edge of the
        // picture may start inside the bounds.
        EXPECT_LE(std::max(picture.x - bounds.x, picture.y - bounds.y), 0.01);
        EXPECT_GE(std::min(picture.right() - bounds.right(), picture.bottom() - bounds.bottom()), -0.01);

        for (const char* name : {"fer", "vetro"}) {
            SceneObject& bar = *level.objectByName(name);
            // Turning a bar does not move the centre of its bounding box, so this holds for the
            // bar at 30 degrees as well.
            EXPECT_LT(distance(bar.art().bounds().centre(), bar.position()), 0.01) << name;
            EXPECT_NEAR(bar.view()->width(), bar.width, 0.01) << name;
        }
    }
}

TEST_F(LevelCameraTest, DoubleTapsZoomOutAndBackInOnTheTappedPoint) {
    ALevel& level = open();
    game().tap({200, 150});
    game().tap({200, 150});
    EXPECT_EQ(level.camera().currentZoom(), level.framing().zoomOut());

    play("wait 400");
    // The world point under the finger is read before the next taps change the camera.
    const Vec2 tapped = level.camera().screenToWorld({200, 150});
    game().tap({200, 150});
    game().tap({200, 150});
    EXPECT_EQ(level.camera().currentZoom(), level.framing().zoomIn());
    EXPECT_LT(distance(level.framing().targetCam(), tapped), 0.01);
}

TEST_F(LevelCameraTest, AFingerPansInFixedStepsButNotInFlight) {
    ALevel& level = open();
    const Vec2 start = level.framing().targetCam();
    play("down 0 200 150\nmove 0 201.9 150");
    EXPECT_EQ(level.framing().targetCam(), start);
    play("move 0 205 152\nmove 0 205 100\nup 0 205 100");
    // The step is 8 on each axis however long the move: going right to 205 takes x by -8, and the
    // 52 pixels up take y by +8. The earlier 2 pixels down add nothing.
    EXPECT_EQ(level.framing().targetCam(), (start + Vec2{-8, 8}));

    play("launch -90 3");
    // Camera control is added in flight, so the drag that follows is ignored because of the flight
    // and not for want of control. The target is back at its starting point, without the earlier
    // pan.
    level.addCameraControl();
    play("down 0 200 150\nmove 0 250 150\nup 0 250 150");
    EXPECT_EQ(level.framing().targetCam(), start);
}

TEST_F(LevelCameraTest, TwoFingersZoomInStepsBetweenTheLimits) {
    ALevel& level = open();
    play("down 0 150 150\ndown 1 400 150");
    double x = 400;
    // Moves only the second finger, by the same distance each time, and returns the zoom then
    // reached. The position x carries over between calls.
    const auto zoomAfter = [&](int moves, double step) {
        while (moves-- > 0)
            game().touchMove(1, {x += step, 150});
        return level.camera().currentZoom();
    };
    EXPECT_EQ(zoomAfter(20, -5), level.framing().zoomOut());
    // Twelve moves apart stop just short of the limit and the thirteenth reaches it exactly, so
    // the last step is cut to fit.
    EXPECT_NEAR(zoomAfter(12, 5), 1.55522, 1e-5);
    EXPECT_EQ(zoomAfter(1, 5), level.framing().zoomIn());
    play("down 2 300 300");
    // With a third finger down, moving the second one no longer zooms.
    EXPECT_EQ(zoomAfter(3, -5), level.framing().zoomIn());
}

} // namespace
} // namespace tindravel
