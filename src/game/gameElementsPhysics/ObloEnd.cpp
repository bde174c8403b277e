/*
 * Draws the porthole with its optional capsule and plays out the bulb's arrival. Whether there is
 * a prize is settled once, when the view is made, and the arrival goes by that. Without one the
 * porthole closes and the level is won at once; with one, both wait until the icon has shrunk
 * away.
 */
#include "game/gameElementsPhysics/ObloEnd.h"

#include "audio/SoundManager.h"
#include "display/AnimationClock.h"
#include "display/DisplayImage.h"
#include "framework/GameEngine.h"
#include "game/Constants.h"
#include "game/GameData.h"
#include "game/gameElementsGraphics/PrizeView.h"
#include "game/levels/ALevel.h"
#include "game/utility/AssetsInit.h"
#include "game/utility/HandleLayoutObjects.h"

namespace tindravel {

namespace {

constexpr double RADIUS = 16;       // Layout units, like the places below.
constexpr double CAPSULE_DROP = 16; // From the middle of the opening to the capsule's top.
constexpr Vec2 GLASS_AT{10, 3};     // These two from the capsule's corner.
constexpr Vec2 PRIZE_AT{28, 24};
constexpr Vec2 PRIZE_SIZE{24, 24};
constexpr double CAPSULE_SCALE = 0.881;
constexpr double CAPSULE_BACK_SCALE_X = 0.88;
// The right half is the opening, and its middle lies at three quarters of the width.
constexpr double OPENING_SHARE_X = 0.75; // The open hatch takes the left half of its picture.

constexpr double JINGLE_DELAY_MS = 300;
constexpr double COLLECT_SECONDS = 1.2;
constexpr double COLLECTED_SCALE = 0.05;
constexpr double COLLECT_ZOOM_SHARE = 0.75;

} // namespace

ObloEnd::ObloEnd() {
    // Still in layout units; `prepareBody` scales it with the place.
    radius = RADIUS;
}

void ObloEnd::readParameters(const Params& params) {
    MySensor::readParameters(params);
    params.read("obloSpecialPU", obloSpecialPU);
    params.read("typePU", typePU);
}

void ObloEnd::initialize() {
    MySensor::initialize();
    viewAnchor = ViewAnchor::TopLeft;
    DisplaySprite& view = makeView<DisplaySprite>();
    _porthole = &view.add<DisplayImage>(AssetsInit::animBulbTextureAtlas().texture("obloAperto"));
    _porthole->alignPivot(OPENING_SHARE_X);
    if (obloSpecialPU)
        addCapsule(view);
}

void ObloEnd::addCapsule(DisplaySprite& view) {
    const AtlasSheet& atlas = HandleLayoutObjects::textureAtlasLevel;
    const int powerUp = powerUpIndex(typePU);
    DisplaySprite& capsule = view.add<DisplaySprite>();
    // Puts the prize's middle, not the capsule's corner, below the middle of the opening.
    capsule.pivotX = PRIZE_AT.x * scaleFactor;
    // The capsule's own scale shrinks what is inside it, but not this drop.
    capsule.y = CAPSULE_DROP * scaleFactor;
    capsule.setScale(CAPSULE_SCALE);

    // The back goes in first and the glass last, so that the prize lies between them.
    capsule.add<DisplayImage>(atlas.texture("capsuleBottom")).scaleX = CAPSULE_BACK_SCALE_X;
    // An empty capsule leaves `_prize` null, and the arrival then skips the collecting.
    if (Constants::DEBUG_COMPARSA_POWER_UP || !GameData::XML_GAME.powerUps[powerUp].available) {
        _prize = &capsule.add<PrizeView>(std::to_string(powerUp) + "_Game", PRIZE_SIZE * scaleFactor);
        _prize->setPosition(PRIZE_AT * scaleFactor);
    }
    capsule.add<DisplayImage>(atlas.texture("capsuleTop")).setPosition(GLASS_AT * scaleFactor);
}

void ObloEnd::handleContactOblo() {
    if (!_prize) {
        close();
        return;
    }
    // Noted before the animation, so it is in place when `win` is called 1.2 seconds later.
    GameData::COLLECTABLE = typePU;
    engine().soundManager().playSoundWithDelay("soundCollectablePU", JINGLE_DELAY_MS);
    runningLevel().camera().setZoomTarget(COLLECT_ZOOM_SHARE * Constants::ZOOM_IN);
    animationClock()
        .tween(*_prize, COLLECT_SECONDS, Transition::EaseInOut)
        .scaleTo(COLLECTED_SCALE)
        .completed.add(*this, [this] {
            // At a twentieth of its size the icon would still show as a speck.
            _prize->visible = false;
            close();
        });
}

void ObloEnd::close() {
    _porthole->setTexture(AssetsInit::animBulbTextureAtlas().texture("obloChiuso"));
    // The open picture's pivot is off centre and would shift the closed one sideways.
    _porthole->alignPivot();
    engine().soundManager().startSound("obloEnd");
    runningLevel().win();
}

} // namespace tindravel
