/*
 * Adds one animated onlooker and a wider view to an ordinary chapter level. Its sheet is queued
 * with the level's other files, and the base's `createResources` ends by calling
 * `prepareGameLevel`, which builds the clip that `updateLevel` then replays at intervals.
 */
#include "game/levels/Chap2/Level_14_Chap_2.h"

#include "display/FrameClip.h"
#include "game/Constants.h"
#include "game/gameElementsGraphics/MySceneSprite.h"
#include "game/utility/HandleAssets.h"
#include "game/utility/HandleScale.h"

namespace tindravel {
namespace {

constexpr const char* SHEET = "bulbetta";
constexpr Vec2 PLACE{35, 15}; ///< Layout units.
constexpr double FRAMES_PER_SECOND = 24;
constexpr int UPDATES_BETWEEN_FIDGETS = 302;
constexpr double WIDER_ZOOM = 0.9;

} // namespace

void Level_14_Chap_2::createAssets() {
    ChapterLevel::createAssets();
    HandleAssets::assets().queueFile(chapterFolder(2) + "/level14/" + SHEET + ".png",
                                     AssetRegistry::Decoding::WhenHandedOut);
}

const char* Level_14_Chap_2::ownSheet() const {
    return SHEET;
}

void Level_14_Chap_2::createResources() {
    // Done before the base call, which builds the whole level, so that everything there meets the
    // wider zoom. A zoom of 1 becomes 0.9.
    _framing.setZoomOut(WIDER_ZOOM * _framing.zoomOut());
    ChapterLevel::createResources();
}

void Level_14_Chap_2::prepareGameLevel() {
    const AtlasSheet atlas(HandleAssets::assets().textureByName(SHEET),
                           AtlasDescription::builtIn(HandleScale::descriptionPath(SHEET)));
    auto bulbetta = make<MySceneSprite>("bulbetta");
    bulbetta->drawGroup = 4;
    bulbetta->viewAnchor = ViewAnchor::TopLeft;
    // At scale factor 2 this is (70, 30), with `OFFSET_Y` added to the height.
    bulbetta->setPosition(PLACE * scaleFactor + Vec2{0, static_cast<double>(Constants::OFFSET_Y)});
    _mcBulbetta = &bulbetta->makeView<FrameClip>(atlas.frames("idle"), FRAMES_PER_SECOND);
    _mcBulbetta->alignPivot();
    _mcBulbetta->scaleX = -1;
    // Without looping, each `restart` plays the clip through once, and the bulb rests in between.
    _mcBulbetta->loop = false;
    _mcBulbetta->stop();
    addObject(std::move(bulbetta));

    ChapterLevel::prepareGameLevel();
}

void Level_14_Chap_2::updateLevel(double timeDelta) {
    // Counted in updates, not time: at 60 a second this comes round about every five seconds.
    if (++_updates % UPDATES_BETWEEN_FIDGETS == 0)
        _mcBulbetta->restart();
    ChapterLevel::updateLevel(timeDelta);
}

} // namespace tindravel
