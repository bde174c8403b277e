#include "game/levels/Chap7/Level_14_Chap_7.h"

#include "display/AssetRegistry.h"
#include "game/Constants.h"
#include "game/gameElementsPhysics/CatapultPoint.h"
#include "game/gravity/GravitalFocus.h"
#include "game/utility/AssetsInit.h"
#include "game/utility/HandleAssets.h"
#include "game/utility/HandleScale.h"

namespace tindravel {

namespace {

constexpr const char* BOSS_SHEET = "tesla";

} // namespace

void Level_14_Chap_7::createAssets() {
    ChapterLevel::createAssets();
    HandleAssets::assets().queueFile(HandleScale::graphicsFolder() + "tesla/tesla.png");
}

void Level_14_Chap_7::createResources() {
    AssetsInit::teslaTextureAtlas() =
        AtlasSheet(HandleAssets::assets().textureByName(BOSS_SHEET),
                   AtlasDescription::builtIn(HandleScale::descriptionPath(BOSS_SHEET)));
    ChapterLevel::createResources();
}

void Level_14_Chap_7::prepareGameLevel() {
    ChapterLevel::prepareGameLevel();
    for (int index = 0; index < CATAPULTS; ++index)
        _catapults[index] = &requirePiece<CatapultPoint>("catapult0" + std::to_string(index));
    for (int index = 0; index < COILS; ++index)
        _coils[index] = &requirePiece<GravitalFocus>("teslaCoil0" + std::to_string(index));
}

void Level_14_Chap_7::destroy() {
    if (!Constants::CACHE) {
        AssetsInit::teslaTextureAtlas() = {};
        HandleAssets::assets().dropTexture(BOSS_SHEET);
    }
    ChapterLevel::destroy();
}

} // namespace tindravel
