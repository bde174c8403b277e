/*
 * Turns PNG and JPEG data into strips of RGBA rows. A picture comes either as bytes in memory or
 * as piece files, read in turn or on several threads. The leading bytes of a file choose the
 * library, whose decoder runs in short steps that fill a row buffer; a full buffer goes to the
 * caller's function before it is filled again. Decoders return errors as strings, which become a
 * FatalError once the library's state is destroyed.
 */
#include "host/pictures/PictureStrips.h"

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <thread>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "display/PictureHeader.h"
#include "runtime/Diagnostics.h"
#include "runtime/Files.h"

namespace tindravel {
namespace {

constexpr int BYTES_PER_PIXEL = 4;
constexpr std::size_t STRIP_BYTES = 128 * 1024;

/// Collects rows and hands them on a strip at a time: those that reach into the rows asked for.
class StripBuffer {
public:
    // The end is cut to the height, since by default it is the largest int. `take` is kept as a
    // reference and must outlive the buffer.
    StripBuffer(int width, int height, RowSpan wanted, const std::function<void(const PictureStrip&)>& take)
        : _width(width), _rowBytes(static_cast<std::size_t>(width) * BYTES_PER_PIXEL),
          _height(height), _wanted{wanted.first, std::min(wanted.end, height)}, _rows(rowsInStrip(width)),
          _pixels(_rowBytes * static_cast<std::size_t>(_rows)), _take(take) {}

    /// Where the next rows go: at most `rowsFree()` of them.
    std::uint8_t* nextRow() { return _pixels.data() + _rowBytes * static_cast<std::size_t>(_filled); }
    // Stops at the end of the rows asked for as well as at a full strip: with 32 rows to a strip
    // and 40 wanted, it gives 32, then 8.
    int rowsFree() const { return std::min(_rows - _filled, _wanted.end - _firstRow - _filled); }
    bool isComplete() const { return _firstRow + _filled >= _wanted.end; }
    /// The rows asked for reach the last, so that the file is to be read to its end.
    bool isWhole() const { return _wanted.end == _height; }
    std::size_t rowBytes() const { return _rowBytes; }

    void addRows(int rows) {
        _filled += rows;
        // Rows above those asked for are decoded to reach them, but a strip that ends before them
        // is dropped. With 32-row strips and rows 40 to 49 wanted, rows 0 to 31 are dropped and
        // rows 32 to 49 handed on, so `take` must expect rows it did not ask for.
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
    // Sized from `_rowBytes` and `_rows`, which must stay declared above it, as members are
    // initialised in this order.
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
    // Copied before the jump, since the text may lie in a stack frame that the jump leaves.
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
    // An interlaced file sends its rows in several passes over the whole picture, so a strip could
    // not be finished in one go.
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
    // Where the file has no alpha channel, the fourth byte comes from its tRNS chunk, else it is
    // 0xFF. A palette file without tRNS becomes red, green and blue, then gets 0xFF.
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

// Reads the chunks after the last row, so a file that stops short of its end is reported even
// though its rows are complete.
void readPngEnd(PngDecoding& decoding, std::uint8_t*, std::size_t, int) {
    png_read_end(decoding.png, nullptr);
}

using PngStep = void (*)(PngDecoding&, std::uint8_t*, std::size_t, int);

bool runPngStep(PngDecoding& decoding, PngStep step, std::uint8_t* rows = nullptr, std::size_t rowBytes = 0,
                int count = 0) {
    // A jump may only return to a function that is still running, so the jump point is set anew in
    // each step.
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
        // Outside the step, so an exception from `take` passes through no frame of the library.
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
    // Reading the header chooses a default output format, so this comes after it, and before
    // decompression starts, which fixes the format. The alpha written is 0xFF.
    decoding.jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoding.jpeg);
}

void readJpegRows(JpegDecoding& decoding, std::uint8_t* rows, std::size_t rowBytes, int count) {
    for (int done = 0; done < count;) {
        JSAMPROW row = rows + rowBytes * static_cast<std::size_t>(done);
        done += static_cast<int>(jpeg_read_scanlines(&decoding.jpeg, &row, 1));
    }
}

// libjpeg reports an error if this is called before the last row is read, so decodeJpeg skips it
// when the rows asked for end sooner.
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
    // Searches from the last scan, as a thumbnail embedded ahead of the picture has an end marker
    // of its own. If there is no scan, the search starts at npos and fails too.
    if (bytes.find(END_OF_IMAGE, bytes.rfind(START_OF_SCAN)) == bytes.npos)
        return "it is cut short";

    JpegDecoding decoding;
    // Set before the decoder is created, since that step can already fail; creating it clears the
    // struct but keeps `err` and `client_data`.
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

/// A large sheet's pieces are decoded side by side: a level opens with three or four sheets decoding at
/// once, after it is built, and four threads a sheet keep the opening within its time.
constexpr int MOST_PIECE_THREADS = 4;

/// Hands on the strips of one file, whose rows lie from `firstRow` in a sheet of `height` rows; by default
/// the file is the whole picture.
void decodeFile(const std::string& path, std::string_view bytes, RowSpan rows,
                const std::function<void(const PictureStrip&)>& take, int firstRow = 0, int height = 0) {
    // Moves a strip from the file's rows to the sheet's. For a piece that begins at row 2048 of
    // 4096, the file's row 64 becomes 2112, and the height 4096.
    const std::function<void(const PictureStrip&)> place = [&](const PictureStrip& strip) {
        take({strip.width, height > 0 ? height : strip.height, firstRow + strip.firstRow, strip.rows,
              strip.pixels});
    };
    // The other way round: rows 2000 to 2099 of the sheet are -48 to 51 of that piece. A negative
    // start means that its first strip is wanted.
    const RowSpan own{rows.first - firstRow, rows.end - firstRow};
    const std::string error = bytes.starts_with("\x89PNG")        ? decodePng(bytes, own, place)
                              : bytes.starts_with("\xFF\xD8\xFF") ? decodeJpeg(bytes, own, place)
                                                                  : "it is no PNG or JPEG file";
    if (!error.empty())
        throw FatalError(path + ": cannot decode this picture: " + error);
}

/// Runs `work` for each of `count` items, on up to MOST_PIECE_THREADS threads. Lets the first error through.
void onThreads(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr error;
    const auto run = [&] {
        try {
            for (std::size_t item; !failed && (item = next++) < count;)
                work(item);
        } catch (...) {
            // The exchange lets one thread through, so `error` is written once and needs no lock;
            // it is read after the helpers are joined. The others finish the item in hand and take
            // no more.
            if (!failed.exchange(true))
                error = std::current_exception();
        }
    };
    // Declared last, so that if starting a thread throws, those already running are joined before
    // what they refer to goes.
    std::vector<std::jthread> helpers;
    for (std::size_t helper = 1; helper < std::min<std::size_t>(count, MOST_PIECE_THREADS); ++helper)
        helpers.emplace_back(run);
    run();
    helpers.clear();
    if (error)
        std::rethrow_exception(error);
}

} // namespace

// `width` must not be 0. A row 1024 wide takes 4096 bytes, so 32 rows fit; at 40000 wide none
// does, and the result is 1.
int rowsInStrip(int width) {
    return std::max(1, static_cast<int>(STRIP_BYTES / (static_cast<std::size_t>(width) * BYTES_PER_PIXEL)));
}

void decodeInStrips(const std::string& path, std::string_view bytes,
                    const std::function<void(const PictureStrip&)>& take, StripOrder order, RowSpan rows) {
    // The bytes are taken as the whole picture: no further pieces are looked for, and `order` has
    // no effect.
    if (!bytes.empty()) {
        decodeFile(path, bytes, rows, take);
        return;
    }
    std::vector<PicturePiece> pieces = readPicturePieces(path);
    // Taken before pieces are dropped, as strips report the height of the whole sheet. There must
    // be at least one piece.
    const int height = pieces.back().firstRow + pieces.back().rows;
    // For rows 1500 to 1799 of three pieces of 1000 rows, the first (1000 <= 1500) and the third
    // (2000 >= 1800) are dropped.
    std::erase_if(pieces, [&](const PicturePiece& piece) {
        return piece.firstRow + piece.rows <= rows.first || piece.firstRow >= rows.end;
    });
    const auto decodePiece = [&](std::size_t index) {
        const PicturePiece& piece = pieces[index];
        const std::optional<std::string> file = readFile(piece.path);
        if (!file)
            throw FatalError(piece.path + ": the picture cannot be read");
        decodeFile(piece.path, *file, rows, take, piece.firstRow, height);
    };
    if (order == StripOrder::AnyThreadAnyOrder) {
        onThreads(pieces.size(), decodePiece);
        return;
    }
    for (std::size_t index = 0; index < pieces.size(); ++index)
        decodePiece(index);
}

} // namespace tindravel
