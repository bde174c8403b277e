/*
 * Makes a texture that covers a full page with nothing trimmed, and passes filter preparation on
 * to the page, if any.
 */
#include "display/Texture.h"

namespace tindravel {

Texture Texture::whole(TexturePage& page, std::string name) {
    const Vec2 size{static_cast<double>(page.width), static_cast<double>(page.height)};
    return {std::move(name), &page, {0, 0, size.x, size.y}, {}, size};
}

void Texture::prepareFilter(const ColorAdjustFilter& filter) const {
    if (page)
        page->prepareFilter(filter);
}

} // namespace tindravel
