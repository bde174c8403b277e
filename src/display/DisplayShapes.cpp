/*
 * Draws plain boxes and discs as polygons without a texture, both measured by the same box.
 */
#include "display/DisplayShapes.h"

#include "display/DrawList.h"

namespace tindravel {

DisplayQuad::DisplayQuad(double width, double height, Color fill) : _box{0, 0, width, height} {
    color = fill;
}

std::optional<Rect> DisplayQuad::extent(const Matrix& matrix) const {
    return enclosing(matrix.cornersOf(_box));
}

void DisplayQuad::draw(DrawList& list, const DrawState& state) const {
    list.addPolygon(state, Matrix().cornersOf(_box));
}

void DisplayDisc::draw(DrawList& list, const DrawState& state) const {
    constexpr int SIDES = 48;
    std::array<Vec2, SIDES> rim;
    // The box is square, so half its width is the radius. The points lie 7.5 degrees apart, and
    // the first is not repeated at the end.
    for (int side = 0; side < SIDES; ++side)
        rim[side] = _box.centre() + Vec2::polar(_box.width / 2, 2 * PI * side / SIDES);
    list.addPolygon(state, rim);
}

} // namespace tindravel
