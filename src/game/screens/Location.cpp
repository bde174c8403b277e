/*
 * Builds one chapter's place and porthole on the map from a fixed table, indexed by chapter - 1.
 * The constructor does all the work: it reads once whether the saved game has the chapter open,
 * and picks sign, tint and filter from that. Positions are scaled to pixels of the asset set only,
 * as the map view scales the node that holds all locations to the screen.
 */
#include "game/screens/Location.h"

#include "display/AtlasSheet.h"
#include "game/GameData.h"
#include "game/screens/MenuFrame.h"

namespace tindravel {
namespace {

/// Top left corners, in design pixels.
struct Place {
    std::string_view picture;
    Vec2 corner;
    double portholeX;
};

constexpr std::array<Place, 7> PLACES{{
    {"casaBulb", {121, 376}, 128},
    {"casaBulbette", {268, 399}, 269},
    {"ponte", {367, 346}, 379},
    {"terrario", {493, 383}, 472},
    {"acquario", {570, 390}, 568},
    {"fabbrica", {674, 266}, 664},
    {"fogne", {714, 489}, 764},
}};
constexpr double PORTHOLE_Y = 589;

constexpr Color LOCKED_TINT = 0x888888;
constexpr ColorAdjustFilter LOCKED_FILTER{.brightness = -0.25, .saturation = -1};

} // namespace

std::string_view Location::pictureName(int chapter) {
    // at() throws std::out_of_range for a chapter outside 1 to 7.
    return PLACES.at(chapter - 1).picture;
}

Location::Location(int chapter, const AtlasSheet& mapAtlas)
    : _chapter(chapter), _chapAvailable(GameData::XML_GAME.chapters.at(chapter - 1).available),
      _areaButton(mapAtlas.texture("obloMappa")) {
    const Place& place = PLACES.at(chapter - 1);
    auto& picture = add<DisplayImage>(mapAtlas.texture(place.picture));
    picture.setPosition(place.corner * menuScaleFactor());
    picture.touchable = false;

    addChild(_areaButton);
    // Counts from 0, so chapter 1 carries the label 0 while its sign shows 1.
    _areaButton.label = std::to_string(chapter - 1);
    _areaButton.setPosition(Vec2{place.portholeX, PORTHOLE_Y} * menuScaleFactor());
    auto& sign =
        _areaButton.add<DisplayImage>(mapAtlas.texture(_chapAvailable ? std::to_string(chapter) : "Lock"));
    sign.alignPivot();
    sign.setPosition(_areaButton.localBounds().centre());

    if (!_chapAvailable) {
        _areaButton.defaultSkin.color = _areaButton.downSkin.color = LOCKED_TINT;
        picture.filter = LOCKED_FILTER;
        picture.texture().prepareFilter(LOCKED_FILTER);
    }
}

} // namespace tindravel
