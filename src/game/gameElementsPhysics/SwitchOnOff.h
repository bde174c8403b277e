// A switch: each time the bulb passes through it, the pieces that it names get `changeStateBySensor`.
// With `activeOnlyTime` it fires once and breaks.
#pragma once

#include "game/gameElementsPhysics/MySensor.h"

#include <vector>

namespace tindravel {

class SwitchView;

class SwitchOnOff : public MySensor {
public:
    std::vector<std::string> targetSwitch; ///< Names of physics objects, in the order in which they hear.

    /// True until a one-shot switch has fired.
    bool getActive() const { return _active; }
    SwitchView& graphics() const { return *_graphics; }

    void onContactBegin(Contact& contact) override;

protected:
    void readParameters(const Params& params) override;
    void initialize() override;

private:
    SwitchView* _graphics = nullptr;
};

} // namespace tindravel
