// Every picture, frame and video that the game asks for is there, in all three sets.
#include <sstream>

#include <gtest/gtest.h>

#include "display/AtlasSheet.h"
#include "display/Stage.h"
#include "game/Constants.h"
#include "game/utility/HandleScale.h"
#include "support/PlayTest.h"

namespace tindravel {
namespace {

// One atlas as the game uses it. The picture is the path of the first sheet below the graphics
// folder; stills and clips are names separated by spaces, which words() splits.
struct Atlas {
    const char* name;
    const char* picture;
    const char* stills;
    const char* clips;
};

// A list that runs over several literals needs a space at the end of each line, because the
// compiler joins them directly: without it "arrow4" and "arrow5" would become the single name
// "arrow4arrow5".
constexpr Atlas ATLASES[] = {
    {"common", "common/common.png",
     "sferaLancio sferaLancioB lancio morte bussola flussoCanalizzatore arrow1 arrow2 arrow3 arrow4 "
     "arrow5 timerSlice catapultBulbOn catapultBulbOff catapultCenter catapultRing catapultBase "
     "catapultTop obloAperto obloChiuso oblostart scaletta coin0003 texture metal angolo dots_0001 bBomb",
     "idle carica select static pistola portalgun anim4 fumo coin vetro gateBlue gateOrange pUpGateIn "
     "dots mExplosion Ragno_cs_v_a_I Ragno_cs_v_a_W caterpillarI caterpillarL"},
    {"ui", "ui/menu/ui.png",
     "0 1 2 3 SupBloccato superpower_ingameOn 0_Game 1_Game 2_Game 3_Game pUpActive pUpInactive cursorOk "
     "cursorNo finger fingerPu Menu_ingame replay_ingame audio_ingameOn audio_ingameOff cuore play "
     "options info exit LevelSelect replay back video TubiOrizz TubiVert giunto1 TuboCurvo1 BulbTriste "
     "bulbShadow bulbettaShadow ragnoShadow pescePallaShadow "
     "teslaShadow caterpillarShadow bulbAppeso filo aggancio logoHalvenmoor logoPowered1 logoPowered2 "
     "MusicIcon AudioIcon corpoBarra bordoBarra guidaFill barFill gear placca cloudOn cloudOff casaBulb "
     "casaBulbette ponte terrario acquario fabbrica fogne cartaOk cartaNo coin0003 vid Vid1",
     "pUpFx CS"},
    {"win", "ui/menu/win.png", "Bulbometro BulbometroAgo BulbometroLight", "BulbFelice"},
    {"map", "ui/map/map.png",
     "tutto Acquilone Mill Pallone1 Pallone2 obloMappa Lock casaBulb casaBulbette ponte terrario "
     "acquario fabbrica fogne 1 2 3 4 5 6 7",
     "acquaBR Canali fumo FumoFabbrica"},
    {"tesla", "tesla/tesla.png", "idle_00000 barrier_000",
     "idle teslaCharging damaged shooting teleportOut teleportIn barrier collision lampi teslaBolt "
     "endTeslaBolt"},
    {"bulbetta", "chapters/chapter2/level14/bulbetta.png", "", "idle"},
    {"chapter1", "chapters/chapter1/common/levelCommons.png",
     "capsuleBottom capsuleTop goccia ventilatoreOff", "ventilatoreOn"},
    {"chapter2", "chapters/chapter2/common/levelCommons.png",
     "capsuleBottom capsuleTop attivo0001 attivo0002 attivo0003 rotto mollaArch_01 mollaArch_01_Glow "
     "ventilatoreOff",
     "attivo fumo mollaFulmini ventilatoreOn"},
    {"chapter3", "chapters/chapter3/common/levelCommons.png",
     "foglia gialloFoglia marronFoglia attivo0001 attivo0002 attivo0003 rotto mollaArch_01 "
     "mollaArch_01_Glow ragnatela_7 ragnatelaRotta gear ventilatoreOff",
     "attivo fumo mollaFulmini ventilatoreOn"},
    {"chapter4", "chapters/chapter4/common/levelCommons.png",
     "capsuleBottom capsuleTop attivo0001 attivo0002 attivo0003 rotto mollaArch_01 mollaArch_01_Glow "
     "gear ventilatoreOff",
     "attivo fumo mollaFulmini ventilatoreOn"},
    {"chapter5", "chapters/chapter5/common/levelCommons.png",
     "bolla bollaEmitter attivo0001 attivo0002 attivo0003 rotto gear pale ventilatoreOff",
     "attivo fumo pescePalla Attack ventilatoreOn"},
    {"chapter6", "chapters/chapter6/common/levelCommons.png",
     "capsuleBottom capsuleTop attivo0001 attivo0002 attivo0003 rotto mollaArch_01 mollaArch_01_Glow "
     "ragnatela_7 ragnatelaRotta gear bobinaStop cerchio ventilatoreOff",
     "attivo fumo mollaFulmini bobina ventilatoreOn"},
    {"chapter7", "chapters/chapter7/common/levelCommons.png",
     "goccia attivo0001 attivo0002 attivo0003 rotto mollaArch_01 mollaArch_01_Glow ragnatela_7 "
     "ragnatelaRotta gear bobinaStop cerchio ventilatoreOff",
     "attivo fumo mollaFulmini bobina ventilatoreOn"},
};

// Splits at any white space, so repeated spaces do no harm and an empty list gives no words. The
// bulbetta atlas, which has no stills, thus skips the loop over them.
std::vector<std::string> words(const char* text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// The parameter is the screen width, and the height follows at 16:9: 480 gives 270, 1024 gives 576
// and 1280 gives 720. The screen is set before game() starts the program with it, and picture()
// relies on that running program for its stage and folders.
struct Assets : PlayTest, testing::WithParamInterface<int> {
    Assets() {
        options.screen = {GetParam(), GetParam() * 9 / 16};
        game();
    }
    static Owned<TexturePage> picture(const std::string& path) {
        return stage().textureLoader.loadFile(
            runtime().applicationFile(HandleScale::graphicsFolder() + path));
    }
};

TEST_P(Assets, EveryFrameLiesOnItsSheet) {
    for (const Atlas& atlas : ATLASES) {
        SCOPED_TRACE(atlas.name);
        const auto description = AtlasDescription::builtIn(HandleScale::descriptionPath(atlas.name));
        const std::string picture = atlas.picture;
        // The description names its sheets without a folder, so only the part after the last slash
        // is compared: "common/common.png" must match "common.png". The assertion ends the whole
        // test, so the atlases after a mismatch are not looked at.
        ASSERT_EQ(description.sheets.front(), picture.substr(picture.rfind('/') + 1));
        // Owns the loaded pages until the end of the pass, so that they are still there while the
        // sheet made from their textures is queried.
        std::vector<Owned<TexturePage>> pages;
        std::vector<Texture> sheets;
        for (const std::string& file : description.sheets) {
            // Further sheets are looked for in the folder of the first one. For "ui/menu/ui.png"
            // the prefix is "ui/menu/", with its slash.
            pages.push_back(Assets::picture(picture.substr(0, picture.rfind('/') + 1) + file));
            EXPECT_LE(std::max(pages.back()->width, pages.back()->height), 4096);
            sheets.push_back(Texture::whole(*pages.back(), file));
        }
        // Each frame lies on its own sheet, or this throws.
        const AtlasSheet sheet(sheets, description);
        for (const std::string& still : words(atlas.stills))
            EXPECT_TRUE(sheet.hasTexture(still)) << still;
        for (const std::string& clip : words(atlas.clips))
            EXPECT_TRUE(sheet.hasFrames(clip)) << clip;
    }
}

TEST_P(Assets, EveryBackgroundCoversTheCamerasBounds) {
    constexpr double DRAWN_SCALE = 2;
    // The width that a background must cover, with a fifth more than the stage. The height needed
    // follows from the picture's own ratio. If the bounds were 1200 wide, bg.jpg at 4:3 would have
    // to cover 1200 x 900, and at a drawn scale of 2 a page of 600 x 450 would just do.
    const double boundsWidth = 1.2 * Constants::STAGE_WIDTH * HandleScale::SCALE_FACTOR;
    for (int chapter = 1; chapter <= Constants::NUM_TOT_CHAP; ++chapter) {
        for (const auto& [file, ratio] : {std::pair{"bg.jpg", 4.0 / 3}, {"bg1_6.jpg", 670.0 / 378}}) {
            const auto page = picture("chapters/chapter" + std::to_string(chapter) + "/background/" + file);
            EXPECT_GE(page->width * DRAWN_SCALE, boundsWidth) << page->source;
            EXPECT_GE(page->height * DRAWN_SCALE, boundsWidth / ratio) << page->source;
        }
    }
    // For these pictures it is enough that they load; their size is not compared with the bounds.
    for (const char* file : {"ui/menu/BgMenu.jpg", "ui/menu/BgMenu16.jpg", "ui/menu/mainImage.png"})
        EXPECT_NO_THROW(picture(file));
}

// The name generator appends the width to each test's name, so that a failure shows which screen
// width it belongs to.
INSTANTIATE_TEST_SUITE_P(ScreenWidths, Assets, testing::Values(480, 1024, 1280),
                         testing::PrintToStringParamName());

} // namespace
} // namespace tindravel
