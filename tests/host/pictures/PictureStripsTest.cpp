// Pictures decoded a strip at a time, beside SDL_image's decoding of the whole file.
#include <mutex>
#include <set>
#include <thread>

#include <filesystem>

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <zlib.h>

#include "display/PictureHeader.h"
#include "host/pictures/Picture.h"
#include "host/pictures/PictureLoader.h"
#include "host/pictures/PictureStrips.h"
#include "host/window/Window.h"
#include "runtime/Diagnostics.h"
#include "runtime/Files.h"
#include "support/TestRuntime.h"

namespace tindravel {
namespace {

using testing::HasSubstr;

// Saves pictures into the test device's data folder and joins decoded strips into one RGBA image.
// The tests compare that image with SDL_image's, or use it as the reference for strips that come
// from several threads or from part of the rows.
struct PictureStripsTest : testing::Test {
    /// Writes a picture of `format` with a gradient and a hard edge, as SDL_image saves it.
    std::string savedPng(const std::string& name, SDL_PixelFormatEnum format) {
        constexpr int WIDTH = 300, HEIGHT = 700; // More than one strip, the last one short.
        // RGBA32 names the byte order in memory, whatever the machine's endianness. Four bytes a
        // pixel leave no padding at the row's end, so y * WIDTH + x below finds the pixel.
        const SdlSurface rgba(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_RGBA32));
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x)
                static_cast<std::uint32_t*>(rgba->pixels)[y * WIDTH + x] =
                    SDL_MapRGBA(rgba->format, x % 256, y % 256, x < WIDTH / 2 ? 0 : 255, (x + y) % 256);
        // The target format decides which PNG is written: RGB24 drops the alpha, and INDEX8 gives
        // a palette picture.
        const SdlSurface saved(SDL_ConvertSurfaceFormat(rgba.get(), format, 0));
        const std::string path = game.device.data / name;
        IMG_SavePNG(saved.get(), path.c_str());
        return path;
    }

    /// The whole picture, put together from its strips, which must follow each other.
    std::vector<std::uint8_t> joined(const std::string& path, const std::string& bytes) {
        // Appending is right only for strips that come top to bottom on one thread, the order used
        // when none is given. With empty bytes the picture is read from path; otherwise path
        // serves as the name in errors.
        std::vector<std::uint8_t> pixels;
        int nextRow = 0;
        decodeInStrips(path, bytes, [&](const PictureStrip& strip) {
            EXPECT_EQ(strip.firstRow, nextRow);
            EXPECT_LE(strip.rows, rowsInStrip(strip.width));
            EXPECT_EQ(strip.pixels.size(), static_cast<std::size_t>(strip.rows * strip.width * 4));
            nextRow += strip.rows;
            pixels.insert(pixels.end(), strip.pixels.begin(), strip.pixels.end());
        });
        return pixels;
    }

    TestRuntime game;
};

TEST_F(PictureStripsTest, EveryKindOfPictureComesOutAsTheWholeFileDecodedAtOnce) {
    const std::string menu = sourceFolder() + "/assets/graphics/ld/ui/menu/";
    const struct {
        std::string path;
        int mostDifference; ///< Two JPEG decoders may round differently.
    } cases[] = {
        {menu + "mainImage.png", 0},
        {menu + "BgMenu.jpg", 0},
        {savedPng("rgb.png", SDL_PIXELFORMAT_RGB24), 0},
        {savedPng("palette.png", SDL_PIXELFORMAT_INDEX8), 0},
    };
    for (const auto& [path, mostDifference] : cases) {
        SCOPED_TRACE(path);
        const std::string bytes = readFile(path).value();
        const SdlSurface loaded(IMG_Load(path.c_str()));
        ASSERT_TRUE(loaded);
        // Brought to the strips' own byte order, so the comparison can go byte by byte.
        const SdlSurface expected(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        const std::vector<std::uint8_t> pixels = joined(path, bytes);
        // Asserted, not expected, because the loops below index by the expected size and would run
        // past a shorter result.
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(expected->w * expected->h * 4));
        int difference = 0;
        // Strips are packed tightly at w * 4 bytes a row, while an SDL surface may pad its rows,
        // so that side steps by pitch.
        for (int y = 0; y < expected->h; ++y)
            for (int x = 0; x < expected->w * 4; ++x)
                difference = std::max(
                    difference,
                    std::abs(pixels[static_cast<std::size_t>(y * expected->w * 4 + x)] -
                             static_cast<const std::uint8_t*>(expected->pixels)[y * expected->pitch + x]));
        EXPECT_LE(difference, mostDifference);
    }
}

TEST_F(PictureStripsTest, AFileThatIsCutShortOrNoPictureIsFatalByName) {
    const std::string menu = sourceFolder() + "/assets/graphics/ld/ui/menu/";
    const std::string png = readFile(menu + "mainImage.png").value(),
                      jpeg = readFile(menu + "BgMenu.jpg").value();
    // Half a file has a sound header and breaks off in its data. 40 bytes hold the PNG signature
    // and IHDR, 33 bytes, and a piece of the next chunk. The last is a format that is not decoded
    // here.
    for (const std::string& bytes : {png.substr(0, png.size() / 2), png.substr(0, 40),
                                     jpeg.substr(0, jpeg.size() / 2), std::string("GIF89a and more")}) {
        EXPECT_THAT([&] { joined("broken.png", bytes); },
                    testing::ThrowsMessage<FatalError>(HasSubstr("broken.png: cannot decode")));
    }
}

TEST_F(PictureStripsTest, ASheetInPiecesComesOutOnSeveralThreadsAsItDoesTopToBottom) {
    const std::string path = sourceFolder() + "/assets/graphics/ld/common/common.png";
    std::vector<std::uint8_t> pixels;
    std::mutex lock;
    std::set<std::thread::id> threads;
    std::vector<int> rowsSeen;
    decodeInStrips(
        path, {},
        [&](const PictureStrip& strip) {
            // The sink may run on several threads at once, so the lock covers all four shared
            // containers.
            const std::scoped_lock hold(lock);
            threads.insert(std::this_thread::get_id());
            // Whichever strip comes first sets the full size; for the others the resize changes
            // nothing.
            pixels.resize(static_cast<std::size_t>(strip.width * strip.height * 4));
            std::ranges::copy(strip.pixels, pixels.begin() + strip.firstRow * strip.width * 4);
            rowsSeen.resize(static_cast<std::size_t>(strip.height));
            for (int row = strip.firstRow; row < strip.firstRow + strip.rows; ++row)
                ++rowsSeen[static_cast<std::size_t>(row)];
        },
        StripOrder::AnyThreadAnyOrder);
    EXPECT_EQ(pixels, joined(path, {}));
    EXPECT_EQ(rowsSeen.size(), readPictureSize(path).height);
    // Exactly one delivery a row: 0 would be a gap that resize filled with zeros, 2 a piece
    // decoded twice.
    EXPECT_THAT(rowsSeen, testing::Each(1));
    EXPECT_GT(threads.size(), 1);
}

TEST_F(PictureStripsTest, ADamagedPieceOfASheetOrOneThatDoesNotBelongIsFatalByItsName) {
    // A byte of the compressed stream's Adler-32 turned over fails the chunk's CRC, and with the CRC made
    // good again, the Adler-32 itself. A piece of another width cannot be stacked with the first.
    const std::string folder = sourceFolder() + "/assets/graphics/ld/common/";
    const std::string piece = readFile(folder + "common.2.png").value();
    // A PNG chunk is a four-byte big-endian length, the type, the data and a CRC. The length
    // therefore stands just before the name found here.
    const std::size_t idat = piece.find("IDAT");
    std::size_t length = 0;
    // Bytes 00 01 00 00 build up to 65,536.
    for (std::size_t at = idat - 4; at < idat; ++at)
        length = length << 8 | static_cast<unsigned char>(piece[at]);
    // The chunk ends at idat + 8 + length: type, data and CRC. Something must follow it, so a
    // wrongly read length stops the test before it writes out of bounds.
    ASSERT_LT(idat + 8 + length, piece.size());
    for (const bool mendCrc : {false, true}) {
        SCOPED_TRACE(mendCrc);
        std::filesystem::copy_file(folder + "common.png", game.device.data / "sheet.png",
                                   std::filesystem::copy_options::overwrite_existing);
        std::string damaged = piece;
        // The Adler-32 is the data's last four bytes, and length - 3 is the second of them. The
        // compressed pixels stay intact, so nothing but the checksums can give the damage away.
        damaged[idat + 4 + length - 3] = static_cast<char>(~damaged[idat + 4 + length - 3]);
        if (mendCrc) {
            // The CRC covers the type and the data but not the length field, hence length + 4
            // bytes from idat.
            const auto crc = static_cast<std::uint32_t>(crc32(
                0, reinterpret_cast<const Bytef*>(damaged.data() + idat), static_cast<uInt>(length + 4)));
            // Written back most significant byte first, with shifts of 24, 16, 8 and 0.
            for (int byte = 0; byte < 4; ++byte)
                damaged[idat + 4 + length + byte] = static_cast<char>(crc >> (24 - 8 * byte));
        }
        ASSERT_FALSE(writeFileAtomically(game.device.data / "sheet.2.png", damaged));
        // Both orders have to refuse the piece, and an error raised on a decoding thread has to
        // reach the caller.
        for (const StripOrder order : {StripOrder::TopToBottom, StripOrder::AnyThreadAnyOrder})
            EXPECT_THAT(
                [&] {
                    decodeInStrips(
                        game.device.data / "sheet.png", {}, [](const PictureStrip&) {}, order);
                },
                testing::ThrowsMessage<FatalError>(HasSubstr("sheet.2.png: cannot decode")));
    }
    // An intact picture this time, so its width alone is at fault, and reading the size is enough
    // to find it.
    std::filesystem::copy_file(sourceFolder() + "/assets/graphics/ld/ui/menu/mainImage.png",
                               game.device.data / "sheet.2.png",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_THAT([&] { readPictureSize(game.device.data / "sheet.png"); },
                testing::ThrowsMessage<FatalError>(HasSubstr("sheet.2.png: not as wide")));

    // Pieces left over from another bake: one missing between others, one after the short last piece.
    const struct {
        std::vector<std::string> pieces; ///< From common's, in order from sheet.2.png; empty for none.
        const char* refused;
    } leftOvers[] = {
        {{"", "common.3.png"}, "sheet.2.png: missing between"},
        {{"common.5.png", "common.2.png"}, "sheet.3.png: does not follow on"},
    };
    for (const auto& leftOver : leftOvers) {
        SCOPED_TRACE(leftOver.refused);
        // Clears the pieces of the round before, which would otherwise fill the gap that this
        // round needs.
        for (int number = 2; number <= 3; ++number)
            std::filesystem::remove(game.device.data / ("sheet." + std::to_string(number) + ".png"));
        // Index 0 becomes sheet.2.png, and an empty name leaves its number out. The first case
        // thus has a sheet.3.png with no sheet.2.png before it.
        for (std::size_t at = 0; at < leftOver.pieces.size(); ++at)
            if (!leftOver.pieces[at].empty())
                std::filesystem::copy_file(folder + leftOver.pieces[at],
                                           game.device.data / ("sheet." + std::to_string(at + 2) + ".png"));
        EXPECT_THAT([&] { readPictureSize(game.device.data / "sheet.png"); },
                    testing::ThrowsMessage<FatalError>(HasSubstr(leftOver.refused)));
    }
}

TEST_F(PictureStripsTest, OnlyTheStripsThatReachIntoTheRowsAskedForAreHandedOnFromTheFile) {
    const std::string graphics = sourceFolder() + "/assets/graphics/ld/";
    for (const std::string& path : {graphics + "ui/menu/mainImage.png", graphics + "ui/menu/BgMenu.jpg",
                                    graphics + "common/common.png"}) {
        SCOPED_TRACE(path);
        const std::vector<std::uint8_t> whole = joined(path, {});
        const PictureSize size = readPictureSize(path);
        const std::size_t rowBytes = static_cast<std::size_t>(size.width) * 4;
        // Across a piece's edge in the sheet, and through the last row.
        for (const RowSpan rows :
             {RowSpan{size.height / 3, size.height / 3 + 150}, RowSpan{size.height - 3}}) {
            // With a height of 700 the first span would be rows 233 to 383; the second starts at
            // 697 and leaves its end at the default, past the last row.
            std::mutex lock;
            std::vector<int> rowsSeen(static_cast<std::size_t>(size.height));
            decodeInStrips(
                path, {},
                [&](const PictureStrip& strip) {
                    const std::scoped_lock hold(lock);
                    // A strip may begin before the span or end after it, but must share at least
                    // one row with it.
                    EXPECT_GT(strip.firstRow + strip.rows, rows.first);
                    EXPECT_LT(strip.firstRow, rows.end);
                    for (int row = strip.firstRow; row < strip.firstRow + strip.rows; ++row) {
                        ++rowsSeen[static_cast<std::size_t>(row)];
                        EXPECT_TRUE(std::equal(strip.pixels.begin() + (row - strip.firstRow) * rowBytes,
                                               strip.pixels.begin() + (row - strip.firstRow + 1) * rowBytes,
                                               whole.begin() + row * rowBytes));
                    }
                },
                StripOrder::AnyThreadAnyOrder, rows);
            // Only rows inside the span are counted, since neighbours may come along in a strip.
            // An open end is cut to the height.
            for (int row = rows.first; row < std::min(rows.end, size.height); ++row)
                ASSERT_EQ(rowsSeen[static_cast<std::size_t>(row)], 1) << "row " << row;
        }
    }
}

TEST_F(PictureStripsTest, AnUploadHoldsLittleBeyondItsTexture) {
    const std::string path = sourceFolder() + "/assets/graphics/sd/tesla/tesla.png";
    // Destroyed in reverse order of declaration: the page first, then the window, then the loader.
    // Other tests here keep to the same order.
    PictureLoader pictures{PictureLoader::Decoding::InBackground};
    const Window window{{200, 100}, pictures, Window::Kind::Offscreen};
    const Owned<TexturePage> page = pictures.loadFile(path);
    // The page knows its width and height as soon as it is loaded, before its pixels are there.
    const std::size_t textureBytes = static_cast<std::size_t>(page->width) * page->height * 4;
    std::size_t most = 0;
    // A busy game looks in once a frame; the decoder must wait for it.
    do {
        // Twenty milliseconds are time enough to decode far ahead, so a decoder that did not wait
        // would pile up strips and raise the peak.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        most = std::max(most, pictures.heldPictures().empty() ? 0 : pictures.heldPictures().front().bytes);
    } while (!page->isReady());
    // 1 MiB and 256 KiB, 1,310,720 bytes, may wait beside the texture.
    constexpr std::size_t WAITING_AT_MOST = (1 << 20) + (256 << 10);
    EXPECT_LE(most, textureBytes + WAITING_AT_MOST);
    ASSERT_EQ(pictures.heldPictures().size(), 1);
    // Once the page is ready the waiting strips must be gone, to the byte.
    EXPECT_EQ(pictures.heldPictures().front().bytes, textureBytes);
}

TEST_F(PictureStripsTest, APictureLoadedBeforeTheWindowOpensIsDecodedWholeMeanwhile) {
    PictureLoader pictures{PictureLoader::Decoding::InBackground};
    const Owned<TexturePage> early =
        pictures.loadFile(sourceFolder() + "/assets/graphics/sd/tesla/tesla.png");
    const std::size_t whole = static_cast<std::size_t>(early->width) * early->height * 4;
    const auto held = [&] {
        return pictures.heldPictures().empty() ? 0 : pictures.heldPictures().front().bytes;
    };
    // Gives up after 2500 tries of at least 2 ms, some five seconds, so a decoder that stalls
    // fails the check below instead of hanging the test.
    for (int tries = 0; tries < 2500 && held() < whole; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(held(), whole) << "the decoder does not wait for a renderer";

    // Opening the window brings the renderer that the decoded pixels were waiting for.
    const Window window{{200, 100}, pictures, Window::Kind::Offscreen};
    early->waitUntilReady();
    EXPECT_TRUE(early->isReady());
    EXPECT_EQ(held(), whole) << "on the GPU, and nothing beside it";
}

TEST_F(PictureStripsTest, AWaitForThePixelsLeavesThemAllOnTheGPU) {
    PictureLoader pictures{PictureLoader::Decoding::InBackground};
    const Owned<TexturePage> early =
        pictures.loadFile(sourceFolder() + "/assets/graphics/ld/common/common.png");
    // The wait must end although nothing can take the pixels yet; waiting for the GPU here would
    // never return.
    early->waitUntilReady();
    EXPECT_FALSE(early->isReady()) << "no renderer has come to take the pixels";

    const Window window{{200, 100}, pictures, Window::Kind::Offscreen};
    const Owned<TexturePage> page = pictures.loadFile(sourceFolder() + "/assets/graphics/sd/tesla/tesla.png");
    // Waits for the later page first, so that finishing one page must not leave the earlier one
    // behind.
    page->waitUntilReady();
    early->waitUntilReady();
    EXPECT_TRUE(page->isReady() && early->isReady());
    // Index 1 is the picture loaded second. Its size is that of the texture alone, so no decoded
    // copy is left.
    EXPECT_EQ(pictures.heldPictures().at(1).bytes, static_cast<std::size_t>(page->width) * page->height * 4);
}

TEST_F(PictureStripsTest, APictureIsDecodedWhenAskedForAndGivenBackWhenNoScreenShowsIt) {
    const std::string path = sourceFolder() + "/assets/graphics/ld/common/common.png";
    PictureLoader pictures{PictureLoader::Decoding::InBackground};
    const Window window{{200, 100}, pictures, Window::Kind::Offscreen};
    const auto held = [&] {
        return pictures.heldPictures().empty() ? 0 : pictures.heldPictures().front().bytes;
    };
    // Uploads in slices of up to 2 ms, as a game would between frames, instead of blocking in the
    // page's own wait.
    const auto waitUntilReady = [&](TexturePage& page) {
        while (!page.isReady())
            pictures.uploadUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(2));
    };

    const Owned<TexturePage> lazy = pictures.loadFileWhenDrawn(path);
    const Owned<TexturePage> shown = pictures.loadFile(path);
    waitUntilReady(*shown);
    // Ready means that nothing is on its way, not that there are pixels: nothing has been decoded
    // for this page yet.
    EXPECT_TRUE(lazy->isReady());
    EXPECT_EQ(pictures.heldPictures().size(), 1) << "only the one decoded at once";

    lazy->prefetch();
    waitUntilReady(*lazy);
    const std::size_t textureBytes = static_cast<std::size_t>(lazy->width) * lazy->height * 4;
    // Both pages show the same file, so this size is right whichever of them comes first in the
    // list.
    EXPECT_EQ(held(), textureBytes);
    ASSERT_EQ(pictures.heldPictures().size(), 2);

    // Drawn once, then unseen for five seconds: given back. Never drawn: kept, as a picture loaded ahead.
    static_cast<Picture&>(*lazy).texture();
    // 300 frames are five seconds at 60 a second. The page is still held after them, and the next
    // endFrame() gives it back.
    for (int frame = 0; frame < 300; ++frame)
        pictures.endFrame();
    EXPECT_EQ(pictures.heldPictures().size(), 2);
    pictures.endFrame();
    ASSERT_EQ(pictures.heldPictures().size(), 1);
    EXPECT_EQ(pictures.heldPictures().front().source, shown->source);

    // Asked for again, it comes back; drawn without asking, it is decoded there and then. (Whether it is
    // still decoding right after the asking depends on how soon the decoder gets a core, so that is not
    // checked.)
    lazy->prefetch();
    waitUntilReady(*lazy);
    EXPECT_EQ(pictures.heldPictures().size(), 2);
    // Leaves the page without a texture and with no prefetch under way, so texture() has to decode
    // before it returns.
    static_cast<Picture&>(*shown).forgetTextures();
    EXPECT_NE(static_cast<Picture&>(*shown).texture(), nullptr);
    EXPECT_EQ(pictures.heldPictures().size(), 2);
}

TEST_F(PictureStripsTest, APictureGivenBackOrDroppedWhileItIsDecodedIsNotDecodedAgain) {
    const std::string path = sourceFolder() + "/assets/graphics/sd/tesla/tesla.png";
    PictureLoader pictures{PictureLoader::Decoding::InBackground};
    const Window window{{200, 100}, pictures, Window::Kind::Offscreen};
    // Keeps uploading for the given time, so that strips still on their way would reach the GPU
    // and be seen.
    const auto pumpFor = [&](std::chrono::milliseconds time) {
        for (const auto end = std::chrono::steady_clock::now() + time;
             std::chrono::steady_clock::now() < end;)
            pictures.uploadUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(2));
    };
    for (const bool dropped : {false, true}) {
        SCOPED_TRACE(dropped);
        Owned<TexturePage> page = pictures.loadFile(path);
        // Waits for the first part to be held, so that the page is given up in the middle of its
        // decoding and not before it.
        while (pictures.heldPictures().empty())
            pumpFor(std::chrono::milliseconds(1));
        ASSERT_FALSE(page->isReady()) << "part of it has reached the GPU, and the rest is on its way";
        // Retiring drops the page for good, while giving back frees its pixels and leaves it
        // usable. Both must stop the decoding under way.
        if (dropped)
            page->retire();
        else
            page->giveBack();
        EXPECT_TRUE(page->isReady()) << "nothing is on its way";
        // Long enough for a leftover strip or a second decoding to show up as a held picture.
        pumpFor(std::chrono::milliseconds(300));
        EXPECT_THAT(pictures.heldPictures(), testing::IsEmpty());
    }
}

TEST_F(PictureStripsTest, WithoutARendererAPictureHasNoTextureAndNothingWaitsForOne) {
    PictureLoader pictures{PictureLoader::Decoding::InBackground};
    const Owned<TexturePage> page = pictures.loadFile(sourceFolder() + "/assets/graphics/sd/tesla/tesla.png");
    // No window has been opened, so the call must return null at once. Waiting for a renderer
    // would hang the test here, and the lazy page below, which decodes when drawn, must not wait
    // either.
    EXPECT_EQ(static_cast<Picture&>(*page).texture(), nullptr);
    const Owned<TexturePage> lazy =
        pictures.loadFileWhenDrawn(sourceFolder() + "/assets/graphics/ld/common/common.png");
    EXPECT_EQ(static_cast<Picture&>(*lazy).texture(), nullptr);
}

} // namespace
} // namespace tindravel
