/*
 * Checks easing curves, tweens, frame clips and particle fountains by running a set number of
 * frames and then reading the node, clip or fountain. Sixty frames make a second, so a tween of
 * 0.1 seconds takes 6, and many counts stop right on or one short of a step. Callbacks hang on the
 * shared listener, and those that raise completions show how often an event came.
 */
#include <gmock/gmock.h>

#include "display/FrameClip.h"
#include "display/ParticleFountain.h"
#include "support/TestStage.h"

namespace tindravel {
namespace {

using enum Transition;

TEST(Transition, CurvesPassThroughTheirKnownPoints) {
    // The Back curves overshoot, so shares below 0 and above 1 are right. The second half of an
    // in-out curve is the out curve at half size: EaseInOutBounce at 0.6 is 0.5 + 0.5 * 0.3025,
    // from EaseOutBounce at 0.2.
    const struct {
        Transition transition;
        double progress, share;
    } points[] = {{Linear, 0.3, 0.3},           {EaseOut, 0.5, 0.875},          {EaseInOut, 0.25, 0.0625},
                  {EaseInBack, 0.5, -0.0877},   {EaseOutBack, 0.5, 1.0877},     {EaseInOutBack, 0.75, 1.0438},
                  {EaseOutBounce, 0.2, 0.3025}, {EaseOutBounce, 6 / 11., 0.75}, {EaseOutBounce, 0.9999, 1},
                  {EaseInOutBounce, 0.6, 0.651}};
    for (const auto& [transition, progress, share] : points)
        EXPECT_NEAR(ease(transition, progress), share, 1e-3) << static_cast<int>(transition);
}

struct Animation : testing::Test, TestStage {
    Owner listener;
    DisplaySprite node;
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(Animation, ATweenReadsItsStartAfterTheDelayAndEndsOnTime) {
    animationClock().tween(node, 0.7).delay(0.5).moveTo(100, 0).completed.add(listener, count);
    runFrames(30);
    node.x = 50;
    runFrames(21);
    // After 21 of its 42 frames the tween is halfway from 50 to 100. A start read before the delay
    // would give 50 here.
    EXPECT_NEAR(node.x, 75, 1e-6);
    runFrames(20);
    EXPECT_EQ(completions, 0);
    runFrames(1);
    EXPECT_EQ(node.x, 100);
    runFrames(60);
    EXPECT_EQ(completions, 1);
}

TEST_F(Animation, ReversedLegsRunBackAndAPausedTweenGoesOn) {
    ValueTween pulse(node, 0.1);
    pulse.scaleTo(2).repeat(ValueTween::ENDLESS, true).repeated.add(listener, count);
    animationClock().add(pulse);
    // Adding it a second time must not make it run twice as fast.
    animationClock().add(pulse);
    runFrames(8);
    pulse.leaveClock();
    runFrames(5);
    // Six frames up to 2, then two of six back down; the five frames off the clock change nothing.
    EXPECT_NEAR(node.scaleY, 2 - 1 / 3., 1e-6);
    animationClock().add(pulse);
    runFrames(4);
    EXPECT_EQ(node.scaleY, 1);
    EXPECT_EQ(completions, 2);
}

TEST_F(Animation, ATweenCanBeAimedAnewFromItsOwnCallbacks) {
    ValueTween tween(node, 0.1);
    tween.moveTo(10, 0).repeat(ValueTween::ENDLESS).repeated.add(listener, [&] {
        // Three legs of 6 frames follow each other: across, down, then fading. The endless tween
        // is still on the clock when it is aimed anew here, but a completed one has left it, so
        // the inner callback has to add it again.
        tween.reset(node, 0.1).moveTo(10, 30).completed.add(
            listener, [&] { animationClock().add(tween.reset(node, 0.1).fadeTo(0)); });
    });
    animationClock().add(tween);
    runFrames(18);
    EXPECT_EQ(node.position(), (Vec2{10, 30}));
    EXPECT_EQ(node.alpha, 0);
    EXPECT_FALSE(tween.isOnClock());
}

TEST_F(Animation, TweensEndSilentlyWithTheirTargetOrOnRequest) {
    auto doomed = makeOwned<DisplaySprite>();
    animationClock().tween(*doomed, 0.5).fadeTo(0).completed.add(listener, count);
    animationClock().tween(node, 0.5).fadeTo(0).completed.add(listener, count);
    runFrames(15);
    doomed.reset();
    animationClock().removeTweens(node);
    runFrames(60);
    // Neither losing the target nor being removed counts as completing, and the node keeps the
    // alpha it had after 15 of 30 frames.
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(node.alpha, 0.5, 1e-6);
}

TEST_F(Animation, AClipLoopsOrRestsOnItsLastFrame) {
    FrameClip clip({picture("a", 1, 1), picture("b", 1, 1), picture("c", 1, 1)}, 30);
    clip.addEventListener(FrameClip::COMPLETE, listener, count);
    animationClock().add(clip);
    const auto film = [&] {
        std::string shown;
        // The picture is read before the frame runs, so the first letter is the one shown at the
        // start. At 30 pictures a second each lasts two frames.
        for (int frame = 0; frame < 9; ++frame, runFrames(1))
            shown += clip.texture().name;
        return shown;
    };

    EXPECT_EQ(film(), "aabbccaab");
    clip.stop();
    EXPECT_EQ(film(), "aaaaaaaaa");
    clip.loop = false;
    clip.play();
    EXPECT_EQ(film(), "aabbccccc");
    // The looping run passed its end too, but sent no COMPLETE.
    EXPECT_EQ(completions, 1);
    clip.restart();
    EXPECT_EQ(film(), "aabbccccc");
}

TEST_F(Animation, EveryFountainFillsUpAndDrainsWithoutDisturbingPlay) {
    // A copy taken beforehand: had a fountain drawn from playRandom, the two would give different
    // numbers at the end.
    Random untouched = services.playRandom;
    for (const std::string name : {"bulb", "waterBulb", "steam", "powerUp"}) {
        ParticleFountain fountain(ParticleSettings::builtIn("assets/builtin/particles/" + name + ".xml"),
                                  picture("texture", 8, 8));
        // Raised after the fountain is built; the count must still follow it.
        const int limit = fountain.settings.maxParticles *= 3;
        animationClock().add(fountain);
        runFrames(5);
        EXPECT_EQ(fountain.particleCount(), 0) << name;
        fountain.start();
        runFrames(180);
        EXPECT_THAT(fountain.particleCount(), testing::AllOf(testing::Gt(limit * 0.7), testing::Le(limit)))
            << name;
        fountain.pause();
        runFrames(1);
        EXPECT_GT(fountain.particleCount(), 0) << name;
        runFrames(120);
        EXPECT_EQ(fountain.particleCount(), 0) << name;
    }
    EXPECT_EQ(services.playRandom.next(), untouched.next());
}

} // namespace
} // namespace tindravel
