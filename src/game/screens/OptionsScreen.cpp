#include "game/screens/OptionsScreen.h"

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/Constants.h"
#include "game/GameData.h"
#include "game/screens/MenuFrame.h"
#include "game/screens/MySlider.h"
#include "game/screens/VideoChoiceScreen.h"
#include "game/utility/HandleScale.h"
#include "game/utility/HandleVolumes.h"
#include "game/utility/HandleXML_Game.h"
#include "runtime/Device.h"
#include "ui/ToggleControl.h"

namespace tindravel {
namespace {

// Design pixels.
constexpr double MIDDLE_X = DESIGN_WIDTH / 2;
constexpr double SIGN_PIPE_X = 236;
constexpr double CLOUD_X = 660;
constexpr double SLIDER_PITCH = 140;

/// A track of `length` design pixels plus its cap, starting at the origin, in pixels of the asset set.
/// Returns its groove, which the caller sizes.
DisplayImage& buildTrack(DisplaySprite& track, double length) {
    constexpr double TRACK_SCALE = 0.6, GROOVE_HEIGHT_SCALE = 0.55;
    auto& body = track.add<DisplayImage>(uiTexture("corpoBarra"));
    body.setWidth(length * menuScaleFactor());
    body.scaleY = TRACK_SCALE;
    body.alignPivot(0, 0.5);

    auto& cap = track.add<DisplayImage>(uiTexture("bordoBarra"));
    cap.setScale(TRACK_SCALE);
    cap.alignPivot(0, 0.5);
    cap.x = body.width();

    const double middle = track.width() / 2;
    auto& groove = track.add<DisplayImage>(uiTexture("guidaFill"));
    groove.scaleY = GROOVE_HEIGHT_SCALE;
    groove.alignPivot();
    groove.x = middle;
    return groove;
}

const Texture& cloudIcon() {
    return uiTexture(Constants::ICLOUD_ENABLED ? "cloudOn" : "cloudOff");
}

void setCloudEnabled(bool enabled) {
    Constants::ICLOUD_ENABLED = GameData::XML_GAME.iCloudEnable = enabled;
    const auto cloudCopy =
        enabled ? HandleXML_Game::iCloud()->read(std::string(Constants::NOME_FILE_CLOUD_IOS)) : std::nullopt;
    if (cloudCopy && !cloudCopy->empty())
        HandleXML_Game::synchronizeXml(*cloudCopy, GameData::XML_GAME);
    else
        HandleXML_Game::saveXML_GAME(GameData::XML_GAME);
}

} // namespace

void OptionsScreen::open(MenuBack menuBack) {
    auto& options = openScreen<OptionsScreen>("options");
    options._sliderVolumeMusic->setValue(GameData::XML_GAME.volumeBG);
    options._sliderVolumeSound->setValue(GameData::XML_GAME.volumeSFX);
    options._menuBack = menuBack;
    if (menuBack == MenuBack::MainMenu)
        options.updateVolumeSound();
}

void OptionsScreen::initialize() {
    const double musicY = 380 / HandleScale::ASPECT_RATIO - 80;
    const double effectsY = musicY + SLIDER_PITCH;
    _sliderVolumeMusic = &addSlider("music", musicY);
    _sliderVolumeSound = &addSlider("effects", effectsY);
    _sliderVolumeMusic->addEventListener(MySlider::CHANGE_VALUE, *this, [this] { updateVolumeMusic(); });
    _sliderVolumeSound->addEventListener(MySlider::CHANGE_VALUE, *this, [this] { updateVolumeSound(); });

    layPipes();
    for (const auto& [name, sliderY] : {std::pair{"MusicIcon", musicY}, {"AudioIcon", effectsY}}) {
        DisplayImage& sign = addPicture(*this, uiTexture(name));
        sign.alignPivot(0.5, 0);
        sign.setPosition(dp({SIGN_PIPE_X, sliderY - 50}));
    }
    if (Constants::IOS)
        createIcloudToggle(effectsY + 80);

    addBackButton(*this, [this] { onBackButton(); });
    centreAt(addPushButton(*this, "video", [this] { onPressBtnVideo(); }), {MIDDLE_X, mainPipeY() + 4});
}

MySlider& OptionsScreen::addSlider(const char* name, double y) {
    const double unit = menuScaleFactor();
    const bool isSmallSet = unit < 1;
    auto track = makeOwned<DisplaySprite>();
    DisplayImage& groove = buildTrack(*track, isSmallSet ? 520 : 500);
    groove.scaleX = isSmallSet ? 0.93 : 0.95;
    groove.x += (isSmallSet ? 10 : 6) * unit;
    auto fill = makeOwned<DisplayImage>(uiTexture("barFill"));
    fill->scaleY = 0.38;

    auto& slider = add<MySlider>(std::move(track), uiTexture("gear"), std::move(fill),
                                 MySlider::Offsets{-32 * unit, -8 * unit, 10 * unit});
    slider.thumb.label = name;
    slider.setScale(rapportoScale());
    slider.setPosition(dp({MIDDLE_X, y}));
    return slider;
}

void OptionsScreen::layPipes() {
    const double y = mainPipeY();
    addVerticalPipe(*this, MIDDLE_X, y, designHeight(), PipeWidth::Wide);
    addHorizontalPipe(*this, 0, DESIGN_WIDTH);
    addVerticalPipe(*this, SIGN_PIPE_X, 0, y);
    addVerticalPipe(*this, BACK_PIPE_X, y, designHeight());
    addJoint(*this, {SIGN_PIPE_X, y});
    addJoint(*this, {BACK_PIPE_X, y});
}

void OptionsScreen::createIcloudToggle(double y) {
    // It stands on a post, or on the main pipe itself where the screen is too low for one.
    constexpr double SHORTEST_POST = 66;
    if (mainPipeY() - y < SHORTEST_POST) {
        y = mainPipeY();
    } else {
        addVerticalPipe(*this, CLOUD_X, y, mainPipeY());
        addJoint(*this, {CLOUD_X, mainPipeY()});
    }

    const double unit = menuScaleFactor();
    auto& toggle = add<ToggleControl>(ToggleControl::Style{.thumb = uiTexture("gear"),
                                                           .pressTint = Constants::COLOR_BUTTON_PRESS,
                                                           .trackLength = 102 * unit,
                                                           .fontName = std::string(MENU_FONT),
                                                           .fontSize = 19 * unit,
                                                           .thumbScale = 0.8});
    DisplayImage& groove = buildTrack(toggle.track, 100);
    groove.setWidth(96 * unit);
    groove.x = 50 * unit;
    toggle.thumb.label = "cloud";
    toggle.setOn(Constants::ICLOUD_ENABLED);
    toggle.setScale(rapportoScale());
    toggle.setPosition(dp({CLOUD_X + 38, y}));

    centreAt(addPicture(*this, uiTexture("placca"), 0.9), {CLOUD_X, y});
    DisplayImage& icon = addPicture(*this, cloudIcon(), 0.9);
    centreAt(icon, {CLOUD_X, y});

    toggle.addEventListener(ToggleControl::CHANGE, *this, [&toggle, &icon] {
        setCloudEnabled(toggle.isOn());
        icon.setTexture(cloudIcon());
        playClick();
    });
}

void OptionsScreen::updateVolumeMusic() {
    GameData::XML_GAME.volumeBG = _sliderVolumeMusic->value();
    engine().soundManager().soundGroup("BGM").setVolume(
        HandleVolumes::groupVolume(_sliderVolumeMusic->value()));
}

void OptionsScreen::updateVolumeSound() {
    GameData::XML_GAME.volumeSFX = _sliderVolumeSound->value();
    engine().soundManager().soundGroup("SFX").setVolume(
        HandleVolumes::groupVolume(_sliderVolumeSound->value()));
}

void OptionsScreen::onPressBtnVideo() {
    playClick();
    guardedAction([this] {
        dispatchEvent("video");
        if (auto* gallery = owner().shownScreenAs<VideoChoiceScreen>())
            gallery->updateGraphics();
    });
}

void OptionsScreen::onBackButton() {
    playClick();
    HandleXML_Game::saveXML_GAME(GameData::XML_GAME);
    dispatchEvent(_menuBack == MenuBack::MainMenu ? "complete" : "game");
}

} // namespace tindravel
