// Real pixels, from the game's renderer on a window without a display.
#include "host/window/WindowTest.h"

#include <cmath>
#include <cstdio>

#include <jpeglib.h>

#include "host/pictures/Picture.h"
#include "host/video/VideoFile.h"
#include "host/video/VideoPlayback.h"
#include "runtime/Files.h"

namespace tindravel {
namespace {

using testing::HasSubstr;

// The images stand 20 apart and are 16 wide, so x = 18 falls into a gap and shows the black behind
// them. Tint and alpha both halve the red: 200 * 128 / 255 is 100, or 0x64.
TEST_F(WindowTest, DrawsRegionsWithTintAlphaAndBlendMode) {
    addHalf(0, {0, 0});
    addHalf(0, {20, 0}).color = 0x808080;
    addHalf(0, {40, 0}).alpha = 0.5;
    addHalf(0, {60, 80});
    addHalf(1, {60, 80});
    addHalf(0, {80, 80});
    addHalf(1, {80, 80}).blendMode = BlendMode::Add;

    EXPECT_THAT(drawnAt(8, 8), IsColor(0xC80000));
    EXPECT_THAT(drawnAt(18, 8), IsColor(0x000000));
    EXPECT_THAT(drawnAt(28, 8), IsColor(0x640000));
    EXPECT_THAT(drawnAt(48, 8), IsColor(0x640000));
    // Green of alpha 0x80 over red: 200 * (1 - 128 / 255) leaves 100 of the red, and 255 * 128 /
    // 255 adds 128 of green. In the Add mode below, the red keeps its full 200.
    EXPECT_THAT(drawnAt(68, 88), IsColor(0x648000));
    EXPECT_THAT(drawnAt(88, 88), IsColor(0xC88000));
}

// All four images share one sheet, and the last has no filter, so its red shows that a filter
// stays with its own image. The second round draws the same list of images after
// restoreTextures(), which must bring back filtered and plain pixels alike.
TEST_F(WindowTest, FiltersOneImageOfASheetAndRestoresAllAfterALostContext) {
    addHalf(0, {0, 0});
    addHalf(0, {20, 0}).filter = {.saturation = -1};
    addHalf(1, {40, 0}).filter = {.saturation = -1};
    addHalf(0, {60, 0});

    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(drawnAt(8, 8), IsColor(0xC80000));
        EXPECT_THAT(drawnAt(28, 8), IsColor(0x3C3C3C));
        // Green's share of luminance is about 0.59, so 255 turns into a grey of 150, and the
        // half's alpha of 0x80 over black brings that to 75, or 0x4B. Red gives about 0.3 * 200 =
        // 60, or 0x3C.
        EXPECT_THAT(drawnAt(48, 8), IsColor(0x4B4B4B));
        EXPECT_THAT(drawnAt(68, 8), IsColor(0xC80000));
        window.restoreTextures();
    }
}

TEST_F(WindowTest, APictureThatNoScreenShowsIsGivenBackAndDrawsAsBeforeWhenShownAgain) {
    auto& image = addHalf(0, {0, 0});
    auto& picture = static_cast<Picture&>(*sheet);
    // Unseen for a while, or at once, as the end screen covers a level.
    for (const int unseenFrames : {400, 0}) {
        SCOPED_TRACE(unseenFrames);
        image.visible = true;
        EXPECT_THAT(drawnAt(8, 8), IsColor(0xC80000));
        image.visible = false;
        if (unseenFrames == 0)
            sheet->giveBack();
        // drawnAt() does not call endFrame(), so the unseen frames are played here in full. Even
        // after giveBack() two of them pass before the bytes are counted.
        for (int frame = 0; frame < std::max(unseenFrames, 2); ++frame) {
            root.drawFrame(list);
            window.draw(list, nullptr);
            pictures.endFrame();
        }
        EXPECT_EQ(picture.heldBytes(), 0U);
    }
    // drawnAt() draws a single frame and does not wait for the loader, so the very first frame
    // that shows the picture again must have its pixels.
    image.visible = true;
    EXPECT_THAT(drawnAt(8, 8), IsColor(0xC80000));
}

// Half of the bytes keep the start of the file, so it still looks like a picture until its data
// runs out. The error must come out of runUntil() on the test's own thread, though the loader
// decodes in the background, and must hold the file's name.
TEST_F(WindowTest, APictureThatIsCutShortIsFatalByName) {
    for (const std::string name : {"mainImage.png", "BgMenu.jpg"}) {
        const std::string whole = readFile(sourceFolder() + "/assets/graphics/ld/ui/menu/" + name).value();
        const std::string broken = game.device.data / name;
        ASSERT_FALSE(writeFileAtomically(broken, whole.substr(0, whole.size() / 2)));
        const Owned<TexturePage> page = pictures.loadFile(broken);
        EXPECT_THAT([&] { runUntil([&] { return page->isReady(); }); },
                    testing::ThrowsMessage<FatalError>(HasSubstr(name)));
    }
}

/// A video that shows one picture of one colour in BT.709.
struct StillVideo : VideoPlayback {
    StillVideo() : VideoPlayback("still") {
        frame.planes.assign(16 * 16, 150);
        // The planes lie one after another: 256 bytes of Y, then 64 each of U and V at a quarter
        // of the size. This fills both with 90, and the next line overwrites V, which begins at
        // 256 * 5 / 4 = 320.
        frame.planes.resize(16 * 16 * 3 / 2, 90);
        std::fill(frame.planes.begin() + 16 * 16 * 5 / 4, frame.planes.end(), 170);
    }
    Shown pictureNow() override { return {&frame, false}; }

    /// As SDL converts it.
    Color color() const {
        // The conversion mode is global to SDL, so it is set for this one call and put back to the
        // mode for pictures, or later conversions would come out in the wrong colours.
        SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_BT709);
        std::array<std::uint8_t, 4 * 16 * 16> pixels{};
        SDL_ConvertPixels(16, 16, SDL_PIXELFORMAT_IYUV, frame.planes.data(), 16, SDL_PIXELFORMAT_RGBA32,
                          pixels.data(), 16 * 4);
        SDL_SetYUVConversionMode(YuvConversionMode::PICTURES);
        return pixels[0] << 16 | pixels[1] << 8 | pixels[2];
    }

    VideoFrame frame{16, 16, true, {}};
};

/// Writes a JPEG of odd sides, in five strips, the last of them odd: ramps of red and green, and blue in
/// blocks whose edges lie on even rows and columns, where chroma from the wrong rows would show. The last
/// row and column lie inside a block, so that the corner keeps its own colour.
std::string savedOddJpeg(const std::string& path) {
    constexpr int WIDTH = 1501, HEIGHT = 181;
    const SdlSurface pixels(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 24, SDL_PIXELFORMAT_RGB24));
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            // Rows are found by the pitch, since SDL may pad them beyond their 1501 * 3 = 4503
            // bytes.
            std::uint8_t* pixel = static_cast<std::uint8_t*>(pixels->pixels) + y * pixels->pitch + x * 3;
            pixel[0] = static_cast<std::uint8_t>(x * 255 / WIDTH);
            pixel[1] = static_cast<std::uint8_t>(y * 255 / HEIGHT);
            // The corner at x = 1500, y = 180 is in block 37 + 7 = 44, an even sum, so its blue is
            // 40.
            pixel[2] = (x / 40 + y / 25) % 2 == 0 ? 40 : 220;
        }
    IMG_SaveJPG(pixels.get(), path.c_str(), 95);
    return path;
}

/// Writes a JPEG of one grey channel, which libjpeg gives only as RGB: rings about the middle.
std::string savedGreyJpeg(const std::string& path) {
    constexpr int WIDTH = 120, HEIGHT = 90;
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    // libjpeg needs the error handler before the struct is created, as creation itself may report
    // an error.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = WIDTH;
    jpeg.image_height = HEIGHT;
    jpeg.input_components = 1;
    jpeg.in_color_space = JCS_GRAYSCALE;
    // The defaults depend on the colour space, which must be set by now, and they include a
    // quality, so the call for 95 has to follow.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 95, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    std::array<std::uint8_t, WIDTH> row{};
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x)
            row[x] = static_cast<std::uint8_t>(128 + 100 * std::sin(std::hypot(x - 60, y - 45) / 6));
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&jpeg, &rows, 1);
    }
    // Finishing writes out what libjpeg still buffers, so the file may be closed only afterwards.
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::fclose(file);
    return path;
}

/// Of the RGB of the two, in decibels.
double psnr(const SDL_Surface& drawn, const SDL_Surface& rgba) {
    double squares = 0;
    for (int y = 0; y < rgba.h; ++y)
        for (int x = 0; x < rgba.w; ++x)
            for (int channel = 0; channel < 3; ++channel) {
                const double difference =
                    static_cast<const std::uint8_t*>(drawn.pixels)[y * drawn.pitch + x * 3 + channel] -
                    static_cast<const std::uint8_t*>(rgba.pixels)[y * rgba.pitch + x * 4 + channel];
                squares += difference * difference;
            }
    return 10 * std::log10(255.0 * 255 * rgba.w * rgba.h * 3 / squares);
}

TEST(JpegPictureTest, IsDrawnAsItsRgbaDecodingBesideAVideoAndHeldInTheBytesOfItsTexture) {
    TestRuntime game;
    const std::string menu = sourceFolder() + "/assets/graphics/hd/ui/menu/BgMenu16.jpg";
    const std::string odd = savedOddJpeg(game.device.data / "odd.jpg");
    const std::string grey = savedGreyJpeg(game.device.data / "grey.jpg");
    // Every renderer draws it at the colour of its file: the blocks' hard edges of blue keep their chroma.
    for (const char* renderer : {"opengl", "opengles2", "software"})
        for (const std::string& path : {menu, odd, grey}) {
            SCOPED_TRACE(std::string(renderer) + " " + path);
            // Declared before the window, so destroyed after it: the hints hold for as long as the
            // window lives and do not leak into the next renderer's turn or into other tests.
            const struct ForgetHints {
                ~ForgetHints() { SDL_ResetHints(); }
            } forgetHints;
            // SDL reads this hint when a renderer is created, so it has to be set before the
            // window is made.
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer);
            SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
            PictureLoader loader{PictureLoader::Decoding::InBackground};
            const SdlSurface rgba = decodePicture(path, {});
            const int width = rgba->w, height = rgba->h;
            // The 16 extra rows hold the video, so that one frame draws the picture and the video
            // together and either would show it if the other's colour conversion were applied to
            // it.
            Window window{{width, height + 16}, loader, Window::Kind::Offscreen};
            Stage root{loader, width, height + 16};
            const Owned<TexturePage> page = loader.loadFile(path);
            root.add<DisplayImage>(Texture{
                "whole", page.get(), {0, 0, 1.0 * width, 1.0 * height}, {}, {1.0 * width, 1.0 * height}});
            StillVideo video;
            video.showOnPlane({0, 1.0 * height, 16, 16});
            const auto colorAt = [](const SDL_Surface& pixels, int x, int y) {
                const auto* pixel = static_cast<const std::uint8_t*>(pixels.pixels) + y * pixels.pitch +
                                    x * pixels.format->BytesPerPixel;
                return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
            };
            // And again once the textures have been lost.
            for (int round = 0; round < 2; ++round) {
                DrawList list;
                root.drawFrame(list);
                window.draw(list, &video);
                const SdlSurface drawn = window.readPixels();
                // Nearly exact: for the odd picture's 815,043 samples, 99 dB allows a sum of
                // squares of about 6.7, that is six samples off by one. The grey one, with 32,400
                // samples, must match entirely.
                EXPECT_GE(psnr(*drawn, *rgba), 99);
                EXPECT_THAT(colorAt(*drawn, width - 1, height - 1),
                            IsColor(colorAt(*rgba, width - 1, height - 1)));
                EXPECT_THAT(colorAt(*drawn, 8, height + 8), IsColor(video.color())) << "the video's colours";
                ASSERT_EQ(loader.heldPictures().size(), 1);
                EXPECT_EQ(loader.heldPictures().front().bytes, static_cast<std::size_t>(width) * height * 4);
                window.restoreTextures();
                // The video keeps a texture of its own, apart from the loader's pictures, so it
                // has to be told of the loss separately before the second round.
                video.forgetTexture();
            }
        }
}

} // namespace
} // namespace tindravel
