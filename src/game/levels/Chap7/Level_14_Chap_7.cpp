/*
 * Prepares the boss's arena around the base's loading steps. The sheet is queued with the level's
 * files, becomes a shared atlas before the pieces are built, and is released again in `destroy`.
 * Once the level stands, the catapults and coils are looked up by name and kept as plain pointers
 * for the accessors.
 */
#include "game/levels/Chap7/Level_14_Chap_7.h"

#include "display/AssetRegistry.h"
#include "game/Constants.h"
#include "game/gameElementsPhysics/CatapultPoint.h"
#include "game/gravity/GravitalFocus.h"
#include "game/gravity/RadialGravity.h"
#include "game/utility/AssetsInit.h"
#include "game/utility/HandleAssets.h"
#include "game/utility/HandleScale.h"

namespace tindravel {

namespace {

constexpr const char* BOSS_SHEET = "tesla";

std::string pieceName(std::string_view stem, std::size_t index) {
    return std::string(stem) + std::to_string(index);
}

} // namespace

void Level_14_Chap_7::createAssets() {
    ChapterLevel::createAssets();
    HandleAssets::assets().queueFile(HandleScale::graphicsFolder() + "tesla/tesla.png",
                                     AssetRegistry::Decoding::WhenHandedOut);
}

const char* Level_14_Chap_7::ownSheet() const {
    return BOSS_SHEET;
}

void Level_14_Chap_7::createResources() {
    // Filled before the base call, which builds the pieces and runs `prepareGameLevel`.
    AssetsInit::teslaTextureAtlas() =
        AtlasSheet(HandleAssets::assets().textureByName(BOSS_SHEET),
                   AtlasDescription::builtIn(HandleScale::descriptionPath(BOSS_SHEET)));
    ChapterLevel::createResources();
}

void Level_14_Chap_7::prepareGameLevel() {
    ChapterLevel::prepareGameLevel();
    // The index is appended to the stem, so "catapult0" gives "catapult00" to "catapult03".
    findByName(_catapults, "catapult0", objectsByType<CatapultPoint>());
    findByName(_coils, "teslaCoil0", radialG().gravitalFoci());
}

/// Of two pieces with one name, the later counts. The boss needs every one: a missing piece stops the
/// level with its name.
template <class Piece, std::size_t N>
void Level_14_Chap_7::findByName(std::array<Piece*, N>& slots, std::string_view stem,
                                 const std::vector<Piece*>& pieces) const {
    for (Piece* piece : pieces)
        for (std::size_t index = 0; index < N; ++index)
            if (piece->name() == pieceName(stem, index))
                slots[index] = piece;
    // `requirePiece` is called here just for its failure on a missing name; its result isn't used.
    for (std::size_t index = 0; index < N; ++index)
        if (!slots[index])
            requirePiece<Piece>(pieceName(stem, index));
}

void Level_14_Chap_7::destroy() {
    // The atlas lets go of the sheet before the base drops the texture. With `CACHE` on, both
    // stay.
    if (!Constants::CACHE)
        AssetsInit::teslaTextureAtlas() = {};
    ChapterLevel::destroy();
}

} // namespace tindravel
