/*
 * Drives a BulletTime by hand, one update at a time, and checks when its events come and what it
 * does to the world's time step. Listeners add a word for each event to _heard; run makes the
 * updates and takes that text out, so each call reports only its own events.
 */
#include "game/levels/BulletTime.h"
#include "framework/PhysicsWorld.h"
#include "game/Constants.h"
#include "support/LevelPlayTest.h"

namespace tindravel {
namespace {

/// A controller that the level does not listen to.
class BulletTimeTest : public LevelPlayTest {
protected:
    BulletTimeTest() {
        openWith({300, 300});
        // Built only now, once a level is running, which is why the member is optional.
        hold.emplace();
        for (const auto& [event, word] : {std::pair{Constants::ON_START_BULLET_TIME, "start"},
                                          {Constants::ON_BULLET_TIME_STEP_REACHED, "step"},
                                          {Constants::ON_BULLET_TIME_ZOOM_PHASE_END, "zoom"},
                                          {Constants::ON_END_BULLET_TIME, "end"},
                                          {Constants::ON_BULLET_TIME_UPDATE, "."}})
            hold->addEventListener(event, *hold, [this, word = word] { _heard += word; });
    }

    /// The events since the last call, up to the last of these updates; each update's own event is a point.
    std::string run(int updates) {
        for (int i = 0; i < updates; ++i)
            hold->update();
        return std::exchange(_heard, "");
    }

    std::optional<BulletTime> hold;

private:
    std::string _heard;
};

TEST_F(BulletTimeTest, SendsEachEventInItsUpdate) {
    EXPECT_EQ(run(3), "");
    // The hold lasts 4 updates, so its end comes in the fifth, and updates stop after the sixth.
    // The zoom event comes one update after its number: 2 gives the third and 5 the sixth, while 6
    // would need a seventh and is not sent.
    const std::pair<int, const char*> rows[] = {
        {2, "start.step.zoom..end.."},
        {5, "start.step...end.zoom."},
        {6, "start.step...end.."},
    };
    for (const auto& [zoomPhase, events] : rows) {
        hold->startBulletTime(4, zoomPhase);
        EXPECT_EQ(run(10), events);
        EXPECT_FALSE(hold->bulletTimeOn());
    }
}

TEST_F(BulletTimeTest, StartsAfreshOverARunningOneAndIsDeletedInSilence) {
    hold->startBulletTime(4, 1);
    run(3);
    hold->startBulletTime(4, 1);
    // The three earlier updates are forgotten: two new ones out of 4 make 50 per cent.
    EXPECT_EQ(run(2), "start.stepzoom.");
    EXPECT_EQ(hold->getPercAdvancement(), 50);
    hold->deleteBulletTime();
    EXPECT_EQ(run(10), "");
}

TEST_F(BulletTimeTest, KeepsTheWorldAtItsNormalStepOnlyWhileItRuns) {
    double& step = runningLevel().getPhysicsWorld().worldTimeStep;
    hold->startBulletTime();
    // Spoiled by hand, so that an update which sets the step can be told from one that leaves it
    // alone.
    step = 0.0001;
    run(1);
    EXPECT_EQ(step, Constants::PHYSICS_STEP);
    hold->deleteBulletTime();
    step = 0.0001;
    run(1);
    EXPECT_EQ(step, 0.0001);
}

} // namespace
} // namespace tindravel
