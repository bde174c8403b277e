// The display's side of one playback: moves the game's picture out of the video's way, and back.
// Meanwhile every touch lands on the stage itself.
#pragma once

#include <vector>

#include "game/utility/PlayerVideo.h"

namespace tindravel {

class DisplayNode;

class ScreenVideo : public Owner {
public:
    void playVideo(const std::string& path);
    /// Stops the video, and clears Constants::PLAYING_VIDEO.
    void recoveryGpuLayer();

    PlayerVideo* playerVideo() { return &_playerVideo; }

private:
    PlayerVideo _playerVideo;
    std::vector<Watch<DisplayNode>> _lockedLayers;
};

} // namespace tindravel
