/*
 * Filters pixels in place: it stretches each channel's distance from the pixel's grey, then scales
 * and lifts the result.
 */
#include "display/Color.h"

#include <algorithm>
#include <cmath>

namespace tindravel {

void ColorAdjustFilter::apply(std::span<std::uint8_t> pixels) const {
    const auto colourfulness = static_cast<float>(1 + saturation);
    // At a brightness of 0.5 half is kept and 127.5 added, so 0 becomes 128 and 255 stays 255.
    const auto kept = static_cast<float>(1 - std::abs(brightness));
    const auto lift = static_cast<float>(std::max(brightness, 0.0) * 255);
    for (std::size_t at = 0; at + 4 <= pixels.size(); at += 4) {
        const auto rgb = pixels.subspan(at, 3);
        const float grey = 0.299f * rgb[0] + 0.587f * rgb[1] + 0.114f * rgb[2];
        for (std::uint8_t& channel : rgb) {
            const float adjusted = (grey + (channel - grey) * colourfulness) * kept + lift;
            channel = static_cast<std::uint8_t>(std::clamp(adjusted + 0.5f, 0.f, 255.f));
        }
    }
}

} // namespace tindravel
