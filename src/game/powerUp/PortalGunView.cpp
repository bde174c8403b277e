/*
 * Shows where the portal will open, then the portal itself. showCursor() moves the whole view, so
 * the exit portal, which shares the cursors' canvas, opens at the last place where a cursor was
 * shown. PortalGun uses open() and shut() for its gate too, so that both ends move alike.
 */
#include "game/powerUp/PortalGunView.h"

#include "display/AnimationClock.h"
#include "display/FrameClip.h"
#include "game/gameElementsGraphics/Centred.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/levels/ALevel.h"
#include "game/utility/AssetsInit.h"

namespace tindravel {

namespace {

constexpr double FPS = 24;
constexpr double OPENING_SECONDS = 0.5;
constexpr double JUMP_SECONDS = 0.5;
constexpr double PORTAL_SEED_SCALE = 0.1;
constexpr double PORTAL_SCALE = 1.4;

ValueTween& bounce(DisplayNode& node) {
    return animationClock().tween(node, OPENING_SECONDS, Transition::EaseInOutBounce);
}

} // namespace

// Only the alpha is reset here; the caller sets the scale that the tween starts from.
void PortalGunView::open(DisplayNode& end, double scale) {
    end.alpha = 0;
    bounce(end).scaleTo(scale).fadeTo(1);
}

ValueTween& PortalGunView::shut(DisplayNode& end) {
    // The delay and the tween take 0.5 seconds each, so completed fires a second after the call.
    return bounce(end).delay(JUMP_SECONDS).scaleTo(SHUT_SCALE).fadeTo(0);
}

void PortalGunView::initialize() {
    MySceneSprite::initialize();
    drawGroup = runningLevel().getHero().drawGroup - 2;
    viewAnchor = ViewAnchor::TopLeft;
    visible = false;

    DisplaySprite& canvas = makeView<DisplaySprite>();
    _cursorOk = &addCentred(canvas, AssetsInit::uiTextureAtlas().texture("cursorOk"));
    _cursorNo = &addCentred(canvas, AssetsInit::uiTextureAtlas().texture("cursorNo"));
    _mcPortaleOut =
        &addCentred<FrameClip>(canvas, AssetsInit::animBulbTextureAtlas().frames("pUpGateIn"), FPS);
    _mcPortaleOut->visible = false;
}

void PortalGunView::showCursor(Vec2 place, bool isFree) {
    setPosition(place);
    _cursorOk->visible = isFree;
    _cursorNo->visible = !isFree;
}

void PortalGunView::showViewPortaleOut() {
    _cursorOk->visible = _cursorNo->visible = false;
    _mcPortaleOut->visible = true;
    _mcPortaleOut->setScale(PORTAL_SEED_SCALE);
    // The clock plays the portal's frames until hidePortale() takes it off again.
    animationClock().add(*_mcPortaleOut);
    open(*_mcPortaleOut, PORTAL_SCALE);
}

void PortalGunView::hidePortale() {
    shut(*_mcPortaleOut).completed.add(*this, [this] {
        _mcPortaleOut->visible = false;
        _mcPortaleOut->leaveClock();
    });
}

} // namespace tindravel
