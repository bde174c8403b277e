// The reach of a coil: a flickering ring, and a blue disc that shrinks from it towards the coil again and
// again. It is centred on its origin.
#pragma once

#include "display/DisplaySprite.h"

namespace tindravel {

class OrbitView : public DisplaySprite {
public:
    /// In pixels.
    explicit OrbitView(double radius);

    /// One frame.
    void pulse();

private:
    DisplayNode& _disc;
    DisplayNode& _ring;
    double _fade;
    int _frame = 0;
};

} // namespace tindravel
