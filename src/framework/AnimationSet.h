// A display node that shows one of several named frame clips. It keeps the shown clip on the animation
// clock itself.
#pragma once

#include "display/DisplaySprite.h"
#include "display/FrameClip.h"

#include <map>
#include <string>

namespace tindravel {

class AtlasSheet;

class AnimationSet : public DisplaySprite {
public:
    /// Each name is the prefix of a clip's frames in the atlas. The first clip plays at once.
    AnimationSet(const AtlasSheet& atlas, const std::vector<std::string>& clipNames,
                 std::string_view firstClip, double framesPerSecond, bool firstClipLoops = false);

    /// Shows the clip and plays it from its first frame.
    FrameClip& switchAnimation(std::string_view name, bool loop);
    /// Throws `FatalError` when there is none.
    FrameClip& clipByName(std::string_view name) const;
    FrameClip& shownClip() const { return *_shown; }
    /// Takes over a clip made elsewhere. A name is used once.
    FrameClip& addClip(Owned<FrameClip> clip, std::string name);
    /// False freezes the shown clip; true lets it go on, and so does the next switch.
    void setAnimationRunning(bool running);

protected:
    void onRetire() override;

private:
    std::map<std::string, Owned<FrameClip>, std::less<>> _clips;
    FrameClip* _shown = nullptr;
};

} // namespace tindravel
