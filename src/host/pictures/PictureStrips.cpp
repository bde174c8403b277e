#include "host/pictures/PictureStrips.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "runtime/Diagnostics.h"

namespace tindravel {
namespace {

constexpr int BYTES_PER_PIXEL = 4;
constexpr std::size_t STRIP_BYTES = 256 * 1024;

/// Collects rows and hands them on a strip at a time: those that reach into the rows asked for.
class StripBuffer {
public:
    StripBuffer(int width, int height, RowSpan wanted, const std::function<void(const PictureStrip&)>& take,
                int pixelBytes = BYTES_PER_PIXEL)
        : _width(width), _rowBytes(static_cast<std::size_t>(width) * pixelBytes),
          _height(height), _wanted{wanted.first, std::min(wanted.end, height)}, _rows(rowsInStrip(width)),
          _pixels(_rowBytes * static_cast<std::size_t>(_rows)), _take(take) {}

    /// Where the next rows go: at most `rowsFree()` of them.
    std::uint8_t* nextRow() { return _pixels.data() + _rowBytes * static_cast<std::size_t>(_filled); }
    int rowsFree() const { return std::min(_rows - _filled, _wanted.end - _firstRow - _filled); }
    bool isComplete() const { return _firstRow + _filled >= _wanted.end; }
    /// The rows asked for reach the last, so that the file is to be read to its end.
    bool isWhole() const { return _wanted.end == _height; }
    std::size_t rowBytes() const { return _rowBytes; }

    void addRows(int rows) {
        _filled += rows;
        if (_filled == _rows || isComplete()) {
            if (_firstRow + _filled > _wanted.first)
                _take({_width,
                       _height,
                       _firstRow,
                       _filled,
                       {_pixels.data(), _rowBytes * static_cast<std::size_t>(_filled)}});
            _firstRow += _filled;
            _filled = 0;
        }
    }

private:
    int _width;
    std::size_t _rowBytes;
    int _height;
    RowSpan _wanted;
    int _rows;
    std::vector<std::uint8_t> _pixels;
    const std::function<void(const PictureStrip&)>& _take;
    int _firstRow = 0;
    int _filled = 0;
};

// Both libraries report an error by a jump back to where the step began. So each step holds nothing
// with a destructor, and the strips are filled and handed on between steps.

struct PngDecoding {
    std::string_view bytes;
    std::size_t read = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    char message[JMSG_LENGTH_MAX] = "";
};

void readPngBytes(png_structp png, png_bytep into, std::size_t count) {
    auto& decoding = *static_cast<PngDecoding*>(png_get_io_ptr(png));
    if (count > decoding.bytes.size() - decoding.read)
        png_error(png, "it is cut short");
    std::memcpy(into, decoding.bytes.data() + decoding.read, count);
    decoding.read += count;
}

void failPng(png_structp png, png_const_charp message) {
    auto& decoding = *static_cast<PngDecoding*>(png_get_error_ptr(png));
    std::snprintf(decoding.message, sizeof decoding.message, "%s", message);
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

/// Asks libpng for four 8-bit channels whatever the file holds.
void readPngHeader(PngDecoding& decoding, std::uint8_t*, std::size_t, int) {
    png_structp png = decoding.png;
    png_infop info = decoding.info;
    png_set_read_fn(png, &decoding, readPngBytes);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        png_error(png, "it is interlaced");
    const png_byte colorType = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) == 16)
        png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(png);
    png_set_expand(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS) != 0)
        png_set_tRNS_to_alpha(png);
    else if ((colorType & PNG_COLOR_MASK_ALPHA) == 0)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
}

void readPngRows(PngDecoding& decoding, std::uint8_t* rows, std::size_t rowBytes, int count) {
    for (int row = 0; row < count; ++row)
        png_read_row(decoding.png, rows + rowBytes * static_cast<std::size_t>(row), nullptr);
}

void readPngEnd(PngDecoding& decoding, std::uint8_t*, std::size_t, int) {
    png_read_end(decoding.png, nullptr);
}

using PngStep = void (*)(PngDecoding&, std::uint8_t*, std::size_t, int);

bool runPngStep(PngDecoding& decoding, PngStep step, std::uint8_t* rows = nullptr, std::size_t rowBytes = 0,
                int count = 0) {
    if (setjmp(png_jmpbuf(decoding.png)) != 0)
        return false;
    step(decoding, rows, rowBytes, count);
    return true;
}

/// Returns an empty string, or what went wrong.
std::string decodePng(std::string_view bytes, RowSpan rows,
                      const std::function<void(const PictureStrip&)>& take) {
    PngDecoding decoding{bytes};
    decoding.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decoding, failPng, ignorePngWarning);
    decoding.info = decoding.png ? png_create_info_struct(decoding.png) : nullptr;
    struct Cleanup {
        PngDecoding& decoding;
        ~Cleanup() { png_destroy_read_struct(&decoding.png, &decoding.info, nullptr); }
    } cleanup{decoding};
    if (!decoding.info)
        return "out of memory";
    if (!runPngStep(decoding, readPngHeader))
        return decoding.message;

    StripBuffer strips(static_cast<int>(png_get_image_width(decoding.png, decoding.info)),
                       static_cast<int>(png_get_image_height(decoding.png, decoding.info)), rows, take);
    while (!strips.isComplete()) {
        const int count = strips.rowsFree();
        if (!runPngStep(decoding, readPngRows, strips.nextRow(), strips.rowBytes(), count))
            return decoding.message;
        strips.addRows(count);
    }
    return !strips.isWhole() || runPngStep(decoding, readPngEnd) ? "" : decoding.message;
}

struct JpegDecoding {
    jpeg_decompress_struct jpeg{};
    jpeg_error_mgr errors{};
    const unsigned char* bytes = nullptr;
    unsigned long size = 0;
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = "";
};

void failJpeg(j_common_ptr jpeg) {
    auto& decoding = *static_cast<JpegDecoding*>(jpeg->client_data);
    decoding.errors.format_message(jpeg, decoding.message);
    std::longjmp(decoding.jump, 1);
}

void ignoreJpegMessage(j_common_ptr, int) {}

void readJpegHeader(JpegDecoding& decoding, std::uint8_t*, std::size_t, int) {
    jpeg_create_decompress(&decoding.jpeg);
    jpeg_mem_src(&decoding.jpeg, decoding.bytes, decoding.size);
    jpeg_read_header(&decoding.jpeg, TRUE);
    decoding.jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoding.jpeg);
}

void readJpegRows(JpegDecoding& decoding, std::uint8_t* rows, std::size_t rowBytes, int count) {
    for (int done = 0; done < count;) {
        JSAMPROW row = rows + rowBytes * static_cast<std::size_t>(done);
        done += static_cast<int>(jpeg_read_scanlines(&decoding.jpeg, &row, 1));
    }
}

void readJpegEnd(JpegDecoding& decoding, std::uint8_t*, std::size_t, int) {
    jpeg_finish_decompress(&decoding.jpeg);
}

using JpegStep = void (*)(JpegDecoding&, std::uint8_t*, std::size_t, int);

bool runJpegStep(JpegDecoding& decoding, JpegStep step, std::uint8_t* rows = nullptr,
                 std::size_t rowBytes = 0, int count = 0) {
    if (setjmp(decoding.jump) != 0)
        return false;
    step(decoding, rows, rowBytes, count);
    return true;
}

std::string decodeJpeg(std::string_view bytes, RowSpan rows,
                       const std::function<void(const PictureStrip&)>& take) {
    // libjpeg would fill the rest of a file that is cut short with grey, and only warn.
    constexpr std::string_view START_OF_SCAN = "\xFF\xDA", END_OF_IMAGE = "\xFF\xD9";
    if (bytes.find(END_OF_IMAGE, bytes.rfind(START_OF_SCAN)) == bytes.npos)
        return "it is cut short";

    JpegDecoding decoding;
    decoding.jpeg.err = jpeg_std_error(&decoding.errors);
    decoding.jpeg.client_data = &decoding;
    decoding.errors.error_exit = failJpeg;
    decoding.errors.emit_message = ignoreJpegMessage;
    decoding.bytes = reinterpret_cast<const unsigned char*>(bytes.data());
    decoding.size = static_cast<unsigned long>(bytes.size());
    struct Cleanup {
        JpegDecoding& decoding;
        ~Cleanup() { jpeg_destroy_decompress(&decoding.jpeg); }
    } cleanup{decoding};
    if (!runJpegStep(decoding, readJpegHeader))
        return decoding.message;

    StripBuffer strips(static_cast<int>(decoding.jpeg.output_width),
                       static_cast<int>(decoding.jpeg.output_height), rows, take);
    while (!strips.isComplete()) {
        const int count = strips.rowsFree();
        if (!runJpegStep(decoding, readJpegRows, strips.nextRow(), strips.rowBytes(), count))
            return decoding.message;
        strips.addRows(count);
    }
    return !strips.isWhole() || runJpegStep(decoding, readJpegEnd) ? "" : decoding.message;
}

/// A sheet as the baker writes it: 8-bit RGBA rows without filters, in one IDAT chunk, compressed in bands
/// that each start afresh, with a "baNd" chunk of big-endian numbers: the rows of a band, then where each
/// band begins in the IDAT data.
struct BandedSheet {
    int width = 0;
    int height = 0;
    int bandRows = 0;
    std::vector<std::size_t> starts;
    std::size_t compressedAt = 0; ///< Where the IDAT data lies in the file.
    std::size_t compressedSize = 0;
};

/// A level opens with three or four sheets decoding at once, each band with its bytes and its strip at hand,
/// after it is built: four a sheet keep the opening within its time.
constexpr int MOST_BAND_THREADS = 4;

std::uint32_t readBigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t index = at; index < at + 4; ++index)
        value = value << 8 | static_cast<unsigned char>(bytes[index]);
    return value;
}

std::optional<BandedSheet> findBands(const PictureBytes& bytes) {
    constexpr std::size_t SIGNATURE = 8, CHUNK_FRAME = 12, CHUNK_HEAD = 8;
    using namespace std::string_view_literals;
    constexpr std::string_view RGBA_8_PLAIN =
        "\x08\x06\x00\x00\x00"sv; // 8 bits, RGBA, no filters, no interlace
    BandedSheet sheet;
    bool isPlainRgba = false;
    std::string bands, buffer;
    int idatChunks = 0;
    for (std::size_t at = SIGNATURE; at + CHUNK_FRAME <= bytes.size();) {
        const std::string_view head = bytes.read(at, CHUNK_HEAD, buffer);
        const std::size_t length = readBigEndian(head, 0);
        if (head.size() < CHUNK_HEAD || length > bytes.size() - at - CHUNK_FRAME)
            return std::nullopt;
        const std::string kind(head.substr(4, 4));
        if (kind == "IHDR" && length == 13) {
            const std::string_view data = bytes.read(at + CHUNK_HEAD, length, buffer);
            sheet.width = static_cast<int>(readBigEndian(data, 0));
            sheet.height = static_cast<int>(readBigEndian(data, 4));
            isPlainRgba = data.substr(8) == RGBA_8_PLAIN;
        } else if (kind == "baNd") {
            bands = bytes.read(at + CHUNK_HEAD, length, buffer);
        } else if (kind == "IDAT") {
            sheet.compressedAt = at + CHUNK_HEAD;
            sheet.compressedSize = length;
            ++idatChunks;
        }
        at += length + CHUNK_FRAME;
    }
    if (!isPlainRgba || idatChunks != 1 || bands.size() < 8 || bands.size() % 4 != 0 || sheet.width <= 0 ||
        sheet.height <= 0)
        return std::nullopt;
    sheet.bandRows = static_cast<int>(readBigEndian(bands, 0));
    for (std::size_t at = 4; at < bands.size(); at += 4)
        sheet.starts.push_back(readBigEndian(bands, at));
    const bool fits = sheet.bandRows > 0 &&
                      std::ssize(sheet.starts) == (sheet.height - 1) / sheet.bandRows + 1 &&
                      std::ranges::is_sorted(sheet.starts) && sheet.starts.back() < sheet.compressedSize;
    return fits ? std::optional(sheet) : std::nullopt;
}

/// Inflates one band, and hands it on a strip at a time.
void decodeBand(const std::string& path, const PictureBytes& bytes, const BandedSheet& sheet,
                std::size_t band, RowSpan wanted, const std::function<void(const PictureStrip&)>& take) {
    const std::size_t pixelBytes = static_cast<std::size_t>(sheet.width) * BYTES_PER_PIXEL;
    const int firstRow = static_cast<int>(band) * sheet.bandRows;
    const int rows = std::min({sheet.bandRows, sheet.height - firstRow, wanted.end - firstRow});
    const std::size_t start = sheet.starts[band];
    const std::size_t end = band + 1 < sheet.starts.size() ? sheet.starts[band + 1] : sheet.compressedSize;
    std::string buffer;
    const std::string_view compressed = bytes.read(sheet.compressedAt + start, end - start, buffer);

    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        throw FatalError(path + ": cannot decode this picture: out of memory");
    struct Cleanup {
        z_stream& stream;
        ~Cleanup() { inflateEnd(&stream); }
    } cleanup{stream};
    // zlib takes its input as not const, but does not write to it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());

    const int stripRows = rowsInStrip(sheet.width);
    std::vector<std::uint8_t> strip(pixelBytes * static_cast<std::size_t>(std::min(stripRows, rows)));
    std::uint8_t filter = 0;
    for (int done = 0; done < rows;) {
        const int count = std::min(stripRows, rows - done);
        for (int row = 0; row < count; ++row) {
            stream.next_out = &filter;
            stream.avail_out = 1;
            int result = inflate(&stream, Z_SYNC_FLUSH);
            stream.next_out = strip.data() + pixelBytes * static_cast<std::size_t>(row);
            stream.avail_out = static_cast<uInt>(pixelBytes);
            if (result == Z_OK)
                result = inflate(&stream, Z_SYNC_FLUSH);
            if (stream.avail_out != 0 || filter != 0 || (result != Z_OK && result != Z_STREAM_END))
                throw FatalError(path + ": cannot decode this picture: it is damaged");
        }
        if (firstRow + done + count > wanted.first)
            take({sheet.width, sheet.height, firstRow + done, count, {strip.data(), pixelBytes * count}});
        done += count;
    }
}

void decodeBands(const std::string& path, const PictureBytes& bytes, const BandedSheet& sheet, RowSpan rows,
                 const std::function<void(const PictureStrip&)>& take) {
    rows = {std::max(rows.first, 0), std::min(rows.end, sheet.height)};
    if (rows.first >= rows.end)
        return;
    const auto firstBand = static_cast<std::size_t>(rows.first / sheet.bandRows);
    const auto endBand = static_cast<std::size_t>((rows.end - 1) / sheet.bandRows + 1);
    std::atomic<std::size_t> nextBand = firstBand;
    std::atomic<bool> failed = false;
    std::exception_ptr error;
    std::mutex errorLock;
    const auto work = [&] {
        try {
            for (std::size_t band; !failed && (band = nextBand++) < endBand;)
                decodeBand(path, bytes, sheet, band, rows, take);
        } catch (...) {
            const std::scoped_lock hold(errorLock);
            if (!failed.exchange(true))
                error = std::current_exception();
        }
    };
    const std::size_t helpers = std::min<std::size_t>(endBand - firstBand, MOST_BAND_THREADS) - 1;
    std::vector<std::jthread> threads;
    for (std::size_t helper = 0; helper < helpers; ++helper)
        threads.emplace_back(work);
    work();
    threads.clear();
    if (error)
        std::rethrow_exception(error);
}

} // namespace

int rowsInStrip(int width) {
    return std::max(1, static_cast<int>(STRIP_BYTES / (static_cast<std::size_t>(width) * BYTES_PER_PIXEL)));
}

PictureBytes PictureBytes::ofFile(const std::string& path) {
    PictureBytes bytes;
    bytes._path = path;
    std::error_code error;
    bytes._size = static_cast<std::size_t>(std::filesystem::file_size(path, error));
    if (error)
        throw FatalError(path + ": the picture cannot be opened");
    return bytes;
}

std::string_view PictureBytes::read(std::size_t at, std::size_t count, std::string& buffer) const {
    at = std::min(at, _size);
    count = std::min(count, _size - at);
    if (_path.empty())
        return _bytes.substr(at, count);
    buffer.resize(count);
    std::ifstream file(_path, std::ios::binary);
    if (!file.seekg(static_cast<std::streamoff>(at)) ||
        !file.read(buffer.data(), static_cast<std::streamsize>(count)))
        throw FatalError(_path + ": the picture cannot be read");
    return buffer;
}

void decodeInStrips(const std::string& path, const PictureBytes& bytes,
                    const std::function<void(const PictureStrip&)>& take, StripOrder order, RowSpan rows) {
    std::string buffer;
    constexpr std::size_t SIGNATURE = 8;
    if (order == StripOrder::AnyThreadAnyOrder && bytes.read(0, SIGNATURE, buffer) == "\x89PNG\r\n\x1A\n")
        if (const std::optional<BandedSheet> sheet = findBands(bytes)) {
            decodeBands(path, bytes, *sheet, rows, take);
            return;
        }
    const std::string_view whole = bytes.read(0, bytes.size(), buffer);
    const std::string error = whole.starts_with("\x89PNG")        ? decodePng(whole, rows, take)
                              : whole.starts_with("\xFF\xD8\xFF") ? decodeJpeg(whole, rows, take)
                                                                  : "it is no PNG or JPEG file";
    if (!error.empty())
        throw FatalError(path + ": cannot decode this picture: " + error);
}

} // namespace tindravel
