// The fan of a wind zone, which shakes while it runs.
#pragma once

#include "game/gameElementsGraphics/MachineView.h"
#include "game/gameElementsGraphics/MySceneSprite.h"

namespace tindravel {

class LinearGravityView : public MySceneSprite {
public:
    /// Faces the way the wind blows, a unit vector along one of the axes.
    void setPositionGraphics(Vec2 direction);
    void emitterOnView(bool on) { _machine->setRunning(on); }
    void update(double timeDelta) override;

protected:
    void initialize() override;

private:
    MachineView* _machine = nullptr;
    Vec2 _shakeAxis;
    int _framesRunning = 0;
};

} // namespace tindravel
