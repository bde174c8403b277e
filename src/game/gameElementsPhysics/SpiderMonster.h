// The spider and the hold of his web. A bulb in the web is weightless, slows down along the line on which
// he came in, and is chased. He is lost when the spider reaches him, or after four seconds of play.
#pragma once

#include "game/gameElementsGraphics/MonsterView.h"
#include "game/gameElementsPhysics/AMonster.h"
#include "physics/AccelerationField.h"

namespace tindravel {

class MonsterZone;

class SpiderMonster : public AMonster {
public:
    SpiderMonster(Vec2 place, MonsterZone& web);

    double speedMonster = 0;    ///< Metres per second at scale factor 1.
    double coeffAttrito = 0.93; ///< The share of his speed that the bulb keeps in each frame in the web.

    void heroInZoneHandler(bool heroInZone) override;
    void pauseTimer() override;

protected:
    void readParameters(const Params& params) override;
    void initialize() override;
    void onAdded() override;
    void onRetire() override;

    MonsterView& localView() const override { return *_localView; }
    void act() override;
    void die() override;

private:
    void holdHero();
    void releaseHero();
    void slowHero();
    void closeTrap();
    void moveHandler();
    void move(Vec2 target, double speed);
    bool isAtHome() const;

    MonsterZone& _monsterZone;
    SpiderView* _localView = nullptr;
    Vec2 _startPosition; ///< His home, in pixels.
    bool _heroInsideZone = false;
    Vec2 _velIngressoHero; ///< The bulb's velocity as he came in.
    AccelerationField _accContoller;
    int _trapFramesLeft = 0;
};

} // namespace tindravel
