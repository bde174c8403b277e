/*
 * Keeps named clips in a map and holds the shown one as a child and on the animation clock. The
 * constructor fills the map first, since switchAnimation() can show only what clipByName() finds.
 * Clips that are not shown are no children of the set, so it retires them itself.
 */
#include "framework/AnimationSet.h"

#include "display/AnimationClock.h"
#include "display/AtlasSheet.h"
#include "runtime/Diagnostics.h"

namespace tindravel {

AnimationSet::AnimationSet(const AtlasSheet& atlas, const std::vector<std::string>& clipNames,
                           std::string_view firstClip, double framesPerSecond, bool firstClipLoops) {
    for (const std::string& name : clipNames)
        addClip(makeOwned<FrameClip>(atlas.frames(name), framesPerSecond), name);
    switchAnimation(firstClip, firstClipLoops);
}

FrameClip& AnimationSet::switchAnimation(std::string_view name, bool loop) {
    // Looked up before anything changes, so an unknown name throws with the old clip still in
    // place.
    FrameClip& clip = clipByName(name);
    if (_shown) {
        _shown->leaveClock();
        removeChild(*_shown);
    }
    _shown = &clip;
    addChildAt(clip, 0);
    clip.loop = loop;
    clip.restart();
    setAnimationRunning(true);
    return clip;
}

FrameClip& AnimationSet::clipByName(std::string_view name) const {
    const auto found = _clips.find(name);
    if (found == _clips.end())
        throw FatalError("an animation set has no clip \"" + std::string(name) + '"');
    return *found->second;
}

FrameClip& AnimationSet::addClip(Owned<FrameClip> clip, std::string name) {
    // For a name already taken, try_emplace keeps the first clip, and that one is returned.
    return *_clips.try_emplace(std::move(name), std::move(clip)).first->second;
}

void AnimationSet::setAnimationRunning(bool running) {
    if (running)
        animationClock().add(*_shown);
    else
        _shown->leaveClock();
}

void AnimationSet::onRetire() {
    for (const auto& [name, clip] : _clips)
        clip->retire();
    DisplaySprite::onRetire();
}

} // namespace tindravel
