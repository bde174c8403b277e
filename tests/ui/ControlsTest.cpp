/*
 * Sends touches to the stage and checks the state of a button and a toggle and how many events
 * they dispatch. The fixtures share one event counter, so the expected numbers within a test add
 * up from gesture to gesture.
 */
#include <gtest/gtest.h>

#include "support/TestStage.h"
#include "ui/ToggleControl.h"

namespace tindravel {
namespace {

struct Controls : testing::Test, TestStage {
    void drag(Vec2 from, Vec2 to) {
        root.touchDown(0, from);
        root.touchMove(0, to);
        root.touchUp(0, to);
        // Gives the thumb time to come to rest before its place is compared.
        runFrames(20);
    }

    Owner listener;
    int events = 0;
};

struct Button : Controls {
    Button() {
        button.addEventListener(TouchButton::TRIGGERED, listener, [this] { ++events; });
    }
    TouchButton& button = root.add<TouchButton>(picture("play", 50, 50), 0xBBBBBB);
};

TEST_F(Button, IsDownOnlyUnderTheFingerAndFiresWhenItLiftsThere) {
    root.touchDown(0, {10, 10});
    EXPECT_TRUE(button.isDown());
    // The picture is 50 wide, so x = 90 is off the button and x = 20 is on it again.
    root.touchMove(0, {90, 10});
    EXPECT_FALSE(button.isDown());
    root.touchMove(0, {20, 10});
    root.touchDown(1, {30, 30});
    root.touchUp(1, {30, 30});
    EXPECT_EQ(events, 0) << "a second finger does not count";
    root.touchUp(0, {20, 10});
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(button.isDown());
}

TEST_F(Button, DoesNotFireWhenLeftCancelledOrLockedMeanwhile) {
    drag({10, 10}, {90, 10});
    root.touchDown(0, {10, 10});
    root.cancelTouches();
    root.touchDown(0, {10, 10});
    // Locked while the finger is down, so the lift that follows must neither fire nor leave the
    // button down.
    button.touchable = false;
    root.touchUp(0, {10, 10});
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(button.isDown());
}

TEST_F(Controls, AToggleTurnsByATapOrADragPastTheMiddle) {
    root.registerFont({.face = "Face", .size = 10});
    auto& toggle =
        root.add<ToggleControl>(ToggleControl::Style{picture("gear", 40, 40), WHITE, 140, "Face", 10});
    toggle.y = 100;
    toggle.addEventListener(ToggleControl::CHANGE, listener, [this] { ++events; });

    // Each row starts from the state the last one left. A thumb of 40 on a track of 140 travels
    // from 0 to 100, with its middle at 50: dragged back by 30 it stays on, by 70 it turns off.
    // Moving by 2 still counts as a tap.
    const struct {
        double from, to;
        bool on;
        int events;
    } gestures[] = {{20, 20, true, 1}, {120, 90, true, 1}, {120, 50, false, 2}, {100, 102, true, 3}};
    for (const auto& gesture : gestures) {
        drag({gesture.from, 100}, {gesture.to, 100});
        EXPECT_EQ(toggle.isOn(), gesture.on);
        EXPECT_EQ(toggle.thumb.x, gesture.on ? 100 : 0);
        EXPECT_EQ(events, gesture.events);
    }
    toggle.setOn(false);
    // Setting the state from code turns the toggle off without an event.
    EXPECT_EQ(events, 3);
}

} // namespace
} // namespace tindravel
