/*
 * Checks where a camera comes to rest and how far it moves in one tick. It follows a target it was
 * given once, eases towards it and towards the wanted zoom, and keeps its view within the bounds.
 */
#include "framework/SceneCamera.h"

#include <gtest/gtest.h>

namespace tindravel {
namespace {

TEST(SceneCamera, ShowsTheTargetWithoutLeavingItsBoundsAndCentresAViewThatIsLarger) {
    struct Case {
        Vec2 target;
        double zoom;
        Vec2 topLeft;
    };
    // The screen is 800 by 600, so zoom 2 shows 400 by 300. A target at (-900, 900) is then held
    // at the left edge, -100, and at 450 - 300 = 150. At zoom 1 the view is 100 higher than the
    // bounds, so it is centred and starts at -100.
    const Case cases[] = {
        {{400, 200}, 2, {200, 50}},   {{-900, 900}, 2, {-100, 150}},
        {{900, -900}, 2, {500, -50}}, {{900, 0}, 1, {100, -100}}, // Higher than the bounds.
        {{0, 0}, 0.5, {-400, -400}},
    };
    for (const Case& row : cases) {
        Vec2 target;
        SceneCamera camera;
        camera.setUpCamera(target, {400, 300}, {-100, -50, 1000, 500}, {0.1, 0.1});
        // Set after the camera was given the variable: the camera looks at it anew in each tick,
        // so it must outlive the camera's updates.
        target = row.target;
        camera.setZoomTarget(row.zoom);
        EXPECT_EQ(camera.currentZoom(), row.zoom);
        for (int tick = 0; tick < 400; ++tick)
            camera.update();
        EXPECT_LT(distance(camera.screenToWorld({}), row.topLeft), 0.01)
            << row.target.x << " at " << row.zoom;
    }
}

TEST(SceneCamera, CoversItsShareOfTheWayInEachTick) {
    Vec2 target{500, 500};
    SceneCamera camera;
    camera.setUpCamera(target, {50, 50}, {0, 0, 1000, 1000}, {0.1, 0.5});
    camera.setZoomTarget(1.1);
    camera.zoomEase = 0.5;
    target = {600, 600};
    camera.update();
    // It opens at 100 / 1000 = 0.1, and half the way to 1.1 is 0.6.
    EXPECT_DOUBLE_EQ(camera.shownZoom(), 0.6);
    // Of the 100 units to go, a tenth is covered along x and half along y.
    EXPECT_EQ(camera.screenToWorld({50, 50}), (Vec2{510, 550}));
}

} // namespace
} // namespace tindravel
