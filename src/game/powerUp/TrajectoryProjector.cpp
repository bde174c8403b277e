/*
 * Draws the path that the bulb would take as a row of dots. Until the release, each update clears
 * the dots, steps a simulated flight from the bulb's place with the launch velocity and the
 * world's present gravity, and shows a dot every few steps. The row ends at the first obstacle, at
 * the view's last dot or after 168 steps.
 */
#include "game/powerUp/TrajectoryProjector.h"

#include "framework/PhysicsWorld.h"
#include "game/Constants.h"
#include "game/GameData.h"
#include "game/gameElementsPhysics/CatapultPoint.h"
#include "game/gameElementsPhysics/MonsterZone.h"
#include "game/gameElementsPhysics/MyCoin.h"
#include "game/gameElementsPhysics/ObloEnd.h"
#include "game/gameElementsPhysics/SensorPowerUp.h"
#include "game/gameElementsPhysics/SwitchOnOff.h"
#include "game/levels/ALevel.h"
#include "game/powerUp/Obstacles.h"
#include "game/powerUp/TrajectoryView.h"
#include "game/utility/HandleScale.h"

namespace tindravel {

namespace {

constexpr double STEP_SECONDS = Constants::NORMAL_PHYSICS_STEP;
constexpr int STEPS_AHEAD = 168;
constexpr double DOT_SPACING = 78; // Layout units, at the launch speed.

bool stopsDots(const PhysicsObject& object) {
    return !isAnyOf<CatapultPoint, MonsterZone, MyCoin, ObloEnd, SensorPowerUp, SwitchOnOff>(object);
}

/// Free flight, stepped as the world steps it. Metres and seconds.
struct Flight {
    // Gravity acts before the move and the drag after it; another order would shift the dots off
    // the path.
    void advance(int steps) {
        for (int step = 0; step < steps; ++step) {
            velocity += gravity * STEP_SECONDS;
            place += velocity * STEP_SECONDS;
            velocity *= 1 - drag;
        }
    }

    Vec2 place;
    Vec2 velocity;
    Vec2 gravity;
    double drag; ///< The share of the speed that each step takes.
};

} // namespace

TrajectoryProjector::TrajectoryProjector(const SavedPowerUp& saved)
    : APUItem(saved), _view(_level.addObject(make<TrajectoryView>("viewTrajectory"))) {}

void TrajectoryProjector::onRetire() {
    _level.removeObject(_view);
}

void TrajectoryProjector::enableViewGraphics() {
    _view.visible = true;
}

void TrajectoryProjector::disableViewGraphics() {
    _view.visible = false;
}

void TrajectoryProjector::rotateTouchOnHero() {
    // The last dots stand: once launched, the bulb himself would be their first obstacle.
    if (active())
        return;
    _view.hideDots();
    const double speed = _startingVelocity.length();
    // At a scale of 1 and a speed of 10, 7.8 rounds to 8 steps a dot, so 168 steps allow 21 dots.
    // A speed of zero, or one above 156, gives 0 and no dots.
    const double stepsPerDot = speed > 0 ? std::round(DOT_SPACING * HandleScale::SCALE_FACTOR / speed) : 0;
    if (stepsPerDot == 0)
        return;

    const bool underWater = GameData::CURRENT_CHAPTER == Constants::WATER_CHAPTER;
    Flight flight{.place = _heroP / PIXELS_PER_METRE,
                  .velocity = rotateVector(_startingVelocity, _angleLaunch),
                  .gravity = _level.getPhysicsWorld().worldGravity,
                  .drag = underWater ? Constants::COEFF_RALLENTAMENTO_WATER : 0};
    for (int dot = 0; dot < TrajectoryView::DOTS && (dot + 1) * stepsPerDot <= STEPS_AHEAD; ++dot) {
        const Vec2 from = flight.place;
        flight.advance(static_cast<int>(stepsPerDot));
        _view.showDot(dot, flight.place * PIXELS_PER_METRE);
        // Tested after the dot is shown, so the last one may lie on or behind the obstacle.
        if (isObstacleBetween(_level.getPhysicsWorld(), from, flight.place, stopsDots))
            break;
    }
}

} // namespace tindravel
