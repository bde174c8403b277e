// Shapes of one plain colour, the node's `color`. Like a picture, each has its origin at the top
// left of its box, and the whole box takes touches.
#pragma once

#include "display/DisplayNode.h"

namespace tindravel {

class DisplayQuad : public DisplayNode {
public:
    DisplayQuad(double width, double height, Color fill = WHITE);

    std::optional<Rect> extent(const Matrix& matrix) const override;

protected:
    void draw(DrawList& list, const DrawState& state) const override;

    Rect _box;
};

class DisplayDisc : public DisplayQuad {
public:
    explicit DisplayDisc(double radius, Color fill = WHITE) : DisplayQuad(2 * radius, 2 * radius, fill) {}

protected:
    void draw(DrawList& list, const DrawState& state) const override;
};

} // namespace tindravel
