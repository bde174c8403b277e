// The gallery: the nine story videos on three pipes. One that has been seen shows its number and
// plays again when tapped.
#pragma once

#include <vector>

#include "game/screens/StoryVideo.h"
#include "ui/NavigatorScreen.h"

namespace tindravel {

class TextLabel;
class TouchButton;

class VideoChoiceScreen : public NavigatorScreen {
public:
    /// Brings the buttons in line with the saved game.
    void updateGraphics();

protected:
    void initialize() override;

private:
    struct Entry {
        TouchButton* button;
        TextLabel* number;
    };

    void create();
    void showVideo(int video);
    void onBackButton();

    DisplaySprite _container;
    std::vector<Entry> _entries;
    StoryVideo _playback;
};

} // namespace tindravel
