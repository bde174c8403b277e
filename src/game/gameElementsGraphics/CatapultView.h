// A catapult point's housing, its turning hub and ring, and a lamp for each charge.
#pragma once

#include "display/DisplayImage.h"
#include "game/gameElementsGraphics/MySceneSprite.h"
#include "runtime/IntervalTimer.h"

#include <array>

namespace tindravel {

class CatapultView : public MySceneSprite {
public:
    static constexpr int LAMPS = 4;

    /// `levelCarica` lamps are lit.
    explicit CatapultView(int levelCarica = LAMPS);

    /// Blinks the lamp of that index, if there is one, and leaves it off.
    void changeGraphics(int livelloCarica);
    /// Each tick is one change of a blinking lamp.
    IntervalTimer& timerLamp() { return _timerLamp; }
    DisplayNode& center() const { return *_center; }
    DisplayNode& ring() const { return *_ring; }

protected:
    void initialize() override;

private:
    void lightLamp(int index, bool lit);

    int _levelCarica;
    std::array<DisplayImage*, LAMPS> _lamps{};
    DisplayImage* _center = nullptr;
    DisplayImage* _ring = nullptr;
    IntervalTimer _timerLamp;
    int _blinkingLamp = 0;
    bool _blinkLit = true;
};

} // namespace tindravel
