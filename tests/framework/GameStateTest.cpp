/*
 * Tests the objects of a game state together with their bodies, views and contacts. A test adds
 * objects from parameter lists, lets play() run a number of frames, and then looks at positions,
 * pictures or lists. The later tests cover the parts a view is built from: clips, animation sets,
 * particle emitters and the outlines drawn for debugging. Bodies are measured in metres, at 30
 * pixels to the metre, while positions and views are in pixels.
 */
#include "TestState.h"

#include <gmock/gmock.h>

#include "display/AtlasSheet.h"
#include "display/DisplayShapes.h"
#include "display/DrawList.h"
#include "framework/AnimationSet.h"
#include "framework/ObjectEmitter.h"
#include "framework/SensorObject.h"
#include "runtime/Diagnostics.h"

#include <algorithm>
#include <array>

namespace tindravel {
namespace {

using GameStateTest = TestState;

// Keeps what it could see at each stage of its creation, so that a test can tell in which order
// the stages ran.
struct Probe : PhysicsObject {
    double size = 1;
    std::vector<std::string> targets;
    Vec2 seenInInitialize;
    int updates = 0;

    void readParameters(const Params& params) override {
        PhysicsObject::readParameters(params);
        params.read("size", size);
        params.read("targets", targets);
    }
    // Stores one value read by the base class and one read here, which shows that both sets of
    // parameters are in place by now.
    void initialize() override { seenInInitialize = {x(), size}; }
    void prepareBody() override {
        // Doubling comes before the base class builds the body, so the body must start from the
        // changed position and not from the parameter.
        setPosition(position() * 2);
        PhysicsObject::prepareBody();
    }
    void update(double) override { ++updates; }
};

TEST_F(GameStateTest, ParametersComeBeforeInitializeAndTheBodyAfterIt) {
    // Numbers may come as numbers or as text, and a parameter that nobody reads is ignored.
    Probe& probe = add<Probe>("probe", {{"x", 150},
                                        {"y", 75},
                                        {"radius", 10},
                                        {"size", "2.5"},
                                        {"targets", "a, b c,"},
                                        {"unheardOf", true}});
    EXPECT_EQ(probe.seenInInitialize, (Vec2{150, 2.5}));
    // The list is cut at commas and trimmed around each entry; the space inside "b c" stays, and
    // the empty entry after the last comma is dropped.
    EXPECT_EQ(probe.targets, (std::vector<std::string>{"a", "b c"}));
    EXPECT_EQ(probe.position(), (Vec2{300, 150}));
    // (300, 150) pixels divided by 30.
    EXPECT_EQ(probe.body().position(), (Vec2{10, 5}));
    // A radius of 10 pixels is a third of a metre, so the area is PI / 9, and the mass equals it
    // at density 1.
    EXPECT_NEAR(probe.body().mass(), PI / 9, 1e-6);

    // None of these is turned into a default: text that is no number, a flag where a number
    // belongs, an unknown word for a flag, and half an anchor name.
    for (const Params& bad : {Params{{"size", "big"}}, Params{{"size", true}}, Params{{"touchable", "si"}},
                              Params{{"viewAnchor", "left"}}})
        EXPECT_THROW(make<Probe>("probe", bad), FatalError);
}

TEST_F(GameStateTest, OnlyALayoutsRecordIsHeldToTheRangesOfItsReaders) {
    Params far{{"x", 9000}};
    EXPECT_EQ(make<Probe>("probe", far)->x(), 9000) << "a list written in code is trusted";
    // Only marks the list; the error comes when an object reads a value out of range. The same
    // 9000 went through just above.
    far.holdToRanges();
    EXPECT_THAT([&far] { make<Probe>("probe", far); },
                testing::ThrowsMessage<FatalError>(testing::StrEq(R"("x" must be from -5000 to 5000)")));
    Params huge{{"size", 2e6}};
    huge.holdToRanges();
    EXPECT_THAT([&huge] { make<Probe>("probe", huge); }, testing::ThrowsMessage<FatalError>(testing::StrEq(
                                                             R"("size" must be from -1000000 to 1000000)")));
}

TEST_F(GameStateTest, KilledObjectsLeaveWithoutAnUpdateAndDestroyedOnesStayFindable) {
    Probe& killed = add<Probe>("killed", {{"updateEnabled", true}});
    Probe& destroyed = add<Probe>("destroyed", {{"updateEnabled", true}, {"x", 300}});
    Probe& idle = add<Probe>("idle", {{"x", 600}});
    // Gives the two enabled probes their one update each. The sum of 2 checked below therefore
    // means that the next update reached neither of them, and that the idle probe had none.
    play(1);
    killed.killPending = true;
    destroyed.destroy();
    state.update(0);

    EXPECT_EQ(killed.updates + destroyed.updates + idle.updates, 2);
    // The destroyed probe stays in the list although its body is already gone from the world, as
    // the last check shows.
    EXPECT_EQ(state.objectsByType<Probe>(), (std::vector{&destroyed, &idle}));
    // The parameter was 300, doubled in prepareBody().
    EXPECT_EQ(state.objectByName("destroyed")->x(), 600);
    // The name exists, but the object is not of the type asked for.
    EXPECT_EQ(state.objectByName<SensorObject>("idle"), nullptr);
    EXPECT_EQ(world.engineWorld.bodies(), std::vector{&idle.body()});
}

TEST_F(GameStateTest, AContactHookMayChangeABodyAndRemoveItsOwnObject) {
    PhysicsObject& ball = add<PhysicsObject>("ball", {{"radius", 10}});
    SensorObject& gate = add<SensorObject>("gate", {{"x", 100}});
    // Runs while the physics step is still reporting the contact. The type, position and activity
    // of the other body and the removal of the gate must all take hold from there without
    // upsetting the step.
    gate.onSensorBegin.add(gate, [&](Contact& contact) {
        PhysicsObject& other = otherContactObject(gate, contact);
        other.body().setType(BodyType::Static);
        other.setPosition({300, 600});
        other.body().setActive(false);
        state.removeObject(gate);
    });
    ball.body().setLinearVelocity({10, 0});
    play(30);
    // Once static and inactive, the ball stays exactly where the hook put it for the rest of the
    // 30 frames, whatever speed it had.
    EXPECT_EQ(ball.position(), (Vec2{300, 600}));
    EXPECT_EQ(state.objectByName("gate"), nullptr);
}

TEST_F(GameStateTest, ArtFollowsAnchorOffsetAndCamera) {
    const Vec2 target{640, 360};
    // The screen is 1280 by 720 and the bounds are 640 wide, hence 1280 / 640. An ease of 1 covers
    // the whole way in one tick.
    state.stateCamera.setUpCamera(target, {640, 360}, {320, 0, 640, 720}, {1, 1}); // Opens at zoom 2.
    // The offset of 5 becomes 10 on screen, so the anchor point is at x 650. The view of 40 by 20
    // shows as 80 by 40; centred, it starts at 650 - 40 and 360 - 20. The odd spelling shows that
    // case does not matter.
    const std::pair<const char*, Rect> cases[] = {{"center", {610, 340, 80, 40}},
                                                  {"TOPleft", {650, 360, 80, 40}}};
    for (const auto& [anchor, onScreen] : cases) {
        ArtObject& art =
            add<ArtObject>("art", {{"x", 640}, {"y", 360}, {"viewOffsetX", 5}, {"viewAnchor", anchor}});
        // A first view of another size is shown for a frame, so the anchor must be worked out
        // again when the second one replaces it.
        art.makeView<DisplayQuad>(2, 2);
        play(1);
        const DisplayNode& replacement = art.makeView<DisplayQuad>(40, 20);
        play(1);
        EXPECT_EQ(replacement.screenBounds(), onScreen) << anchor;
    }
}

TEST_F(GameStateTest, HigherGroupsAreOnTopWhateverTheOrderOfAdding) {
    // All squares lie on the same spot, so a hit test at (1, 1) tells which one is on top.
    const auto addSquare = [this](int group) -> ArtObject& {
        ArtObject& art = add<ArtObject>("art", {{"drawGroup", group}, {"touchable", true}});
        art.makeView<DisplayQuad>(20, 20);
        return art;
    };
    ArtObject& middle = addSquare(5);
    ArtObject& top = addSquare(10);
    ArtObject& bottom = addSquare(0);
    const auto topmost = [this] {
        // A changed group or touchable flag reaches the views with the next frame, so one has to
        // pass before the hit test.
        play(1);
        return root.hitTest({1, 1});
    };
    EXPECT_EQ(topmost(), top.view());
    top.touchable = false;
    EXPECT_EQ(topmost(), middle.view());
    // Group 7 now stands above the middle square's 5, and the one in group 10 no longer takes
    // touches.
    bottom.drawGroup = 7;
    EXPECT_EQ(topmost(), bottom.view());
}

TEST_F(GameStateTest, ContactsPlayAClipAsItsFlagsSay) {
    struct Case {
        Params flags;
        std::array<int, 3> frames; ///< At first; 2 frames after a contact; 2 frames after a much later one.
    };
    // In the second row the later contact is ignored and the clip rests on its last picture, 7. In
    // the third the clip starts by itself, the first contact does not restart it while it runs, so
    // 2 becomes 4, and the later contact starts it afresh. In the fourth the first contact sends
    // it back to picture 0, where it stays.
    const Case cases[] = {
        {{{"activeAnimContact", true}}, {0, 2, 2}},
        {{{"activeAnimContact", true}, {"activeOnlyTime", true}}, {0, 2, 7}},
        {{{"activeAnimContact", true}, {"playNow", true}}, {2, 4, 2}},
        {{{"activeAnimContact", true}, {"activeOnlyTime", true}, {"playNow", true}}, {2, 0, 0}},
        {{}, {0, 0, 0}},
    };
    const ViewMaker makeClip = [this] {
        // Eight pictures at 60 a second, so one frame of play moves the clip on by one picture.
        return makeOwned<FrameClip>(std::vector(8, picture("glint", 4, 4)), 60);
    };
    // Copied on purpose, since the table is const and the merge changes the flags.
    for (Case row : cases) {
        row.flags.merge({{"isAnimated", "si"}, {"view", makeClip}});
        SensorObject& glass = add<SensorObject>("glass", row.flags);
        std::array<int, 3> seen{};
        for (int& frame : seen) {
            play(2);
            frame = static_cast<FrameClip*>(glass.view())->currentFrame();
            // Only the second round waits 20 frames more, long enough for a clip of 8 pictures to
            // have run out before the next contact.
            play(&frame == &seen[1] ? 20 : 0);
            glass.handleAnimationOnContact();
        }
        EXPECT_EQ(seen, row.frames);
    }
}

TEST_F(GameStateTest, AnAnimationSetRunsOnlyTheShownClip) {
    AtlasDescription description;
    // The set collects its clips by the start of these names, which gives walk three pictures and
    // jump two.
    for (const char* name : {"walk1", "walk2", "walk3", "jump1", "jump2"})
        description.frames[name].name = name;
    AnimationSet set(AtlasSheet(picture("sheet", 8, 8), description), {"walk", "jump"}, "walk", 60, true);
    set.clipByName("jump").addEventListener(FrameClip::COMPLETE, set,
                                            [&] { set.switchAnimation("walk", true); });
    play(4);
    set.setAnimationRunning(false);
    play(1);
    // Four steps through three looping pictures end on index 1, and the step taken while stopped
    // adds nothing.
    EXPECT_EQ(set.shownClip().currentFrame(), 1);

    FrameClip& jump = set.switchAnimation("jump", false);
    play(1);
    // The shown clip is the set's only child, and the hidden one keeps the picture it had.
    EXPECT_EQ(set.children(), std::vector<DisplayNode*>{&jump});
    EXPECT_EQ(set.clipByName("walk").currentFrame(), 1);
    // The second step brings the two pictures of jump to their end, and the COMPLETE listener
    // switches back to walk from within that step.
    play(1);
    EXPECT_EQ(&set.shownClip(), &set.clipByName("walk"));
}

TEST_F(GameStateTest, AnEmittersParticlesDriftAndExpire) {
    ObjectEmitter& emitter =
        state.addObject(make<ObjectEmitter>("rain", {}, [] { return makeOwned<DisplayQuad>(0, 0); }));
    emitter.settings = {.intervalMs = 500,
                        .amount = 2,
                        .lifeSpanMs = 1900,
                        .area = {100, 0},
                        .minImpulse = {0, 60},
                        .maxImpulse = {0, 60},
                        .gravity = {},
                        .damping = {1, 2}};
    play(10 * 60 + 15);
    // After 10.25 seconds the youngest pair is 0.25 seconds old and the others 0.75, 1.25 and
    // 1.75. The next older pair, at 2.25, is past its 1.9 seconds, which leaves four pairs.
    EXPECT_EQ(emitter.particleCount(), 8u);
    const Rect spread = emitter.view()->localBounds();
    // The particles drift 30 units a second, so the youngest and oldest pairs mark the two ends.
    EXPECT_NEAR(spread.y, 0.25 * 30, 1);
    EXPECT_NEAR(spread.bottom(), 1.75 * 30, 1);
    // The places along x are scattered over an area 100 wide, so only a range can be expected.
    EXPECT_GT(spread.width, 30);
    EXPECT_LE(spread.width, 100);
}

TEST_F(GameStateTest, TheDebugViewOutlinesFixturesOnlyOnRequest) {
    add<SensorObject>("box", {{"x", 100}, {"y", 100}, {"width", 60}, {"height", 20}, {"rotation", 90}});
    DrawList list;
    root.drawFrame(list);
    EXPECT_TRUE(list.batches().empty());

    world.debugDraw = true;
    play(1);
    root.drawFrame(list);
    ASSERT_EQ(list.batches().size(), 1u);
    // Y grows downwards, so the lowest corner has the largest y. Turned by 90 degrees, the box
    // reaches half its width of 60 below its centre at 100.
    const Vertex lowest = std::ranges::max(list.vertices(list.batches()[0]), {}, &Vertex::y);
    EXPECT_NEAR(lowest.y, 130, 1.1);
}

} // namespace
} // namespace tindravel
