#include "game/screens/ScreenVideo.h"

#include "display/Stage.h"
#include "game/Constants.h"
#include "game/utility/HandleScale.h"

namespace tindravel {

void ScreenVideo::playVideo(const std::string& path) {
    // A sliver of the layer stays on the screen, all but transparent, so that it still gets touches.
    stage().x = HandleScale::SCREEN_WIDTH - 2;
    stage().alpha = 0.01;
    for (DisplayNode* layer : stage().children())
        if (std::exchange(layer->touchable, false))
            _lockedLayers.emplace_back(layer);
    _playerVideo.playVideo(path);
}

void ScreenVideo::recoveryGpuLayer() {
    _playerVideo.stopVideo();
    for (DisplayNode* layer : std::exchange(_lockedLayers, {}))
        if (layer)
            layer->touchable = true;
    stage().x = 0;
    stage().alpha = 1;
    Constants::PLAYING_VIDEO = false;
}

} // namespace tindravel
