/*
 * Creates its full row of animated dots once, hidden, and afterwards only places and shows them by
 * index, so a new path needs no new dots.
 */
#include "game/powerUp/TrajectoryView.h"

#include "display/AnimationClock.h"
#include "display/FrameClip.h"
#include "game/gameElementsGraphics/Centred.h"
#include "game/utility/AssetsInit.h"

namespace tindravel {

namespace {

constexpr double FPS = 12;
constexpr double FIRST_DOT_SCALE = 1.3;
constexpr double SHRINK_PER_DOT = 0.02;

} // namespace

void TrajectoryView::initialize() {
    MySceneSprite::initialize();
    drawGroup = 6;
    viewAnchor = ViewAnchor::TopLeft;
    DisplaySprite& canvas = makeView<DisplaySprite>();
    const std::vector<Texture> frames = AssetsInit::animBulbTextureAtlas().frames("dots");
    for (int index = 0; index < DOTS; ++index) {
        FrameClip& dot = addCentred<FrameClip>(canvas, frames, FPS);
        // The first dot has scale 1.3 and the last, index 27, has 1.3 - 0.54 = 0.76.
        dot.setScale(FIRST_DOT_SCALE - SHRINK_PER_DOT * index);
        animationClock().add(dot);
        _dots[index] = &dot;
    }
    hideDots();
}

// Leaves the other dots as they are, so a shorter path needs hideDots first. The index must be 0
// to 27, and initialize must have filled the row.
void TrajectoryView::showDot(int index, Vec2 place) {
    _dots[index]->visible = true;
    _dots[index]->setPosition(place);
}

void TrajectoryView::hideDots() {
    for (FrameClip* dot : _dots)
        dot->visible = false;
}

} // namespace tindravel
