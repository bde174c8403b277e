// The base of the spider, the caterpillar and the blowfish: a kinematic body that ends the level when the
// bulb touches it, and that a fire ball or a gear kills. A monster is made by its `MonsterZone`, from the
// zone's parameters. Contacts only set its state; its next update acts on that.
#pragma once

#include "framework/PhysicsObject.h"

#include <string_view>

namespace tindravel {

class MonsterView;

/// The name by which monsters and the boss know the fire ball's body.
inline constexpr std::string_view FIRE_BALL_BODY = "FireBallBody";

enum class StatoMonster {
    STATO_IDLE = 0,
    STATO_MOVE = 1,
    STATO_KILLED = 2, ///< It explodes in its next update.
    STATO_PARALIZE = 3,
    STATO_KILL_HERO = 4,
    STATO_SHOOT = 5,
    STATO_INFLATED = 8,
    STATO_GONE = 100,
};

class AMonster : public PhysicsObject {
public:
    using enum StatoMonster;

    StatoMonster statoMonster() const { return _statoMonster; }
    /// Does nothing to a killed monster.
    void setStatoMonster(StatoMonster state);
    bool isKilled() const { return _statoMonster == STATO_KILLED || _statoMonster == STATO_GONE; }

    /// The bulb has entered or left the monster's zone.
    virtual void heroInZoneHandler(bool /*heroInZone*/) {}

    void update(double timeDelta) final;
    void onContactBegin(Contact& contact) final;
    void pauseAnimation() override;
    void restartAnimation() override;

protected:
    /// `place` is in layout units.
    explicit AMonster(Vec2 place);

    /// Reads the monster's own size only: the place, size and flags in `params` are the zone's.
    void readParameters(const Params& params) override;
    void prepareBody() override;

    virtual MonsterView& localView() const = 0;
    /// One update of a living monster, in whatever state.
    virtual void act() = 0;
    virtual void touchBulb();
    /// The monster bursts and its body leaves the world.
    virtual void die();

    const double scaleFactor;

private:
    void paralize();

    StatoMonster _statoMonster = STATO_IDLE;
};

} // namespace tindravel
