// The blowfish swims to and fro in his zone and blows himself up when the bulb comes near. His touch costs
// a shield and throws the bulb back. `widthMonster` is his radius.
#pragma once

#include "game/gameElementsGraphics/MonsterView.h"
#include "game/gameElementsPhysics/AMonster.h"

namespace tindravel {

class MonsterZone;

class BlowFishMonster : public AMonster {
public:
    BlowFishMonster(Vec2 place, const MonsterZone& zone) : AMonster(place), _monsterZone(zone) {}

    double idleMS = 1000; ///< How long he stays inflated.

protected:
    void readParameters(const Params& params) override;
    void initialize() override;

    MonsterView& localView() const override { return *_localView; }
    void act() override;
    void touchBulb() override;

private:
    void moveHandler();
    void move();
    void setInflated(bool inflated);

    const MonsterZone& _monsterZone;
    BlowFishView* _localView = nullptr;
    Vec2 _vectVel{1, 0.5};    ///< Metres per second, at every scale factor.
    double _safeDistance = 0; ///< Pixels from his centre to the bulb's, within which he inflates.
    bool _inflated = false;
    int _curIdleFrames = 0;
};

} // namespace tindravel
