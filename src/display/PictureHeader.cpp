/*
 * Finds the size of a PNG or JPEG from its first bytes and puts together the list of files that
 * make up a large sheet. Each file goes through the same check of format and side lengths, and a
 * failure is thrown as a FatalError that starts with the path. The size of a sheet on disk comes
 * from its list of pieces, while a picture in memory is always a single one. The loader at the end
 * wraps these sizes in pages without pixels.
 */
#include "display/PictureHeader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/Diagnostics.h"

namespace tindravel {
namespace {

constexpr unsigned PNG_START = 0x8950;
constexpr unsigned JPEG_START = 0xFFD8;
// The most that the two-byte sides of a JPEG can hold; the four-byte sides of a PNG are held to it
// too.
constexpr int LONGEST_SIDE = 0xFFFF;

// The bytes 0x01 0x2C give 300. Past the end of the file each byte reads as 0xFF and the stream
// turns false, so callers test the stream rather than the value.
unsigned readBigEndian(std::istream& in, int bytes) {
    unsigned value = 0;
    while (bytes-- > 0)
        value = value << 8 | (static_cast<unsigned>(in.get()) & 0xFF);
    return value;
}

PictureSize readPngSize(std::istream& in) {
    constexpr int SIZE_OFFSET = 16;
    in.seekg(SIZE_OFFSET);
    const auto width = static_cast<int>(readBigEndian(in, 4));
    // Width comes first in the file, so it is read in a statement of its own. A side too large for
    // int turns negative and is refused by readSize.
    return {width, static_cast<int>(readBigEndian(in, 4))};
}

// Walks from segment to segment until a frame header turns up. An empty size, returned when there
// is none, fails the check in readSize.
PictureSize readJpegSize(std::istream& in) {
    constexpr unsigned BASELINE_FRAME = 0xFFC0, PROGRESSIVE_FRAME = 0xFFC2;
    while (in) {
        const unsigned marker = readBigEndian(in, 2);
        const unsigned length = readBigEndian(in, 2);
        if (marker >> 8 != 0xFF || length < 2)
            break;
        if (marker >= BASELINE_FRAME && marker <= PROGRESSIVE_FRAME) {
            in.ignore(1); // bits per sample
            // The file stores height before width, the reverse of PictureSize, so height has to be
            // read first.
            const auto height = static_cast<int>(readBigEndian(in, 2));
            return {static_cast<int>(readBigEndian(in, 2)), height};
        }
        // A segment's length counts its own two bytes, which are already read: a length of 16
        // leaves 14 to skip. This is why a length below 2 ends the walk.
        in.ignore(length - 2);
    }
    return {};
}

PictureSize readSize(const std::string& path, std::istream& in) {
    const unsigned start = readBigEndian(in, 2);
    PictureSize size = start == PNG_START    ? readPngSize(in)
                       : start == JPEG_START ? readJpegSize(in)
                                             : PictureSize{};
    const auto isPlausible = [](int side) { return side > 0 && side <= LONGEST_SIDE; };
    if (!in || !isPlausible(size.width) || !isPlausible(size.height))
        throw FatalError(path + ": not a PNG or JPEG picture");
    return size;
}

Owned<TexturePage> emptyPage(const std::string& path, PictureSize size) {
    return makeOwned<TexturePage>(path, size.width, size.height);
}

PictureSize readFileSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FatalError(path + ": the picture cannot be opened");
    return readSize(path, in);
}

std::filesystem::path pieceNumbered(const std::filesystem::path& first, int number) {
    std::filesystem::path piece = first;
    // replace_extension puts in the dot itself: "common.png" and 2 give "2.png" as the extension,
    // and so "common.2.png".
    piece.replace_extension(std::to_string(number) + first.extension().string());
    return piece;
}

bool pieceExists(const std::filesystem::path& piece) {
    std::error_code error;
    // A file that does not exist sets no error here, so what throws is a failure to find out,
    // which must not pass for the end of the sheet.
    const bool exists = std::filesystem::exists(piece, error);
    if (error)
        throw FatalError(piece.string() + ": " + error.message());
    return exists;
}

/// The baker cuts a sheet into pieces of as many rows as the first, but for the last: a piece after a
/// shorter one, or one missing between others, is left over from another bake.
std::vector<PicturePiece> readPieces(const std::string& path, PictureSize size) {
    const std::filesystem::path first(path);
    std::vector<PicturePiece> pieces{{path, 0, size.height}};
    for (int number = 2;; ++number) {
        const std::filesystem::path next = pieceNumbered(first, number);
        if (!pieceExists(next)) {
            if (pieceExists(pieceNumbered(first, number + 1)))
                throw FatalError(next.string() + ": missing between the pieces of " + path);
            return pieces;
        }
        const PictureSize piece = readFileSize(next);
        if (piece.width != size.width)
            throw FatalError(next.string() + ": not as wide as " + path);
        // With a first piece of 1024 rows, pieces of 1024 and 300 start at rows 1024 and 2048;
        // after the one of 300, a further piece is refused.
        if (pieces.back().rows != size.height || piece.height > size.height)
            throw FatalError(next.string() + ": does not follow on from the pieces of " + path);
        pieces.push_back({next, pieces.back().firstRow + pieces.back().rows, piece.height});
    }
}

} // namespace

std::vector<PicturePiece> readPicturePieces(const std::string& path) {
    return readPieces(path, readFileSize(path));
}

PictureSize readPictureSize(const std::string& path) {
    PictureSize size = readFileSize(path);
    const std::vector<PicturePiece> pieces = readPieces(path, size);
    // The last piece ends where the sheet does: one that starts at row 2048 and has 300 rows makes
    // a height of 2348.
    size.height = pieces.back().firstRow + pieces.back().rows;
    return size;
}

PictureSize readPictureSize(const std::string& path, std::string_view bytes) {
    std::istringstream in{std::string(bytes)};
    return readSize(path, in);
}

Owned<TexturePage> SizeOnlyTextureLoader::loadFile(const std::string& path) {
    return emptyPage(path, readPictureSize(path));
}

Owned<TexturePage> SizeOnlyTextureLoader::loadBytes(const std::string& path, std::string_view bytes) {
    return emptyPage(path, readPictureSize(path, bytes));
}

} // namespace tindravel
