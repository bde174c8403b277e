// Plays one of the nine story videos for a screen: locks the screen, fades its music, matches the
// video's loudness to the music setting, and puts everything back when the video ends or is tapped away.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/Owner.h"

namespace tindravel {

class DisplayNode;
class ScreenVideo;

class StoryVideo : public Owner {
public:
    enum class MusicAfter { LeftSilent, Continued, FadedIn };

    struct Request {
        /// 0 is the introduction, 1 to 7 open the chapters, 8 is the ending.
        int number = 0;
        /// Untouchable meanwhile.
        Watch<DisplayNode> locked;
        /// The id of the sound that is faded out.
        std::string music;
        MusicAfter musicAfter = MusicAfter::LeftSilent;
        /// Saves the video as played, and so opens it in the gallery, before it starts.
        bool marksPlayed = true;
        /// Runs last, and may release the owner of this object.
        std::function<void()> then;
    };

    StoryVideo();
    ~StoryVideo() override;

    /// Ignored while any video plays.
    void play(Request request);

private:
    void adaptVolume();
    void restoreVolume();
    void finish();

    Request _request;
    Owned<ScreenVideo> _screenVideo;
    /// The system volume from before the video, when it had to be lowered.
    std::optional<double> _volumeIOS;
};

} // namespace tindravel
