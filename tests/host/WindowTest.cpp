// Real pixels, from the game's renderer on a window without a display.
#include "host/WindowTest.h"

#include "runtime/Files.h"

namespace tindravel {
namespace {

using testing::HasSubstr;

TEST_F(WindowTest, DrawsRegionsWithTintAlphaAndBlendMode) {
    addHalf(0, {0, 0});
    addHalf(0, {20, 0}).color = 0x808080;
    addHalf(0, {40, 0}).alpha = 0.5;
    addHalf(0, {60, 80});
    addHalf(1, {60, 80});
    addHalf(0, {80, 80});
    addHalf(1, {80, 80}).blendMode = BlendMode::Add;

    EXPECT_THAT(drawnAt(8, 8), IsColor(0xC80000));
    // Between the first two images nothing is drawn, so a region that bled past its edge would
    // show here.
    EXPECT_THAT(drawnAt(18, 8), IsColor(0x000000));
    // The tint multiplies: 200 * 128 / 255 is about 100, or 0x64. Half alpha over black gives the
    // same.
    EXPECT_THAT(drawnAt(28, 8), IsColor(0x640000));
    EXPECT_THAT(drawnAt(48, 8), IsColor(0x640000));
    // Half 1 covers about half of the red beneath, 200 to 100, and brings 0x80 of green; added
    // instead, it leaves the red at 0xC8.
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
        // Without saturation a colour becomes its luminance: red 200 * 0.3 = 60, or 0x3C, and
        // green 128 * 0.59 is about 75, or 0x4B.
        EXPECT_THAT(drawnAt(28, 8), IsColor(0x3C3C3C));
        EXPECT_THAT(drawnAt(48, 8), IsColor(0x4B4B4B));
        EXPECT_THAT(drawnAt(68, 8), IsColor(0xC80000));
        // The second round must draw the same from restored textures, filtered images included.
        window.restoreTextures();
    }
}

TEST_F(WindowTest, APictureThatIsCutShortIsFatalByName) {
    for (const std::string name : {"mainImage.png", "BgMenu.jpg"}) {
        const std::string whole = readFile(sourceFolder() + "/assets/graphics/ld/ui/menu/" + name).value();
        const std::string broken = game.device.data / name;
        ASSERT_FALSE(writeFileAtomically(broken, whole.substr(0, whole.size() / 2)));
        const Owned<TexturePage> page = pictures.loadFile(broken);
        // The load itself returns normally; the error surfaces on this thread while the page is
        // polled.
        EXPECT_THAT([&] { runUntil([&] { return page->isReady(); }); },
                    testing::ThrowsMessage<FatalError>(HasSubstr(name)));
    }
}

} // namespace
} // namespace tindravel
