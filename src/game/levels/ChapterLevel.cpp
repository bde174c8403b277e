#include "game/levels/ChapterLevel.h"

#include "display/AssetRegistry.h"
#include "framework/PhysicsWorld.h"
#include "game/Constants.h"
#include "game/GameData.h"
#include "game/gravity/Gravity.h"
#include "game/levels/Weather.h"
#include "game/screens/HandleScreensMenu.h"
#include "game/utility/AssetsInit.h"
#include "game/utility/HandleAssets.h"
#include "game/utility/HandleLayoutObjects.h"
#include "ui/ScreenSwitcher.h"

#include <algorithm>
#include <array>
#include <span>

namespace tindravel {

namespace {

/// What pieces, power-ups and the bulb show only as play goes on, and the end screen's score board: a sheet
/// is decoded once a frame of it is handed out, and one first handed out in play would be decoded then.
constexpr std::array LATER_FROM_COMMON{"mExplosion",   "morte",      "gateBlue",       "pUpGateIn",
                                       "dots",         "texture",    "bBomb",          "flussoCanalizzatore",
                                       "sferaLancioB", "obloChiuso", "catapultBulbOn", "catapultBulbOff",
                                       "coin0003"};
/// The same of the interface's sheet: the power-ups' pictures as they are armed, and the end screen's but
/// for the gauge and the happy bulb, which have a sheet of their own.
constexpr std::array LATER_FROM_UI{"pUpActive", "cursorOk",    "cursorNo",  "BulbTriste", "replay",
                                   "play",      "LevelSelect", "TubiOrizz", "TubiVert",   "giunto1",
                                   "cuore",     "0",           "1",         "2",          "3"};
/// The same of the level's sheet, by the piece that shows them.
struct ShownLater {
    const char* piece;
    const char* frame;
};
constexpr std::array LATER_FROM_LEVEL_SHEET{ShownLater{"SwitchOnOff", "rotto"},
                                            ShownLater{"SwitchOnOff", "fumo"},
                                            ShownLater{"spider", "ragnatelaRotta"}};

/// A clip by its prefix, or a single frame by its name.
void handOutNow(const AtlasSheet& atlas, const char* name) {
    if (atlas.hasFrames(name))
        atlas.frames(name);
    else if (atlas.hasTexture(name))
        atlas.texture(name);
}

void handOutNow(const AtlasSheet& atlas, std::span<const char* const> names) {
    for (const char* name : names)
        handOutNow(atlas, name);
}

using CreateWeather = Owned<ObjectEmitter> (*)(const Rect& bounds, const AtlasSheet& atlas);

CreateWeather currentWeather() {
    static constexpr std::array<CreateWeather, 7> WEATHER{
        createEmitterGocce, nullptr, createEmitterLeaves,  nullptr,
        createEmitterWater, nullptr, createEmitterPioggia,
    };
    return WEATHER.at(GameData::CURRENT_CHAPTER - 1);
}

} // namespace

void ChapterLevel::initialize() {
    _chapter = GameData::CURRENT_CHAPTER;
    ALevel::initialize();
    _framing.setBounds();
    _framing.initCamera();
    addCameraControl();

    if (Constants::CACHE) {
        createResources();
        return;
    }
    createAssets();
    // The level is built behind its loading cover while its pictures decode.
    HandleAssets::assets().loadQueuedFiles(
        *this,
        [this](double progress) {
            if (progress != 1)
                return;
            createResources();
            // Its sounds load meanwhile, and the pixels come sooner than between frames.
            HandleAssets::assets().waitForPixels();
        },
        AssetRegistry::Arrival::Begun);
}

void ChapterLevel::createAssets() {
    ALevel::createAssets();
    HandleAssets::assets().queueSheets(chapterFolder(_chapter) + "/common/", AssetsInit::xmlChap(_chapter));
}

void ChapterLevel::createResources() {
    const AtlasDescription& atlas = AssetsInit::xmlChap(_chapter);
    _spriteLevelAtlas = AtlasSheet(HandleAssets::assets().sheets(atlas), atlas);
    handOutNow(AssetsInit::animBulbTextureAtlas(), LATER_FROM_COMMON);
    handOutNow(AssetsInit::uiTextureAtlas(), LATER_FROM_UI);
    _arrayType = HandleLayoutObjects::FromLayout(_level, _spriteLevelAtlas, *this);
    for (const auto& [piece, frame] : LATER_FROM_LEVEL_SHEET)
        if (std::ranges::find(_arrayType, piece) != _arrayType.end())
            handOutNow(_spriteLevelAtlas, frame);
    handleGravity();

    createBackground();
    createWalls();
    createEndLevelSensor();
    createBulbGraphics();
    createBulb();
    if (!hasWeatherFirst())
        createParticleBulb();
    if (const CreateWeather createWeather = currentWeather())
        addObject(createWeather(myBounds(), _spriteLevelAtlas));
    if (hasWeatherFirst())
        createParticleBulb();

    HandleScreensMenu::screenNavigator().switchToScreen("hudGame");
    prepareGameLevel();
}

void ChapterLevel::handleGravity() {
    requirePiece<Gravity>("gravityComp");
    physicsWorld().worldGravity = physicsWorld().worldGravity * scaleFactor / 3;
}

void ChapterLevel::destroy() {
    if (!Constants::CACHE) {
        HandleAssets::assets().dropSheets(AssetsInit::xmlChap(_chapter));
        if (const char* sheet = ownSheet())
            HandleAssets::assets().dropTexture(sheet);
    }
    ALevel::destroy();
}

} // namespace tindravel
