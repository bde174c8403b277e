// Real pixels, from the game's renderer on a window without a display.
#include <thread>

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "display/DisplayImage.h"
#include "display/DrawList.h"
#include "display/Stage.h"
#include "host/LiveVideo.h"
#include "host/PictureLoader.h"
#include "host/Speakers.h"
#include "host/Window.h"
#include "runtime/Files.h"
#include "support/TestRuntime.h"

namespace tindravel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

MATCHER_P(IsColor, expected, "") {
    *result_listener << std::hex << arg;
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) <=
               4;
    });
}

struct WindowTest : testing::Test {
    /// A sheet of 32 x 16: red on the left, half-transparent green on the right.
    WindowTest() {
        const SdlSurface pixels(SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_ARGB8888));
        const SDL_Rect left{0, 0, 16, 16};
        SDL_FillRect(pixels.get(), nullptr, 0x8000FF00);
        SDL_FillRect(pixels.get(), &left, 0xFFC80000);
        IMG_SavePNG(pixels.get(), sheetFile.c_str());
        sheet = pictures.loadFile(sheetFile);
    }

    DisplayImage& addHalf(int half, Vec2 position) {
        auto& image =
            root.add<DisplayImage>(Texture{"half", sheet.get(), {16.0 * half, 0, 16, 16}, {}, {16, 16}});
        image.setPosition(position);
        return image;
    }

    Color drawnAt(int x, int y, VideoPlayback* video = nullptr) {
        root.drawFrame(list);
        window.draw(list, video);
        const SdlSurface frame = window.readPixels();
        const auto* pixel = static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch + x * 3;
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    /// For what goes on in the background, or in real time.
    bool runUntil(const std::function<bool()>& condition) {
        for (int tries = 0; tries < 10'000 && !condition(); ++tries) {
            std::this_thread::sleep_for(2ms);
            game.runFrames(1);
        }
        return condition();
    }

    PictureLoader pictures{PictureLoader::Decoding::InBackground};
    Window window{{200, 100}, pictures, Window::Kind::Offscreen};
    TestRuntime game;
    std::string sheetFile = game.device.data / "sheet.png";
    Owned<TexturePage> sheet;
    Stage root{pictures, 200, 100};
    DrawList list;
};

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
    EXPECT_THAT(drawnAt(68, 88), IsColor(0x648000));
    EXPECT_THAT(drawnAt(88, 88), IsColor(0xC88000));
}

TEST_F(WindowTest, FiltersOneImageOfASheetAndRestoresAllAfterALostContext) {
    addHalf(0, {0, 0});
    addHalf(0, {20, 0}).filter = {.saturation = -1};
    addHalf(1, {40, 0}).filter = {.saturation = -1};
    addHalf(0, {60, 0});

    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(drawnAt(8, 8), IsColor(0xC80000));
        EXPECT_THAT(drawnAt(28, 8), IsColor(0x3C3C3C));
        EXPECT_THAT(drawnAt(48, 8), IsColor(0x4B4B4B));
        EXPECT_THAT(drawnAt(68, 8), IsColor(0xC80000));
        window.restoreTextures();
    }
}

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

struct LiveVideoTest : WindowTest {
    static constexpr Color RED = 0xC02020;
    static constexpr Color BLUE = 0x2040C0;

    bool noSoundCard = SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Speakers speakers;
    Owner listener;
};

TEST_F(LiveVideoTest, PlaysToItsEndOnThePlaneOrInSoftwareAndStandsStillWhilePaused) {
    addHalf(0, {50, 30});
    LiveVideo video(sourceFolder() + "/tests/data/red-then-blue.mp4", speakers, true);
    bool finished = false;
    video.finished.add(listener, [&] { finished = true; });
    video.showOnPlane({40, 20, 128, 64});

    // Pausing before each look keeps a slow machine from missing the red half.
    ASSERT_TRUE(runUntil([&] {
        video.setPaused(true);
        return drawnAt(100, 50, &video) != BLACK;
    }));
    std::this_thread::sleep_for(600ms);
    EXPECT_THAT(drawnAt(100, 50, &video), IsColor(RED));
    EXPECT_THAT(drawnAt(58, 38, &video), IsColor(0xC80000)) << "the plane lies beneath the display";
    EXPECT_THAT(drawnAt(30, 50, &video), IsColor(BLACK));

    video.setPaused(false);
    ASSERT_TRUE(runUntil([&] { return finished; }));
    EXPECT_THAT(drawnAt(100, 50, &video), IsColor(BLUE));
    video.showInSoftware({40, 20, 128, 64});
    EXPECT_THAT(drawnAt(58, 38, &video), IsColor(BLUE)) << "the fallback lies above it";
}

TEST_F(LiveVideoTest, AFileThatIsNoVideoIsReportedOnceAndNeverFinishes) {
    CapturedErrors errors;
    LiveVideo video(sheetFile, speakers, true);
    video.finished.add(listener, [] { FAIL(); });
    ASSERT_TRUE(runUntil([&] { return !errors.lines.empty(); }));
    game.runFrames(10);
    EXPECT_THAT(drawnAt(100, 50, &video), IsColor(BLACK));
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("sheet.png")));
}

} // namespace
} // namespace tindravel
