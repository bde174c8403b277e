// Tints, ways of blending, and the one colour filter.
#pragma once

#include <cstdint>
#include <span>

namespace tindravel {

/// 0xRRGGBB. The top byte is ignored, so 0xFFRRGGBB is the same colour.
using Color = std::uint32_t;

inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

/// Factors from 0 to 1 by which a picture's channels are multiplied.
struct Tint {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    static Tint of(Color color, double alpha = 1) {
        const auto channel = [color](int shift) { return static_cast<float>(color >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), static_cast<float>(alpha)};
    }
    Tint operator*(const Tint& other) const {
        return {red * other.red, green * other.green, blue * other.blue, alpha * other.alpha};
    }
};

enum class BlendMode {
    Normal,
    Add,
    None, ///< For opaque pictures; they are blended normally while they are faded.
};

/// Both run from -1 to 1, and 0 changes nothing. A saturation of -1 is grey. Brightness is the
/// share of the way to black or to white, so that shading survives it.
struct ColorAdjustFilter {
    double brightness = 0;
    double saturation = 0;

    bool isNeutral() const { return brightness == 0 && saturation == 0; }
    /// Filters pixels of four bytes (red, green, blue, straight alpha) in place.
    void apply(std::span<std::uint8_t> pixels) const;
    bool operator==(const ColorAdjustFilter&) const = default;
};

} // namespace tindravel
