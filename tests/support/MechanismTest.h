// A fixture for tests of one piece at a time: the bulb is launched at it through a weightless world.
// Places are layout units, and speeds layout units per simulated second.
#pragma once

#include <algorithm>

#include "framework/PhysicsWorld.h"
#include "game/Constants.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/Placement.h"
#include "game/utility/HandleScale.h"
#include "support/LevelPlayTest.h"

namespace tindravel {

/// The piece's line, turned clockwise by these degrees.
inline std::string turned(std::string piece, double degrees) {
    return piece.insert(piece.find('>'), " rotation='" + std::to_string(degrees) + "'");
}

inline testing::AssertionResult isNear(Vec2 found, Vec2 expected, double tolerance = 0.05) {
    return testing::AssertionResult(distance(found, expected) <= tolerance)
           << found.x << ", " << found.y << " against " << expected.x << ", " << expected.y;
}

class MechanismTest : public LevelPlayTest {
protected:
    static constexpr Vec2 START{200, 200};
    static constexpr int DRY_LEVEL = 44;   ///< Its sheet has every mechanism but the paddle.
    static constexpr int WATER_LEVEL = 59; ///< Its sheet has the paddle.

    ALevel& openWeightless(const std::string& pieces, int number = DRY_LEVEL) {
        ALevel& level = openWith(START, pieces, {-500, -500}, number);
        level.getPhysicsWorld().worldGravity = {};
        return level;
    }

    template <class T>
    static T& named(std::string_view name) {
        return *runningLevel().objectByName<T>(name);
    }

    static Vec2 placeOf(std::string_view name) {
        return (named<SceneObject>(name).position() - toPlayField({})) / HandleScale::SCALE_FACTOR;
    }

    static Vec2 velocityOf(std::string_view name) {
        return named<PhysicsObject>(name).body().linearVelocity() * PIXELS_PER_METRE /
               HandleScale::SCALE_FACTOR;
    }

    /// Puts the flying bulb on a new course.
    static void sendBulb(Vec2 from, Vec2 velocity) {
        Bulb& bulb = runningLevel().getHero();
        bulb.setPosition(toPlayField(from));
        bulb.body().setLinearVelocity(velocity * HandleScale::SCALE_FACTOR / PIXELS_PER_METRE);
    }

    /// Runs to the end of the frame in which that sound starts, and returns how many frames that took.
    /// Nothing if it has not started after `maxFrames`.
    std::optional<int> framesUntilSound(std::string_view key, int maxFrames = 60) {
        game().takeStartedSounds();
        for (int frames = 1; frames <= maxFrames; ++frames) {
            game().runFrames();
            if (std::ranges::count(game().takeStartedSounds(), key) > 0)
                return frames;
        }
        return std::nullopt;
    }
};

/// Its parameter is the scale factor.
class MechanismAtEachScale : public MechanismTest, public testing::WithParamInterface<int> {
protected:
    MechanismAtEachScale() {
        constexpr ScreenSize screens[] = {{480, 320}, {1024, 768}, {1280, 720}};
        options.screen = screens[GetParam() - 1];
    }
};

} // namespace tindravel
