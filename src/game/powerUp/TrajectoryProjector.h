// Shows, as a row of dots up to the first obstacle, the path on which the drag would send the bulb.
#pragma once

#include "game/powerUp/APUItem.h"

namespace tindravel {

class TrajectoryView;

class TrajectoryProjector : public APUItem {
public:
    explicit TrajectoryProjector(const SavedPowerUp& saved);

    void enableViewGraphics() override;
    void disableViewGraphics() override;

private:
    void rotateTouchOnHero() override;
    void onRetire() override;

    TrajectoryView& _view;
};

} // namespace tindravel
