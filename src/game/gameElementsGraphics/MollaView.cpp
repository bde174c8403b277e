/*
 * Builds the spring from a lightning clip, a pair of arches over it and a glowing pair on top.
 * Both pairs come from addArches, so they line up. The angle is kept in degrees in a field of its
 * own, which turnBy animates over time; the other methods act on the parts at once and need
 * initialize to have run.
 */
#include "game/gameElementsGraphics/MollaView.h"

#include "display/AnimationClock.h"
#include "display/FrameClip.h"
#include "game/gameElementsGraphics/Centred.h"
#include "game/utility/HandleLayoutObjects.h"

namespace tindravel {

namespace {

// Layout units from the centre.
constexpr double LIGHTNING_X = -4;
constexpr double ARCH_Y = 15;

constexpr double LIGHTNING_FPS = 18;
constexpr double LIGHTNING_TILT = PI / 16;
constexpr double TURN_SECONDS = 0.2;

} // namespace

void MollaView::initialize() {
    drawGroup = 6; // Over the bulb, who is held between the arches.
    viewAnchor = ViewAnchor::TopLeft;
    DisplaySprite& container = makeView<DisplaySprite>();

    _lightning = &addCentred<FrameClip>(
        container, HandleLayoutObjects::textureAtlasLevel.frames("mollaFulmini"), LIGHTNING_FPS);
    _lightning->x = LIGHTNING_X * scaleFactor;
    // Display nodes turn in radians, unlike the view's own angle in degrees.
    _lightning->rotation = LIGHTNING_TILT;
    animationClock().add(*_lightning);

    addArches(container, "mollaArch_01");
    // The glowing arches get a parent of their own, so one flag shows or hides both.
    _glow = &container.add<DisplaySprite>();
    addArches(*_glow, "mollaArch_01_Glow");
    applyGlow(false);
}

void MollaView::addArches(DisplaySprite& parent, std::string_view picture) const {
    for (const int side : {-1, 1}) {
        DisplayImage& arch = addCentred(parent, HandleLayoutObjects::textureAtlasLevel.texture(picture));
        arch.y = side * ARCH_Y * scaleFactor;
        // The lower arch, at side 1, is the upper one flipped upside down.
        arch.scaleY = -side;
    }
}

void MollaView::turnBy(double degrees) {
    animationClock()
        .tween(*this, TURN_SECONDS, Transition::EaseOutBack)
        .animate(_degrees, _degrees + degrees);
}

void MollaView::visibleFulmine(bool shown) {
    _lightning->visible = shown;
    if (shown)
        _lightning->play();
    else
        _lightning->stop();
}

void MollaView::upadateFulmini(Color color) {
    _lightning->color = color;
}

} // namespace tindravel
