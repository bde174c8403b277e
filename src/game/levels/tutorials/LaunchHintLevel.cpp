/*
 * Runs the launch hint from a single endless finger tween: its updates reveal the dots and each
 * repeat hides them again. `updateLevel` ends the hint at the first touch of the bulb.
 */
#include "game/levels/tutorials/LaunchHintLevel.h"

#include "display/DisplayImage.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/levels/tutorials/HintFinger.h"
#include "game/utility/AssetsInit.h"

namespace tindravel {
namespace {

constexpr int DOTS = 5;
constexpr double PASS_SECONDS = 2;

} // namespace

// Needs the bulb in place, as everything is positioned from it. After a first touch it does
// nothing and `_finger` stays null.
void LaunchHintLevel::showTutorial() {
    if (_firstTouchBulb)
        return;
    const Vec2 bulb = getHero().position();

    for (int index = 0; index < DOTS; ++index)
        _dots.add<DisplayImage>(AssetsInit::animBulbTextureAtlas().texture("dots_0001"))
            .setPosition(_hint.dotSpacing * (index * scaleFactor));
    hideDots();
    auto dots = make<MySceneSprite>("dots");
    dots->drawGroup = 5;
    dots->viewAnchor = ViewAnchor::TopLeft;
    dots->setPosition(bulb + _hint.dotsOffset * scaleFactor);
    dots->setView(&_dots);
    addObject(std::move(dots));

    _finger = &addObject(make<HintFinger>("finger", {}, "finger"));
    _finger->pointAt(bulb, _hint.fingerOffset, _hint.fingerRadians);
    ValueTween& pass = _finger->slide(_hint.fingerTravel, PASS_SECONDS).repeat(ValueTween::ENDLESS);
    pass.updated.add(*this, [this] { revealDots(); });
    pass.repeated.add(*this, [this] { hideDots(); });
}

void LaunchHintLevel::updateLevel(double timeDelta) {
    // `exchange` lets this run once only. Otherwise a finger that a derived level shows again
    // later would be hidden on every frame.
    if (_finger && _firstTouchBulb && !std::exchange(_removedTut, true)) {
        _finger->hide();
        hideDots();
    }
    ChapterLevel::updateLevel(timeDelta);
}

// A pace of 19 skips 19 updates and reveals a dot on the 20th. The count isn't cleared when a pass
// repeats.
void LaunchHintLevel::revealDots() {
    if (_counter++ < (scaleFactor == 1 ? _hint.paceLowRes : _hint.pace))
        return;
    _counter = 0;
    if (_dotsShown < DOTS)
        _dots.children()[_dotsShown++]->visible = true;
}

void LaunchHintLevel::hideDots() {
    _dotsShown = 0;
    for (DisplayNode* dot : _dots.children())
        dot->visible = false;
}

} // namespace tindravel
