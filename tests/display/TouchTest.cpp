/*
 * Drives a stage's root node with made-up fingers and checks which node each touch lands on and
 * what the events report. A listener on the root copies what each event carries into the fixture,
 * so a test first makes its touches and then reads the copies. The targets are two overlapping
 * squares in one group, the smaller one added last and so on top.
 */
#include <gmock/gmock.h>

#include "display/DisplayShapes.h"
#include "support/TestStage.h"

namespace tindravel {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

struct Touches : testing::Test, TestStage {
    Touches() {
        root.touched.add(listener, [this](const TouchEvent& event) {
            onStage.push_back(event.touch);
            fingers.assign(event.touches.begin(), event.touches.end());
        });
    }

    DisplayNode* targetAt(Vec2 position) {
        tap(position);
        // Needs at least one event to have reached the root, or the vector would be empty here.
        return onStage.back().target;
    }

    Owner listener;
    // The first gains one touch per event, while the second is overwritten and holds the list of
    // the latest event alone.
    std::vector<Touch> onStage, fingers;
    DisplaySprite& group = root.add<DisplaySprite>();
    DisplayQuad& below = group.add<DisplayQuad>(100, 100);
    DisplayQuad& above = group.add<DisplayQuad>(50, 50);
};

TEST_F(Touches, LandOnTheTopmostVisibleTouchableNode) {
    // Full transparency does not take a node out of hit testing, but clearing its visible flag
    // does.
    above.alpha = 0;
    EXPECT_EQ(targetAt({10, 10}), &above);
    EXPECT_EQ(targetAt({60, 10}), &below);
    above.visible = false;
    EXPECT_EQ(targetAt({10, 10}), &below);
    // At scale 0 the group covers no area, so even its own origin falls through to the root.
    group.setScale(0);
    EXPECT_EQ(targetAt({0, 0}), &root);
    group.setScale(1);
    group.touchable = false;
    EXPECT_EQ(targetAt({10, 10}), &root);
}

TEST_F(Touches, StayWithTheirFirstTargetAndBubble) {
    std::vector<TouchPhase> phases;
    group.touched.add(listener, [&](const TouchEvent& event) {
        EXPECT_EQ(event.target(), &above);
        phases.push_back(event.touch.phase);
    });
    root.touchDown(7, {10, 10});
    root.touchMove(7, {500, 20});
    root.touchUp(7, {500, 20});
    // The finger is already up, so this move adds no fourth phase.
    root.touchMove(7, {10, 10});

    EXPECT_THAT(phases, ElementsAre(Began, Moved, Ended));
    // Movement counts from the finger's previous place: (500, 20) less (10, 10).
    EXPECT_EQ(onStage[1].movement(), (Vec2{490, 10}));
}

TEST_F(Touches, AnEventListsTheOtherFingersAsStationary) {
    root.touchDown(1, {300, 300});
    root.touchDown(2, {400, 300});
    root.touchMove(1, {290, 300});
    root.touchMove(2, {420, 300});

    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_EQ(fingers[0].phase, Stationary);
    // Finger 1 did move in the event before, so its old movement must not linger in this one.
    EXPECT_EQ(fingers[0].movement(), Vec2{});
    EXPECT_EQ(fingers[1].movement(), (Vec2{20, 0}));
}

TEST_F(Touches, TapsCountUpWhenQuickAndClose) {
    const struct {
        int framesLater;
        // The second tap is 10 frames and 10 units away and counts 2; the third is at the same
        // place but 30 frames late; the fourth is quick but 290 units off.
        double x;
        int count;
    } taps[] = {{0, 300, 1}, {10, 310, 2}, {30, 310, 1}, {1, 600, 1}};
    for (const auto& [framesLater, x, count] : taps) {
        runFrames(framesLater);
        tap({x, 300});
        EXPECT_EQ(onStage.back().tapCount, count) << x;
    }
}

TEST_F(Touches, AListenerMayDestroyTheNodeItListensOn) {
    above.touched.add(listener, [this](const TouchEvent&) { root.destroyChild(group); });
    root.touchDown(0, {10, 10});
    runFrames(1);
    root.touchUp(0, {10, 10});

    // The root still hears of the press whose listener destroyed the group, and of the release,
    // which then has no target.
    ASSERT_EQ(onStage.size(), 2u);
    EXPECT_EQ(onStage[1].target.get(), nullptr);
}

} // namespace
} // namespace tindravel
