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

/// As many rows as fit in about a quarter of a mebibyte, at least one.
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
    /// A sheet compressed in bands is inflated on several threads, which call `take` at once, each going
    /// down its own band.
    AnyThreadAnyOrder,
};

/// A picture's bytes: held by the caller, or read from its file a piece at a time, from any thread. A sheet
/// in bands is decoded from a file with no more of it at hand than the bands under way.
class PictureBytes {
public:
    /// They must outlive this.
    PictureBytes(std::string_view bytes) : _bytes(bytes) {}
    PictureBytes(const std::string& bytes) : _bytes(bytes) {}
    PictureBytes(std::string&&) = delete;
    /// Throws FatalError naming the file when it cannot be read.
    static PictureBytes ofFile(const std::string& path);

    std::size_t size() const { return _size; }
    /// At most `count` bytes from `at`; `buffer` holds them where they must be read. Throws FatalError
    /// naming the file when they cannot be.
    std::string_view read(std::size_t at, std::size_t count, std::string& buffer) const;

private:
    PictureBytes() = default;

    std::string_view _bytes;
    std::string _path; ///< Of the file, if that is where they are.
    std::size_t _size = _bytes.size();
};

/// Hands each strip that reaches into `rows` to `take`, which must copy what it keeps; the rows beyond
/// them are not decoded, nor, of a sheet in bands, the bands above them. Throws FatalError naming `path`
/// when the bytes are no picture or are cut short, possibly after some strips; lets what `take` throws
/// through.
void decodeInStrips(const std::string& path, const PictureBytes& bytes,
                    const std::function<void(const PictureStrip&)>& take,
                    StripOrder order = StripOrder::TopToBottom, RowSpan rows = {});

} // namespace tindravel
