/*
 * Shows a lever whose two clips are the same frames in opposite orders, so that each throw starts
 * where the last one ended. A one-shot throw goes on to `breakDown` when its clip completes, and
 * there a puff of smoke covers the change to the broken picture.
 */
#include "game/gameElementsGraphics/SwitchView.h"

#include "display/AnimationClock.h"
#include "framework/AnimationSet.h"
#include "game/gameElementsGraphics/Centred.h"
#include "game/utility/HandleLayoutObjects.h"
#include "runtime/Runtime.h"

#include <algorithm>

namespace tindravel {

namespace {

constexpr const char* FORWARDS = "attivo";
constexpr const char* BACKWARDS = "attivoInverted";
constexpr double LEVER_FPS = 12;
constexpr double SMOKE_FPS = 18;
constexpr double SMOKE_SCALE = 2;
constexpr double BREAK_MS = 300; // By then the smoke hides the change of picture.

} // namespace

void SwitchView::initialize() {
    drawGroup = 2;
    viewAnchor = ViewAnchor::TopLeft;
    _container = &makeView<DisplaySprite>();

    const AtlasSheet& atlas = HandleLayoutObjects::textureAtlasLevel;
    _anim = &addCentred<AnimationSet>(*_container, atlas, std::vector<std::string>{FORWARDS}, FORWARDS,
                                      LEVER_FPS);
    // Holds the lever at rest until the first throw.
    _anim->shownClip().stop();
    std::vector<Texture> frames = atlas.frames(FORWARDS);
    std::ranges::reverse(frames);
    _anim->addClip(makeOwned<FrameClip>(std::move(frames), LEVER_FPS), BACKWARDS);
}

void SwitchView::playAnimation(bool oneTime) {
    FrameClip& lever = _anim->switchAnimation(_flagInverted ? BACKWARDS : FORWARDS, false);
    // Toggled after the clip is chosen, so the first throw runs forwards and the second backwards.
    _flagInverted = !_flagInverted;
    if (oneTime)
        lever.addEventListener(FrameClip::COMPLETE, *this, [this] { breakDown(); });
}

void SwitchView::breakDown() {
    const AtlasSheet& atlas = HandleLayoutObjects::textureAtlasLevel;
    DisplayImage& broken = addCentred(*_container, atlas.texture("rotto"));
    // The broken picture is added before the smoke, so that it lies behind it, and stays hidden
    // until the timer swaps it for the lever.
    broken.visible = false;

    FrameClip& smoke = addCentred<FrameClip>(*_container, atlas.frames("fumo"), SMOKE_FPS);
    smoke.setScale(SMOKE_SCALE);
    smoke.loop = false;
    smoke.addEventListener(FrameClip::COMPLETE, *this, [&smoke] { smoke.visible = false; });
    animationClock().add(smoke);

    runtime().clock.after(BREAK_MS, *this, [this, &broken] {
        _anim->visible = false;
        broken.visible = true;
    });
}

} // namespace tindravel
