// A sensor that holds one monster and tells it when the bulb comes and goes. A spider's zone is his web: a
// hexagon of a fixed size, whose picture takes the piece's width. The monster reads its own settings from
// the zone's parameters.
#pragma once

#include "game/gameElementsPhysics/MySensor.h"

namespace tindravel {

class AMonster;
class DisplayImage;

class MonsterZone : public MySensor {
public:
    std::string chooseMonster = "spider"; ///< Or "caterpillar", or "blowfish".
    double coordX_Monster = 0;            ///< The monster's place from the zone's centre, in layout units.
    double coordY_Monster = 0;

    /// Shows the web torn.
    void changeViewRagnatela();

    void onContactBegin(Contact& contact) override;
    void onContactEnd(Contact& contact) override;

protected:
    void readParameters(const Params& params) override;
    void initialize() override;
    void buildShape() override;
    void prepareFixture() override;

private:
    Owned<AMonster> createMonster();
    Vec2 positioningMonster() const;
    void showWeb();

    Params _monsterSettings;
    AMonster* _monster = nullptr;
    DisplayImage* _ragnatelaImage = nullptr;
};

} // namespace tindravel
