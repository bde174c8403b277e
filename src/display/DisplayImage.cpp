/*
 * Bounds come from the texture's full width and height, while drawing uses its drawn rectangle; a
 * texture without width has no extent.
 */
#include "display/DisplayImage.h"

#include "display/DrawList.h"

namespace tindravel {

std::optional<Rect> DisplayImage::extent(const Matrix& matrix) const {
    if (_texture.width() <= 0)
        return std::nullopt;
    return enclosing(matrix.cornersOf({0, 0, _texture.width(), _texture.height()}));
}

void DisplayImage::draw(DrawList& list, const DrawState& state) const {
    list.addTexture(state, _texture, _texture.drawnRect());
}

} // namespace tindravel
