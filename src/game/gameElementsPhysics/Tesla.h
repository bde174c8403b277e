// The boss. Three times he teleports to a side of the arena and fires three bolts at the catapult points;
// then he charges at the bottom, and only then may the bulb strike him. A fire ball hurts him at any time.
// He has three lives. His clock counts updates, and stands still while `TeslaView` plays an animation.
#pragma once

#include "framework/PhysicsObject.h"

#include <array>

namespace tindravel {

class Level_14_Chap_7;
class MyTeleporter;
class TeslaProjectile;
class TeslaView;

enum class StatoTesla {
    STATO_IDLE = 0,
    STATO_TELEPORT_OUT = 1, ///< About to vanish; the charge is spent in this state too.
    STATO_TELEPORT_IN = 2,
    STATO_SHOOT = 3,
    STATO_CHARGING = 4, ///< About to charge.
    STATO_KILLED = 7,
    STATO_DAMAGED = 8, ///< Struck by the bulb.
    STATO_DAMAGED_FIREBALL = 9,
};

enum class TeslaPlace { Top, Left, Right, Bottom };

class Tesla : public PhysicsObject {
public:
    using enum StatoTesla;

    Tesla();
    ~Tesla() override;

    bool firstProjectilesBurst = true; ///< The next volley takes the first half of his bolts.

    StatoTesla stato() const { return _stato; }
    TeslaPlace place() const { return _place; }
    int lives() const { return _lives; }
    /// His shield is down, and the bulb may strike him.
    bool isCharging() const { return _isCharging; }

    void update(double timeDelta) override;
    void onContactBegin(Contact& contact) override;
    void pauseTimer() override;
    void resumeTimer() override;

    // For his view.
    void pausePhaseTimer() { _pausedTimer = true; }
    void unpausePhaseTimer() { _pausedTimer = false; }
    /// Moves him to his next place.
    void teleport();
    void endVolley();
    void teleportBulbToSafe();
    /// He tumbles away, and the level is won.
    void endLevel();

protected:
    void readParameters(const Params& params) override;
    void initialize() override;
    void prepareBody() override;
    void onAdded() override;

private:
    static constexpr int BOLTS_PER_VOLLEY = 3;
    static constexpr int VOLLEYS_PER_CHARGE = 3;

    void handleTimer();
    void runPhaseStep();
    void enter(StatoTesla state, int waitMs);
    bool stillShootingSession() const { return _shootingSessions < VOLLEYS_PER_CHARGE; }
    void shoot();
    void displayProjectiles();
    void charge();
    void teleportCoils();
    void takeStrike();
    void takeFireBall();
    /// Starts his death if no life is left.
    bool dies();

    Level_14_Chap_7* _level = nullptr;
    TeslaView* _localView = nullptr;
    Owned<MyTeleporter> _myTeleport;
    std::array<TeslaProjectile*, 2 * BOLTS_PER_VOLLEY> _projectiles{};

    StatoTesla _stato = STATO_IDLE;
    TeslaPlace _place = TeslaPlace::Top;
    bool _fighting = false;
    bool _pausedTimer = false;
    int _curMs = 0;
    int _phaseChangeMs = 0;
    int _shootingSessions = 0; ///< Volleys since the last charge.
    int _lives = 3;
    bool _isCharging = false;
    Vec2 _bulbLinVec; ///< The bulb's velocity at his last strike.
};

} // namespace tindravel
