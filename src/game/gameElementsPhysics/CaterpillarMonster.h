// The caterpillar stays where he is put and lobs bombs: he waits, winds up, throws, and waits again.
#pragma once

#include "game/gameElementsGraphics/MonsterView.h"
#include "game/gameElementsPhysics/AMonster.h"
#include "runtime/PauseTimer.h"

namespace tindravel {

class CaterpillarMonster : public AMonster {
public:
    explicit CaterpillarMonster(Vec2 place);

    double fireRate = 3500; ///< Milliseconds from a throw to the next wind-up.
    bool openFire = true;
    bool flipCaterpillar = true; ///< He faces left. The angle of a throw takes no account of it.
    double missileRadius = 10;   ///< Pixels, at every scale factor.
    std::string missileView = "bBomb";
    /// Metres per second at scale factor 1. Throws start at the maximum, and exceed it by up to the
    /// difference of the two.
    double missileMinSpeed = 2.5;
    double missileMaxSpeed = 7;
    double missileMinAngle = -90; ///< Degrees, clockwise from the right.
    double missileMaxAngle = 0;
    double missileFuseDuration = 5000; ///< Milliseconds.

    void pauseTimer() override;
    void resumeTimer() override;

protected:
    void readParameters(const Params& params) override;
    void initialize() override;

    MonsterView& localView() const override { return *_localView; }
    void act() override;

private:
    void fireBomb();
    void throwBomb();

    CaterpillarView* _localView = nullptr;
    PauseTimer _timeOutFire; ///< The wind-up.
    int _fireRateFR = 0;     ///< `fireRate` in frames.
    int _counterFire = 0;
    int _missileCount = 0;
    bool _fired = true;
    bool _held = false;
};

} // namespace tindravel
