/*
 * Puts one monster inside the zone, adds it to the level and passes on the bulb's coming and
 * going. An unknown kind leaves _monster null, and the zone then acts as a plain sensor. For a
 * spider, showWeb() sets _ragnatelaImage, and buildShape() and prepareFixture() test that pointer,
 * so initialize() has to come before them.
 */
#include "game/gameElementsPhysics/MonsterZone.h"

#include "display/DisplayImage.h"
#include "game/gameElementsPhysics/BlowFishMonster.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/CaterpillarMonster.h"
#include "game/gameElementsPhysics/CustomBody.h"
#include "game/gameElementsPhysics/SpiderMonster.h"
#include "game/levels/ALevel.h"
#include "game/utility/HandleLayoutObjects.h"
#include "runtime/Diagnostics.h"

namespace tindravel {

namespace {

constexpr double WEB_METRES = 5.2; // From corner to corner, at scale factor 1.
constexpr double EDGE_MARGIN = 5;  // Layout units.

/// Along one axis: an offset that reaches an edge of the zone ends just inside it.
double placeWithin(double zoneCentre, double zoneSize, double offset) {
    // With centre 100, size 80 and offset 50, the place 150 lies beyond the edge at 140 and
    // becomes 135. An offset of -40 lands exactly on the edge at 60 and becomes 65.
    const double centre = std::trunc(zoneCentre), half = std::trunc(zoneSize) / 2;
    double place = std::trunc(centre + offset);
    if (place <= centre - half)
        place = std::trunc(centre - half + EDGE_MARGIN);
    if (place >= centre + half)
        place = std::trunc(centre + half - EDGE_MARGIN);
    return place;
}

} // namespace

void MonsterZone::readParameters(const Params& params) {
    MySensor::readParameters(params);
    params.read("chooseMonster", chooseMonster);
    params.read("coordX_Monster", coordX_Monster);
    params.read("coordY_Monster", coordY_Monster);
    // Kept whole, because the monster is made later, in initialize(), and reads the same
    // parameters.
    _monsterSettings = params;
}

void MonsterZone::initialize() {
    MySensor::initialize();
    Owned<AMonster> monster = createMonster();
    if (!monster) {
        diagnostic("MONSTER NON DEFINITO");
        return;
    }
    // The level takes over the monster; the zone keeps a plain pointer for its contact handlers.
    _monster = &runningLevel().addObject(std::move(monster));
    runningLevel().addMonster(*_monster);
    if (chooseMonster == "spider")
        showWeb();
}

Owned<AMonster> MonsterZone::createMonster() {
    const Vec2 place = positioningMonster();
    // The spider and the blowfish are given the zone itself; the caterpillar gets only his place.
    if (chooseMonster == "spider")
        return make<SpiderMonster>("spider", _monsterSettings, place, *this);
    if (chooseMonster == "caterpillar")
        return make<CaterpillarMonster>("caterpillar", _monsterSettings, place);
    if (chooseMonster == "blowfish")
        return make<BlowFishMonster>("blowFish", _monsterSettings, place, *this);
    return nullptr;
}

Vec2 MonsterZone::positioningMonster() const {
    return {placeWithin(x(), width, coordX_Monster), placeWithin(y(), height, coordY_Monster)};
}

void MonsterZone::showWeb() {
    _ragnatelaImage = &makeView<DisplayImage>(HandleLayoutObjects::textureAtlasLevel.texture("ragnatela_7"));
    _ragnatelaImage->alignPivot();
    // A piece 120 wide at scale factor 2 needs 240 pixels, so a picture 480 wide is scaled by 0.5.
    _ragnatelaImage->setScale(width * scaleFactor / _ragnatelaImage->width());
    viewAnchor = ViewAnchor::TopLeft;
}

void MonsterZone::changeViewRagnatela() {
    // Valid only in a spider's zone: in the others the image pointer is null.
    _ragnatelaImage->setTexture(HandleLayoutObjects::textureAtlasLevel.texture("ragnatelaRotta"));
}

void MonsterZone::buildShape() {
    // Only the first polygon is used, and the piece's width does not change its size.
    if (_ragnatelaImage)
        collisionShape = describedPolygons("ragnatela", WEB_METRES * scaleFactor).front();
    else
        MySensor::buildShape();
}

void MonsterZone::prepareFixture() {
    MySensor::prepareFixture();
    // Set after the base call, which would otherwise decide the category; zones without a web keep
    // the base's choice.
    if (_ragnatelaImage)
        fixtureDefinition.category = CollisionCategories::Default;
}

void MonsterZone::onContactBegin(Contact& contact) {
    MySensor::onContactBegin(contact);
    if (_monster && isBulbContact(*this, contact))
        _monster->heroInZoneHandler(true);
}

void MonsterZone::onContactEnd(Contact& contact) {
    // Once the level is lost, departures are dropped, and neither the base class nor the monster
    // hears of them.
    if (runningLevel().isLost())
        return;
    MySensor::onContactEnd(contact);
    if (_monster && isBulbContact(*this, contact)) {
        _monster->heroInZoneHandler(false);
        // Cleared on leaving the zone of any monster, not only a spider's.
        runningLevel().setBulbInsideRagnatela(false);
    }
}

} // namespace tindravel
