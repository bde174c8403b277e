// Decodes a PNG or JPEG file a strip of rows at a time, so that a picture on its way to the GPU is
// never held whole beside its texture. Pixels are four bytes: red, green, blue, straight alpha.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace tindravel {

/// As many rows as fit in 128 KiB, at least one.
int rowsInStrip(int width);

struct PictureStrip {
    int width = 0; ///< Of the whole picture.
    int height = 0;
    int firstRow = 0;
    int rows = 0;
    std::span<const std::uint8_t> pixels; ///< rows x width x 4, without padding.
};

/// Rows `first` up to but not including `end`.
struct RowSpan {
    int first = 0;
    int end = std::numeric_limits<int>::max();
};

enum class StripOrder {
    TopToBottom,
    /// The pieces of a large sheet are decoded on several threads, which call `take` at once, each going
    /// down its own piece.
    AnyThreadAnyOrder,
};

/// Hands each strip that reaches into `rows` to `take`, which must copy what it keeps; the rows beyond
/// them are not decoded, nor the pieces above them. Decodes `bytes` if the caller holds the file, else the
/// file at `path` and the pieces that follow it. Throws FatalError naming the file when it is missing, no
/// picture, damaged or cut short, possibly after some strips; lets what `take` throws through.
void decodeInStrips(const std::string& path, std::string_view bytes,
                    const std::function<void(const PictureStrip&)>& take,
                    StripOrder order = StripOrder::TopToBottom, RowSpan rows = {});

} // namespace tindravel
