// A coil's picture, running or still.
#pragma once

#include "game/gameElementsGraphics/MachineView.h"
#include "game/gameElementsGraphics/MySceneSprite.h"

namespace tindravel {

class RadialGravityView : public MySceneSprite {
public:
    void changeGraphics(bool on) { _machine->setRunning(on); }
    /// Holds the pictures, and scales about the coil's centre.
    DisplaySprite& container() const { return *_machine; }

protected:
    void initialize() override;

private:
    MachineView* _machine = nullptr;
};

} // namespace tindravel
