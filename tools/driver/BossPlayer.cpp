/*
 * Fights the boss by looking ahead instead of following a script. Whenever the bulb can be aimed,
 * fightBoss asks BossPlayer for a launch, carries it out and lets some frames pass. BossPlayer
 * tries a grid of angles and strengths: foresee() plays each one through on paper, and a rating
 * for strikes or for hops refuses it or gives it points. The forecasts read the live level, so
 * they hold only for the frame they are made in. BossPlayer keeps references into the level and
 * must not outlive it.
 */
#include "driver/BossPlayer.h"

#include <algorithm>

#include "driver/HeadlessGame.h"
#include "driver/LevelPlay.h"
#include "framework/PhysicsWorld.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/CatapultPoint.h"
#include "game/gameElementsPhysics/MyCoin.h"
#include "game/gameElementsPhysics/Tesla.h"
#include "game/gameElementsPhysics/TeslaProjectile.h"
#include "game/gravity/GravitalFocus.h"
#include "game/levels/Chap7/Level_14_Chap_7.h"
#include "game/utility/HandleScale.h"

namespace tindravel {
namespace {

// 36000 frames, ten minutes at 60 a second.
constexpr int LONGEST_FIGHT_FRAMES = 10 * 60 * 60;
constexpr int LONGEST_FLIGHT_FRAMES = 100; ///< The boss and his coils stay put for a little longer.
constexpr int REACTION_FRAMES = 12;
constexpr int BOLT_LIFE_FRAMES = 300;
constexpr int BOLT_LEEWAY = 5; ///< Layout units.
constexpr int SAFE_PLACE_CATAPULT = 2;
constexpr int ALL_COINS = 3;

/// A launch, and how the player expects it to go.
struct Flight {
    int degrees = 0;
    int strength = 0;
    int frames = 0;
    int coins = 0;
    // The raters go by this alone, as frames and coins are filled in for a failed flight too.
    const PhysicsObject* end = nullptr; ///< The boss or a catapult point; null if it goes wrong.
};

class BossPlayer {
public:
    // The bolts are gathered once, and meetsBolt() skips those that have no view at the time.
    // Without a boss, at(0) throws.
    explicit BossPlayer(Level_14_Chap_7& level)
        : _level(level), _bulb(level.getHero()), _boss(*level.objectsByType<Tesla>().at(0)),
          _bolts(level.objectsByType<TeslaProjectile>()) {}

    /// Nothing while it is better to stay.
    std::optional<Flight> chooseLaunch() {
        // While the boss charges only a strike is considered. If none is possible the bulb stays
        // where it is.
        if (_boss.isCharging())
            return bestFlight([this](const Flight& flight) { return rateStrike(flight); });

        // Each volley is looked at once, as soon as the bulb rests.
        const bool newVolley = _boss.stato() == Tesla::STATO_SHOOT && _boss.place() != _lastVolley;
        // A boss at the bottom also resets the memory, so a later volley from the same place as
        // before counts as new.
        if (newVolley || _boss.place() == TeslaPlace::Bottom)
            _lastVolley = _boss.place();
        // The first launch has to be made in any case. After that only a bolt on its way to the
        // bulb forces it to leave.
        const bool mustLeave = _level.firstLaunch() || isInLineOfFire(_bulb.position(), 0);
        if (!mustLeave && !newVolley)
            return std::nullopt;
        // Without danger a hop is worth its battery charge only if it brings a coin.
        return bestFlight([&](const Flight& flight) {
            return mustLeave || flight.coins > 0 ? rateHop(flight) : std::nullopt;
        });
    }

private:
    std::optional<Flight> bestFlight(const auto& rate) const {
        const std::vector<MyCoin*> coins = _level.objectsByType<MyCoin>();
        std::optional<Flight> best;
        std::optional<int> bestRating;
        // 3 strengths by 72 angles make 216 forecasts for each choice.
        for (int strength = 2; strength <= 4; ++strength) {
            for (int degrees = -175; degrees <= 180; degrees += 5) {
                const Flight flight = foresee(degrees, strength, coins);
                // An empty optional is less than any number, so a refused flight never wins and
                // the first accepted one always does. On a tie the earlier one stays, which is the
                // weaker launch.
                if (const std::optional<int> rating = rate(flight); rating > bestRating) {
                    best = flight;
                    bestRating = rating;
                }
            }
        }
        return best;
    }

    std::optional<int> rateStrike(const Flight& flight) const {
        // The last strike ends the level, so it waits for the coins: with one life left and 2
        // coins held, a flight must pick up the third on its way.
        const bool winsTooSoon = _boss.lives() == 1 && _level.nCollectable() + flight.coins < ALL_COINS;
        if (flight.end != &_boss || winsTooSoon)
            return std::nullopt;
        // A flight that ends well takes at most 100 frames, so a coin outweighs any delay: 1 coin
        // in 80 frames gives 920, none in 20 gives -20.
        return 1000 * flight.coins - flight.frames;
    }

    std::optional<int> rateHop(const Flight& flight) const {
        const auto* catapult = dynamic_cast<const CatapultPoint*>(flight.end);
        // The place must stay clear of bolts from the moment the bulb arrives, which is after the
        // drag and the flight.
        if (!catapult || isInLineOfFire(catapult->position(), DRAG_FRAMES + flight.frames))
            return std::nullopt;
        // After every strike but the last the bulb drops into this one.
        const int reserved = catapult == _level.catapult(SAFE_PLACE_CATAPULT) ? _boss.lives() - 1 : 0;
        // With 3 lives left, 2 charges of the safe place are held back, so a battery of 3 has 1 to
        // spare.
        const int spare = catapult->caricaBatteria - reserved;
        if (spare <= 0)
            return std::nullopt;
        // A spare charge is worth 100 frames: 1 coin, 2 spare charges and 40 frames give 1160.
        return 1000 * flight.coins + 100 * spare - flight.frames;
    }

    // The coins come by value: each forecast strikes them off its own list, so one is counted once
    // and the next forecast has them all again.
    Flight foresee(int degrees, int strength, std::vector<MyCoin*> coins) const {
        Flight flight{degrees, strength};
        const double step = _level.getTimeStep();
        Vec2 place = _bulb.position();
        Vec2 velocity = Vec2::polar(_level.aim().speedOf(strength), toRadians(degrees));
        const auto touches = [&](const PhysicsObject* disc) {
            const double radius = disc->body().fixtures().front().shape.radius * PIXELS_PER_METRE;
            // The body's radius is in metres, while places and the bulb's radius are in pixels.
            return distance(place, disc->position()) < radius + _bulb.radius;
        };

        // The bulb starts on top of this catapult, which must not count as a landing. Once the
        // bulb has cleared it, it may land there again.
        const CatapultPoint* leaving = catapultAt(place);
        while (++flight.frames <= LONGEST_FLIGHT_FRAMES) {
            // Velocity is in metres a second and place in pixels, hence the factor in the next
            // line. The new velocity is used for the move, so swapping the two lines would change
            // the forecast path.
            velocity += accelerationAt(place) * step;
            place += velocity * (step * PIXELS_PER_METRE);
            // Leaving the bounds, touching a coil or meeting a bolt ends the flight with `end`
            // still null, which both raters refuse.
            if (!_level.myBounds().contains(place) || touches(_level.teslaCoil(0)) ||
                touches(_level.teslaCoil(1)) || meetsBolt(place, DRAG_FRAMES + flight.frames))
                break;
            flight.coins += static_cast<int>(std::erase_if(coins, touches));
            const CatapultPoint* catapult = catapultAt(place);
            if (!catapult)
                leaving = nullptr;
            // The boss goes before a catapult touched in the same step. A catapult with an empty
            // battery does not end the flight.
            if (touchesBoss(place))
                flight.end = &_boss;
            else if (catapult != leaving && catapult->caricaBatteria > 0)
                flight.end = catapult;
            if (flight.end)
                break;
        }
        return flight;
    }

    Vec2 accelerationAt(Vec2 place) const {
        Vec2 acceleration = _level.getPhysicsWorld().worldGravity;
        // pullAt() takes metres. A coil that gives no pull at this place adds nothing.
        for (int index = 0; index < Level_14_Chap_7::COILS; ++index)
            acceleration += _level.teslaCoil(index)->pullAt(place / PIXELS_PER_METRE).value_or(Vec2{});
        return acceleration;
    }

    const CatapultPoint* catapultAt(Vec2 place) const {
        for (int index = 0; index < Level_14_Chap_7::CATAPULTS; ++index)
            if (const CatapultPoint& catapult = *_level.catapult(index);
                distance(place, catapult.position()) < catapult.radius + _bulb.radius)
                return &catapult;
        return nullptr;
    }

    bool touchesBoss(Vec2 place) const {
        // The gap to the boss's rectangle is zero along an axis where the place lies within it.
        // With a width of 100, a place 70 to the side of his centre is 20 away.
        const Vec2 gap{std::max(0.0, std::abs(place.x - _boss.x()) - _boss.width / 2),
                       std::max(0.0, std::abs(place.y - _boss.y()) - _boss.height / 2)};
        return gap.length() < _bulb.radius;
    }

    /// Whether a bolt will be at that place so many frames from now.
    bool meetsBolt(Vec2 place, int frames) const {
        return std::ranges::any_of(_bolts, [&](const TeslaProjectile* bolt) {
            // Takes the bolt to fly straight on at its present speed, so the answer is good only
            // for the velocities of this moment.
            const Vec2 ahead =
                bolt->body().linearVelocity() * (frames * _level.getTimeStep() * PIXELS_PER_METRE);
            const double reach = bolt->radius + _bulb.radius + BOLT_LEEWAY * HandleScale::SCALE_FACTOR;
            return bolt->view() && distance(place, bolt->position() + ahead) < reach;
        });
    }

    bool isInLineOfFire(Vec2 place, int fromFrame) const {
        // Looks at each frame up to the assumed life of a bolt. From a later frame on, nothing is
        // in the way.
        for (int frame = fromFrame; frame < BOLT_LIFE_FRAMES; ++frame)
            if (meetsBolt(place, frame))
                return true;
        return false;
    }

    Level_14_Chap_7& _level;
    const Bulb& _bulb;
    const Tesla& _boss;
    std::vector<TeslaProjectile*> _bolts;
    // Starts at the bottom, so the first volley from anywhere else is new.
    TeslaPlace _lastVolley = TeslaPlace::Bottom;
};

} // namespace

bool fightBoss(HeadlessGame& game) {
    // With no level built the cast gives null too, so both cases end in the same error.
    auto* level = dynamic_cast<Level_14_Chap_7*>(builtLevel());
    if (!level)
        throw DriverError("the boss level is not open");
    BossPlayer player(*level);
    // Keeps a fight that neither side wins from going on for ever. It then returns false, as for a
    // defeat.
    const int lastFrame = game.frame() + LONGEST_FIGHT_FRAMES;
    while (!level->shownEnd() && game.frame() < lastFrame) {
        try {
            if (const auto flight = level->isReadyToAim() ? player.chooseLaunch() : std::nullopt)
                launchBulb(game, flight->degrees, flight->strength);
        } catch (const DriverError&) {
            // A bolt may get the bulb in the middle of a drag.
            if (!level->isLost())
                throw;
        }
        // When no launch is made, this alone moves the game on. Without it the loop would ask the
        // same question of the same frame for ever.
        game.runFrames(REACTION_FRAMES);
    }
    return level->shownEnd() == STATO_WINNER;
}

} // namespace tindravel
