// The volumes of music and effects, the way to the video gallery and, where there is a cloud store, the
// cloud switch.
// A slider acts at once; the saved game is written on Back.
#pragma once

#include "ui/NavigatorScreen.h"

namespace tindravel {

class CloudKeyValueStore;
class DisplayImage;
class MySlider;

class OptionsScreen : public NavigatorScreen {
public:
    enum class MenuBack { MainMenu, GameMenu };

    /// Switches to the options, with the sliders as saved; Back will lead to `menuBack`.
    static void open(MenuBack menuBack);

protected:
    void initialize() override;

private:
    MySlider& addSlider(const char* name, double y);
    void layPipes();
    void createIcloudToggle(CloudKeyValueStore& cloud, double y);
    void updateVolumeMusic();
    void updateVolumeSound();
    void onPressBtnVideo();
    void onBackButton();

    MySlider* _sliderVolumeMusic = nullptr;
    MySlider* _sliderVolumeSound = nullptr;
    MenuBack _menuBack = MenuBack::MainMenu;
};

} // namespace tindravel
