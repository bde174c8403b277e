// The steps that turn a layout's objects into a play field.
#include "game/levels/ALevel.h"

#include "display/AssetRegistry.h"
#include "game/Constants.h"
#include "game/gameElementsGraphics/BackgroundSingleImage.h"
#include "game/gameElementsGraphics/BulbGraphics.h"
#include "game/gameElementsGraphics/MyParticle.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/MyPlatform.h"
#include "game/gameElementsPhysics/ObloEnd.h"
#include "game/screens/EndGameScreen.h"
#include "game/utility/AssetsInit.h"
#include "game/utility/HandleAssets.h"
#include "game/utility/HandleScale.h"

namespace tindravel {

std::string ALevel::chapterFolder(int chapter) {
    return HandleScale::graphicsFolder() + "chapters/chapter" + std::to_string(chapter);
}

const char* ALevel::backgroundName() {
    // A ratio exactly at the threshold takes "bg1_6".
    return HandleScale::ASPECT_RATIO < Constants::SOGLIA_ASPECT_RATIO ? "bg" : "bg1_6";
}

void ALevel::failPiece(std::string_view name) const {
    // The second lookup ignores the class. A "floor" that is no `MyPlatform` is reported as the
    // wrong class, and one that is not found at all as missing.
    _level.fail({.name = std::string(name)},
                objectByName(name) ? "it is of the wrong class" : "it is missing");
}

void ALevel::createBackground() {
    addObject(make<BackgroundSingleImage>("back", {}, HandleAssets::assets().textureByName(backgroundName()),
                                          _framing.reach()));
}

// Must run before `placeWalls`, which uses all four pointers unchecked. A layout without one of
// them stops the build here.
void ALevel::createWalls() {
    _floor = &requirePiece<MyPlatform>("floor");
    _ceiling = &requirePiece<MyPlatform>("ceiling");
    _leftSide = &requirePiece<MyPlatform>("leftSide");
    _rightSide = &requirePiece<MyPlatform>("rightSide");
}

// Just outside what the camera can show. They stop nothing: they only tell that the bulb has left.
void ALevel::placeWalls() {
    const Rect& bounds = myBounds();
    // The margins are layout units. At a scale factor of 2 and a top edge of 0, the ceiling goes
    // to -60.
    _ceiling->setY(bounds.y - 30 * scaleFactor);
    _floor->setY(bounds.height + 25 * scaleFactor);
    _leftSide->setX(bounds.x - 25 * scaleFactor);
    _rightSide->setX(bounds.width - 50 * scaleFactor);
    for (MyPlatform* wall : {_ceiling, _floor, _leftSide, _rightSide})
        wall->isOneWay = true;
    // A sensor reports contacts without pushing back.
    _floor->body().setSensor(true);
}

void ALevel::createEndLevelSensor() {
    _endLevelSensor = &requirePiece<ObloEnd>("endLevelSensor");
}

void ALevel::createBulbGraphics() {
    _bulbGraphics = makeOwned<BulbGraphics>();
    // Drags arrive through the picture's touch area, so this must exist before the player can aim.
    _bulbGraphics->area().touched.add(*this, [this](const TouchEvent& event) { onTouchBulb(event); });
}

void ALevel::createBulb() {
    _bulb = &requirePiece<Bulb>("bulb");
    _bulb->viewAnchor = ViewAnchor::TopLeft;
    // Needs `createBulbGraphics` to have run. The level keeps owning the picture; the bulb is only
    // handed a pointer.
    _bulb->setView(_bulbGraphics.get());
    _bulb->contactBeginEnabled = true;
    _bulb->touchable = true;
    // Every contact of the bulb enters the level here, and `contactBeginEnabled` above asks for
    // these events.
    _bulb->onBeginContact.add(*this, [this](Contact& contact) { onBulbContact(contact); });
    _endGameScreen = makeOwned<EndGameScreen>();
}

void ALevel::createParticleBulb() {
    createTrail(AssetsInit::xmlParticleBulb(), AssetsInit::animBulbTextureAtlas().texture("texture"),
                scaleFactor);
}

// Call it after `createBulb`, because the trail starts at the bulb's position.
void ALevel::createTrail(const ParticleSettings& settings, const Texture& texture, int density) {
    constexpr double spread = 10; // Layout units.
    ArtObject& holder = addObject(make<ArtObject>("particle"));
    _particleBulb = &holder.makeView<MyParticle>(settings, texture);
    ParticleFountain& fountain = _particleBulb->flowParticle();
    fountain.emitter = _bulb->position();
    // At a scale factor of 2 the spread is 20 pixels on each axis.
    fountain.settings.positionVariance = Vec2{spread, spread} * scaleFactor;
    // A limit of 50 with a density of 2 becomes 100, which keeps a larger picture's trail as full.
    fountain.settings.maxParticles *= density;
}

void ALevel::startTrail() {
    // On the slow phones the trail object still exists, so `cancelDrag` can stop its emitter
    // without asking.
    if (!Constants::IS_IPHONE4_RETINA && !Constants::IS_IPHONE3GS)
        _particleBulb->startEmitter();
}

} // namespace tindravel
