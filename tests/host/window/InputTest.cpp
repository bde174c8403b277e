/*
 * Feeds made-up SDL events to Fingers and compares the lines recorded from its callback, in game
 * coordinates, with those expected. The window's size goes along with the events, so a test may
 * change it between them. FramePacer is tested on a clock that the test moves on by itself,
 * without waiting.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "host/window/Fingers.h"
#include "host/window/FramePacer.h"

namespace tindravel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// The screen is shown at half its size, with bars of 100 points to the left and right.
struct FingersTest : testing::Test {
    void mouse(Uint32 type, int x, int y, bool ctrl = false, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event;
        if (type == SDL_MOUSEMOTION)
            event.motion = {.type = type, .x = x, .y = y};
        else
            event.button = {.type = type, .button = button, .x = x, .y = y};
        const Uint16 keys = ctrl ? KMOD_LCTRL : KMOD_NONE;
        // Fingers learns of Ctrl from the modifiers of a key event, so one goes ahead of the mouse
        // event.
        fingers.handle({.key = {.type = ctrl ? SDL_KEYDOWN : SDL_KEYUP, .keysym = {.mod = keys}}}, window);
        fingers.handle(event, window);
    }

    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        fingers.handle({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = x, .y = y}}, window);
    }

    ScreenSize window{840, 360};
    std::vector<std::string> sent;
    Fingers fingers{{1280, 720}, [this](TouchPhase phase, int id, Vec2 at) {
                        const char* verb = phase == TouchPhase::Began   ? "down"
                                           : phase == TouchPhase::Moved ? "move"
                                                                        : "up";
                        sent.push_back(fmt::format("{} {} {} {}", verb, id, at.x, at.y));
                    }};
};

TEST_F(FingersTest, TheLeftButtonIsAFingerThatBeginsOnTheScreenAndMayLeaveIt) {
    mouse(SDL_MOUSEMOTION, 300, 100);
    mouse(SDL_MOUSEBUTTONDOWN, 300, 100, false, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONDOWN, 99, 100);
    mouse(SDL_MOUSEBUTTONUP, 300, 100);
    mouse(SDL_MOUSEBUTTONDOWN, 300, 100);
    // Ctrl pressed in mid-drag adds no second finger. The place lies in the left bar: (50 - 100) *
    // 2 = -100.
    mouse(SDL_MOUSEMOTION, 50, 110, true);
    mouse(SDL_MOUSEBUTTONUP, 50, 110);
    EXPECT_THAT(sent, ElementsAre("down 0 400 200", "move 0 -100 220", "up 0 -100 220"));
}

TEST_F(FingersTest, CtrlAddsAMirroredFingerForTheWholeDrag) {
    mouse(SDL_MOUSEBUTTONDOWN, 300, 100, true);
    // Ctrl is up from here on, yet both fingers move and rise. The mirror is about the middle:
    // 1280 - 400 = 880, 720 - 200 = 520.
    mouse(SDL_MOUSEMOTION, 200, 100);
    mouse(SDL_MOUSEBUTTONUP, 200, 100);
    EXPECT_THAT(sent, ElementsAre("down 0 400 200", "down 1 880 520", "move 0 200 200", "move 1 1080 520",
                                  "up 0 200 200", "up 1 1080 520"));
}

TEST_F(FingersTest, RealFingersKeepTheirIdsUntilTheGameCancelsThem) {
    window = {640, 720};
    finger(SDL_FINGERDOWN, 901, 0.5, 0.5);
    // The bars are now 180 points above and below, so 0.25 * 720 = 180 is the screen's top edge, y
    // = 0.
    finger(SDL_FINGERDOWN, 902, 0.25, 0.25);
    finger(SDL_FINGERUP, 901, 0.5, 0.625);
    fingers.forget();
    finger(SDL_FINGERUP, 902, 0.25, 0.25);
    EXPECT_THAT(sent, ElementsAre("down 0 640 360", "down 1 320 0", "up 0 640 540"));
}

TEST(FramePacer, KeepsItsRateOnAnyMonitorAndGivesUpAStall) {
    for (const int monitorRate : {30, 60, 75, 144}) {
        FramePacer pacer;
        FramePacer::Time now;
        int ticks = 0;
        for (int refresh = 0; refresh < 10 * monitorRate; ++refresh)
            ticks += pacer.takeDueTicks(now += std::chrono::nanoseconds(1s) / monitorRate, 50);
        EXPECT_NEAR(ticks, 500, 1) << monitorRate;

        EXPECT_EQ(pacer.takeDueTicks(now += 3s, 50), FramePacer::MAX_CATCH_UP);
        // The stall was worth 150 ticks. Those beyond the limit are dropped, or these 20 ms would
        // yield more than their one tick.
        EXPECT_EQ(pacer.takeDueTicks(now += 20ms, 50), 1);
    }
}

} // namespace
} // namespace tindravel
