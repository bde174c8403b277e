/*
 * Switches between three small screens and steps the stage's frames to see where the slide has put
 * them. A screen leaves by dispatching "complete", which the switcher looks up in the routes given
 * at registration; the back key takes the same way through the screen's handler. The counters of
 * builds and finished slides show what happened more than once.
 */
#include <gmock/gmock.h>

#include "support/TestStage.h"
#include "ui/ScreenSwitcher.h"
#include "ui/SlideTransition.h"

namespace tindravel {
namespace {

using testing::ElementsAre;

struct CountingScreen : NavigatorScreen {
    void initialize() override {
        ++builds;
        backKeyHandler = [this] { dispatchEvent("complete"); };
    }
    int builds = 0;
};

struct Switcher : testing::Test, TestStage {
    Switcher() {
        switcher.registerScreen("menu", {makeOwned<CountingScreen>()});
        switcher.registerScreen("options", {makeOwned<CountingScreen>(), {{"complete", "menu"}}});
        switcher.registerScreen("video", {makeOwned<CountingScreen>(), {{"complete", "options"}}});
        switcher.slideFinished.add(listener, [this] { ++slides; });
        switcher.switchToScreen("menu");
    }

    Owner listener;
    int slides = 0;
    ScreenSwitcher& switcher = root.add<ScreenSwitcher>();
    // Declared after the switcher, which it takes by reference.
    SlideTransition slide{switcher, 0.7};
};

TEST_F(Switcher, TheTargetIsBuiltAtOnceAndSlidesInForItsTime) {
    NavigatorScreen& menu = *switcher.shownScreen();
    auto& options = switcher.switchToScreen<CountingScreen>("options");
    EXPECT_EQ(options.builds, 1);
    // The slide lasts 0.7 s, which is 42 frames at 60 a second: after 41 it still runs, and one
    // more ends it.
    runFrames(41);
    EXPECT_TRUE(slide.isTransitionRunning());
    EXPECT_THAT(switcher.children(), ElementsAre(&menu, &options));
    // The two screens move together, one stage width apart.
    EXPECT_NEAR(options.x - menu.x, 1280, 1e-6);
    runFrames(1);
    EXPECT_EQ(slides, 1);
    EXPECT_THAT(switcher.children(), ElementsAre(&options));
    EXPECT_EQ(options.x, 0);

    // Asking for the screen already shown starts no slide.
    switcher.switchToScreen("options");
    EXPECT_FALSE(slide.isTransitionRunning());
}

TEST_F(Switcher, OnlyTheShownScreenIsRoutedAndHearsTheBackKey) {
    auto& options = switcher.switchToScreen<CountingScreen>("options");
    switcher.switchToScreen("video");
    // The video is shown by now, so this event must not lead to the menu.
    options.dispatchEvent("complete");
    EXPECT_EQ(switcher.shownScreenId(), "video");
    root.backKeyPressed.dispatch();
    EXPECT_EQ(switcher.shownScreenId(), "options");
    // Coming back to a screen does not build it again.
    EXPECT_EQ(options.builds, 1);
}

TEST_F(Switcher, GoingBackDuringASlideTurnsRoundWithoutAJump) {
    NavigatorScreen& menu = *switcher.shownScreen();
    switcher.switchToScreen("options");
    runFrames(10);
    const double reached = menu.x;
    // The options are the shown screen from the start of their slide, so their handler answers and
    // leads back to the menu.
    root.backKeyPressed.dispatch();
    EXPECT_NEAR(menu.x, reached, 1e-6);
    runFrames(60);
    EXPECT_EQ(menu.x, 0);
    // The slide that was broken off is not counted.
    EXPECT_EQ(slides, 1);
}

} // namespace
} // namespace tindravel
