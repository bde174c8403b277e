// The base of the game's static sensors: a circle if it has a radius, else a box. Its place and sizes are
// layout units until it is added to the level, and pixels from then on.
#pragma once

#include "framework/SensorObject.h"

namespace tindravel {

class MySensor : public SensorObject {
public:
    MySensor();

protected:
    void prepareBody() override;
    /// In the category `Items`, which the boss's bolts pass without a contact.
    void prepareFixture() override;

    const int scaleFactor;
};

} // namespace tindravel
