// A coin, which only the bulb can take. Its centre lies 15 units left of and above its layout point.
#pragma once

#include "game/gameElementsPhysics/MySensor.h"

namespace tindravel {

class CoinView;

class MyCoin : public MySensor {
public:
    void onContactBegin(Contact& contact) override;

protected:
    void initialize() override;
    void buildShape() override;

    virtual void createView();
    /// The bulb has touched it; it leaves the level by itself.
    virtual void collect();

private:
    CoinView* _coinView = nullptr;
};

} // namespace tindravel
