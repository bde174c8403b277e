/*
 * Checks how files become textures, atlas frames, clips and drawn text, and how bad input is
 * reported. Most tests write small files into a temporary folder, queue them, load them for an
 * owner and run frames, since the progress reports come with the frames and not from the load
 * call. The LateAssets tests swap in a loader whose pages are decoded only on request, which
 * separates knowing a picture's size from having its pixels. Their page counters then show which
 * sheets were fetched ahead or given back.
 */
#include <gmock/gmock.h>

#include "display/AssetRegistry.h"
#include "display/AtlasSheet.h"
#include "display/DrawList.h"
#include "display/ParticleSettings.h"
#include "display/TextLabel.h"
#include "runtime/Diagnostics.h"
#include "runtime/Files.h"
#include "support/TestStage.h"

namespace tindravel {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// The suffix s keeps the zero bytes, at which a string made from the bare literal would end. No
// pixels follow: a header is enough wherever a test needs only the size.
const std::string PNG_300_BY_2 = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\x2C\0\0\0\x02"s;
const std::string JPEG_640_BY_480 = "\xFF\xD8\xFF\xE0\0\x04..\xFF\xC2\0\x11\x08\x01\xE0\x02\x80"s;

// Matches a callable, not a value, so the failing call has to be wrapped in a lambda.
auto failsNaming(const std::string& text) {
    return testing::ThrowsMessage<FatalError>(testing::HasSubstr(text));
}

struct Assets : testing::Test, TestStage {
    Assets() { device.appFolder = folder.path(); }

    void queue(const std::string& path, const std::string& bytes) {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_FALSE(writeFileAtomically(folder / path, bytes));
        registry.queueFile(path);
    }
    void load(Owner& owner) {
        // Shares pile up over all loads of a test, so two finished loads leave two entries of 1.
        registry.loadQueuedFiles(owner, [this](double share) { progress.push_back(share); });
    }
    AtlasSheet atlas(const std::string& frames) {
        return {picture("sheet", 64, 64),
                AtlasDescription::parse("sheet.xml", "<TextureAtlas>" + frames + "</TextureAtlas>")};
    }

    TemporaryFolder folder;
    AssetRegistry registry;
    Owner user;
    std::vector<double> progress;
};

TEST_F(Assets, PicturesArriveBetweenFramesUnderTheirBareNames) {
    queue("ui/ui.png", PNG_300_BY_2);
    queue("one/bg.jpg", JPEG_640_BY_480);
    load(user);
    EXPECT_THAT(progress, ElementsAre());
    runFrames(5);
    // Two files and five frames give a single report.
    EXPECT_THAT(progress, ElementsAre(1));
    EXPECT_EQ(registry.textureByName("ui").frameSize, (Vec2{300, 2}));
    EXPECT_EQ(registry.textureByName("bg").frameSize, (Vec2{640, 480}));
}

TEST_F(Assets, TheSameFileIsKeptAndAnotherOfItsNameReplacesIt) {
    queue("one/bg.jpg", JPEG_640_BY_480);
    load(user);
    runFrames(1);
    const Texture first = registry.textureByName("bg");
    registry.queueFile("one/bg.jpg");
    load(user);
    runFrames(1);
    // A Texture is true while its page lives, so this copy tells whether the page was kept or
    // replaced.
    EXPECT_TRUE(first);

    queue("two/bg.png", PNG_300_BY_2);
    load(user);
    runFrames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(registry.textureByName("bg").width(), 300);

    registry.queueFile("two/bg.png");
    load(user);
    registry.dropTexture("bg");
    runFrames(1);
    EXPECT_TRUE(registry.hasTexture("bg")) << "dropped while it was being asked for again";
}

TEST_F(Assets, APictureDroppedAndAskedForAgainInOneFrameIsKept) {
    queue("one/bg.jpg", JPEG_640_BY_480);
    queue("one/sheet.png", PNG_300_BY_2);
    load(user);
    runFrames(1);
    const Texture background = registry.textureByName("bg");
    const Texture sheet = registry.textureByName("sheet");

    registry.dropTexture("bg");
    registry.dropTexture("sheet");
    EXPECT_TRUE(background && sheet) << "until the next safe point";
    registry.queueFile("one/bg.jpg");
    queue("two/sheet.png", PNG_300_BY_2);
    // Both names were dropped and asked for again. bg comes from the same file, so its page is
    // spared; sheet now means another file, so its old page goes within this very call, before a
    // frame runs.
    load(user);
    EXPECT_TRUE(background);
    EXPECT_FALSE(sheet) << "freed before the new one is made";
    runFrames(1);
    EXPECT_TRUE(background);
    EXPECT_THAT(progress, ElementsAre(1, 1));

    registry.dropTexture("bg");
    runFrames(1);
    EXPECT_FALSE(background) << "nothing asked for it again";
    EXPECT_FALSE(registry.hasTexture("bg"));
}

/// Pages whose pixels arrive when the test says so.
struct LatePages : TextureLoader {
    // Becomes ready when a test sets decoded or when someone waits for it, and counts the calls
    // that fetch it ahead or give it back.
    struct Page : TexturePage {
        using TexturePage::TexturePage;
        bool isReady() override { return decoded; }
        void waitUntilReady() override { decoded = true; }
        void prefetch() override { ++prefetches; }
        void giveBack() override { ++givenBack; }
        bool decoded = false;
        int prefetches = 0;
        int givenBack = 0;
    };
    Owned<TexturePage> loadFile(const std::string& path) override {
        auto page = makeOwned<Page>(path, 8, 8);
        // The caller owns the page. This pointer only watches it, and is good for as long as the
        // page is kept.
        made.push_back(page.get());
        return page;
    }
    Owned<TexturePage> loadBytes(const std::string& path, std::string_view) override {
        return loadFile(path);
    }

    std::vector<Page*> made;
};

TEST(LateAssets, ALoadForWhatACoverHidesWaitsOnlyForThePicturesSizes) {
    TestRuntime test;
    LatePages loader;
    Stage root{loader, 1280, 720};
    AssetRegistry registry;
    Owner user;
    std::vector<std::string> reports;
    const auto load = [&](AssetRegistry::Arrival arrival, const std::string& name) {
        registry.queueFile(name + ".png");
        // The report comes in a later frame, when the name parameter is gone, so the callback
        // takes a copy of it.
        registry.loadQueuedFiles(
            user, [&reports, name](double share) { reports.push_back(name + std::to_string(share)); },
            arrival);
    };
    load(AssetRegistry::Arrival::Decoded, "menu");
    load(AssetRegistry::Arrival::Begun, "level");
    root.advanceTime(test.services.advanceFrame());
    // The menu was asked for first but waits for its pixels, while the level needs only its size.
    // A load that waits does not hold up the one behind it.
    EXPECT_THAT(reports, ElementsAre("level1.000000"));
    EXPECT_EQ(registry.textureByName("level").width(), 8);

    loader.made.at(0)->decoded = true;
    root.advanceTime(test.services.advanceFrame());
    EXPECT_THAT(reports, ElementsAre("level1.000000", "menu1.000000"));

    // Forces the pixels that the level's load did not wait for.
    registry.waitForPixels();
    EXPECT_TRUE(loader.made.at(1)->decoded);
}

TEST(LateAssets, ASheetIsDecodedOnceAFrameOfItIsHandedOutAndGivenBackWhenANewScreenHandsOutNone) {
    TestRuntime test;
    LatePages loader;
    Stage root{loader, 1280, 720};
    AssetRegistry registry;
    Owner user;
    // The bulb names no sheet and so lies on the atlas's own cast.png; the spider names another.
    // The pages are made in that order, which the indices into made rely on.
    const AtlasDescription atlas = AtlasDescription::parse("cast.xml", R"(<TextureAtlas imagePath="cast.png">
        <SubTexture name="bulb" x="0" y="0" width="4" height="4"/>
        <SubTexture name="spider" imagePath="castSpider.png" x="0" y="0" width="8" height="8"/>
        </TextureAtlas>)");
    const auto showScreen = [&](const std::vector<std::string>& shown) {
        registry.queueSheets("cast/", atlas);
        registry.loadQueuedFiles(
            user,
            [&](double share) {
                if (share != 1)
                    return;
                const AtlasSheet sheet(registry.sheets(atlas), atlas);
                // Handing out a frame is what marks its sheet as needed, so the names in shown
                // decide which page is fetched.
                for (const std::string& name : shown)
                    EXPECT_EQ(sheet.texture(name).page->source,
                              loader.made.at(name == "bulb" ? 0 : 1)->source);
                registry.waitForPixels();
            },
            AssetRegistry::Arrival::Begun);
        // The callback runs in here, before showScreen returns, so it may hold shown by reference.
        root.advanceTime(test.services.advanceFrame());
    };

    showScreen({"bulb"});
    // An ASSERT, because the next two lines would read past the end of a shorter list.
    ASSERT_EQ(loader.made.size(), 2U);
    const LatePages::Page& bulbs = *loader.made[0];
    const LatePages::Page& spiders = *loader.made[1];
    EXPECT_EQ(fileStem(spiders.source), "castSpider");
    EXPECT_GT(bulbs.prefetches, 0);
    EXPECT_EQ(spiders.prefetches, 0) << "nothing of it was handed out";

    showScreen({"bulb", "spider"});
    EXPECT_GT(spiders.prefetches, 0);
    showScreen({"spider"});
    EXPECT_EQ(bulbs.givenBack, 1) << "the new screen handed out none of it";
    EXPECT_EQ(spiders.givenBack, 0);
    showScreen({"bulb", "spider"});
    // Still the one from the screen before: this screen uses both sheets, so neither is given
    // back.
    EXPECT_EQ(bulbs.givenBack + spiders.givenBack, 1);

    // One texture cannot stand for an atlas that is spread over two sheets.
    EXPECT_THAT([&] { AtlasSheet(registry.textureByName("cast"), atlas); },
                failsNaming("cast.xml: 2 sheets"));
    EXPECT_THAT(
        [] {
            AtlasDescription::parse(
                "bare.xml", R"(<TextureAtlas><SubTexture name="a" imagePath="b.png" x="0" y="0" width="1"
                    height="1"/></TextureAtlas>)");
        },
        failsNaming("bare.xml: the frame \"a\" names its sheet, and the atlas none"));
    const AtlasDescription twice = AtlasDescription::parse("twice.xml", R"(<TextureAtlas imagePath="a.png">
        <SubTexture name="a" x="0" y="0" width="1" height="1"/>
        <SubTexture name="a" imagePath="b.png" x="1" y="0" width="1" height="1"/></TextureAtlas>)");
    // The second frame is passed over entirely, so the sheet that only it names is not listed
    // either.
    EXPECT_EQ(twice.sheets, std::vector<std::string>{"a.png"})
        << "the first of two frames of one name counts";
    EXPECT_EQ(twice.frames.at("a").region.x, 0);
}

TEST_F(Assets, ALoadEndsWithItsOwner) {
    queue("map.png", PNG_300_BY_2);
    load(user);
    // Retiring the owner before a frame has run ends the load: neither its report nor its texture
    // arrives.
    user.retire();
    runFrames(2);
    EXPECT_THAT(progress, ElementsAre());
    EXPECT_FALSE(registry.hasTexture("map"));
}

TEST_F(Assets, AMissingOrBrokenFileIsNamed) {
    registry.queueFile("absent.png");
    EXPECT_THAT([&] { load(user); }, failsNaming("absent.png"));
    // No bytes, bytes that are no picture, and two headers cut off before the size is complete.
    for (const std::string& bytes :
         {""s, "a text"s, PNG_300_BY_2.substr(0, 22), JPEG_640_BY_480.substr(0, 9)}) {
        queue("broken.png", bytes);
        EXPECT_THAT([&] { load(user); }, failsNaming("broken.png"));
    }
    // Broken XML, a width that is no number, and a frame that leaves its sheet: 60 + 5 = 65, one
    // more than the 64 that atlas gives it.
    for (const char* frames : {"<SubTexture", "<SubTexture name='a' x='0' y='0' width='wide' height='1'/>",
                               "<SubTexture name='a' x='60' y='0' width='5' height='1'/>"})
        EXPECT_THAT([&] { atlas(frames); }, failsNaming("sheet.xml"));
    EXPECT_THAT([&] { atlas("").texture("coin"); }, failsNaming("sheet.xml: no frame \"coin\""));
    EXPECT_THAT([] { ParticleSettings::parse("steam.xml", "<particleEmitterConfig/>"); },
                failsNaming("steam.xml"));
}

TEST_F(Assets, AClipIsItsPrefixAndANumber) {
    std::string frames;
    // An underscore may stand before the number. Other letters, another case, no number or
    // something after the number rule a name out. The rest are sorted by value, so 9 comes before
    // 10, which sorting by text would turn round.
    for (const std::string name :
         {"bobina10", "bobinaStop", "bobina_9", "Bobina3", "bobina0001", "bobina", "bobina2x"})
        frames += "<SubTexture name='" + name +
                  "' x='0' y='0' width='4' height='4' frameX='-1' frameY='-2' " +
                  "frameWidth='10' frameHeight='12'/>";

    std::vector<std::string> names;
    for (const Texture& frame : atlas(frames).frames("bobina")) {
        names.push_back(frame.name);
        // A negative frameX and frameY are the empty margin cut off at the left and top, so the
        // ink starts at 1 and 2. The height is that of the whole frame, not of the 4 that are
        // drawn.
        EXPECT_EQ(frame.drawnRect(), (Rect{1, 2, 4, 4}));
        EXPECT_EQ(frame.height(), 12);
    }
    EXPECT_THAT(names, ElementsAre("bobina0001", "bobina_9", "bobina10"));
}

TEST_F(Assets, TextIsKernedScaledAndAlignedLineByLine) {
    root.registerFont(BitmapFont::parse(picture("Font", 64, 64), "font.xml", R"(
        <font><info face="Face" size="10"/><common lineHeight="12"/><chars>
          <char id="65" x="0" y="0" width="6" height="8" xoffset="1" yoffset="2" xadvance="8"/>
          <char id="233" x="8" y="0" width="4" height="8" xoffset="0" yoffset="0" xadvance="5"/>
        </chars><kernings><kerning first="65" second="233" amount="-2"/></kernings></font>)"));
    auto& label = root.add<TextLabel>(Vec2{100, 100}, "Aé?\nA", "Face", 20);
    label.hAlign = HAlign::Right;
    // Size 20 doubles a font made at 10. The first line is (8 - 2 + 5) * 2 = 22 wide, as the
    // question mark has no glyph and takes no room; two lines of 12 * 2 make 48.
    EXPECT_EQ(label.textSize(), (Vec2{22, 48}));

    DrawList list;
    root.drawFrame(list);
    const auto corners = list.vertices(list.batches().at(0));
    std::vector<Vec2> inkCorners;
    // Each glyph has four vertices, the first of them its top left corner.
    for (std::size_t first = 0; first < corners.size(); first += 4)
        inkCorners.push_back({corners[first].x, corners[first].y});
    EXPECT_THAT(inkCorners, ElementsAre(Vec2{80, 30}, Vec2{90, 26}, Vec2{86, 54}));
}

} // namespace
} // namespace tindravel
