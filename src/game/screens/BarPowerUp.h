// A row of the four power-ups, from which the player picks the one to take into a level; the pick is
// GameData::INDEX_CURRENT_POWERUP. It is laid out in pixels of the asset set, and scaled by its screen.
// The HUD's bar derives from it, moves the buttons, and has its own rule of choice.
#pragma once

#include <vector>

#include "ui/TouchButton.h"

namespace tindravel {

class BarPowerUp : public DisplaySprite {
public:
    BarPowerUp();

    /// Gives the power-ups that have become available their pictures.
    void updateAvailableBarPU(bool clearCollectable = false);
    /// Marks this index as the choice; -1 marks none.
    void updateGraphicsBarPU(int indexPowerUp);

protected:
    static bool isAvailable(int indexPowerUp);
    /// A touch that began on one of the buttons has ended.
    virtual void selectPowerUp(int indexPowerUp);

    /// Its origin is the middle of the first button.
    DisplaySprite _containerMenu;
    /// By power-up index, which is also their label; pivoted on their middles.
    std::vector<TouchButton*> _vectorButton;
};

} // namespace tindravel
