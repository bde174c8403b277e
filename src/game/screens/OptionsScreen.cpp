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

// Design pixels throughout. The sliders and the switch lay out their own parts in pixels of the asset
// set, which `assetPixels` converts to.
constexpr double MIDDLE_X = DESIGN_WIDTH / 2;
constexpr double SIGN_PIPE_X = 236;
constexpr double CLOUD_X = 660;
/// The music slider's middle line lies at this over the aspect ratio, less MUSIC_LIFT, so the sliders
/// sit lower on a squarer screen, which is taller in design pixels.
constexpr double MUSIC_OVER_ASPECT = 380;
constexpr double MUSIC_LIFT = 80;
constexpr double SLIDER_PITCH = 140;
/// The top of a slider's sign, on the signs' pipe, above the slider's middle line.
constexpr double SIGN_ABOVE_SLIDER = 50;
constexpr double CLOUD_BELOW_EFFECTS = 80;
/// The video button's middle, just under the main pipe's line, where the wide pipe leaves it.
constexpr double VIDEO_BELOW_PIPE = 4;

/// The small asset set has proportions of its own, with which its slider looks like the others'.
struct SliderLook {
    double trackLength;
    double grooveStretch; ///< Across, against the track.
    double grooveShift;   ///< To the right of the track's middle.
};
constexpr SliderLook SMALL_SET_SLIDER{520, 0.93, 10};
constexpr SliderLook SLIDER{500, 0.95, 6};
constexpr double FILL_HEIGHT_SCALE = 0.38;
constexpr MySlider::Offsets SLIDER_OFFSETS{.thumbY = -32, .fillY = -8, .leftBound = 10};

// The cloud switch: a plaque with the cloud on it, and a short track that starts under the plaque.
constexpr double TOGGLE_FROM_PLAQUE = 38; ///< From the plaque's middle to the track's left end.
constexpr double TOGGLE_TRACK_LENGTH = 100;
constexpr double TOGGLE_GROOVE_LENGTH = 96;
constexpr double TOGGLE_TRAVEL = 102; ///< Of the thumb: a little further than the groove is long.
constexpr double TOGGLE_FONT_SIZE = 19;
constexpr double TOGGLE_THUMB_SCALE = 0.8;
constexpr double PLAQUE_SCALE = 0.9;

double assetPixels(double designPixels) {
    return designPixels * menuScaleFactor();
}

/// A track of `length` plus its cap, starting at the origin. Returns its groove, which the caller sizes.
DisplayImage& buildTrack(DisplaySprite& track, double length) {
    constexpr double TRACK_SCALE = 0.6, GROOVE_HEIGHT_SCALE = 0.55;
    auto& body = track.add<DisplayImage>(uiTexture("corpoBarra"));
    body.setWidth(assetPixels(length));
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

void setCloudEnabled(CloudKeyValueStore& cloud, bool enabled) {
    Constants::ICLOUD_ENABLED = GameData::XML_GAME.iCloudEnable = enabled;
    const auto cloudCopy = enabled ? cloud.read(std::string(Constants::NOME_FILE_CLOUD_IOS)) : std::nullopt;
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
    const double musicY = MUSIC_OVER_ASPECT / HandleScale::ASPECT_RATIO - MUSIC_LIFT;
    const double effectsY = musicY + SLIDER_PITCH;
    _sliderVolumeMusic = &addSlider("music", musicY);
    _sliderVolumeSound = &addSlider("effects", effectsY);
    _sliderVolumeMusic->addEventListener(MySlider::CHANGE_VALUE, *this, [this] { updateVolumeMusic(); });
    _sliderVolumeSound->addEventListener(MySlider::CHANGE_VALUE, *this, [this] { updateVolumeSound(); });

    layPipes();
    for (const auto& [name, sliderY] : {std::pair{"MusicIcon", musicY}, {"AudioIcon", effectsY}}) {
        DisplayImage& sign = addPicture(*this, uiTexture(name));
        sign.alignPivot(0.5, 0);
        sign.setPosition(dp({SIGN_PIPE_X, sliderY - SIGN_ABOVE_SLIDER}));
    }
    if (CloudKeyValueStore* cloud = HandleXML_Game::iCloud())
        createIcloudToggle(*cloud, effectsY + CLOUD_BELOW_EFFECTS);

    addBackButton(*this, [this] { onBackButton(); });
    centreAt(addPushButton(*this, "video", [this] { onPressBtnVideo(); }),
             {MIDDLE_X, mainPipeY() + VIDEO_BELOW_PIPE});
}

MySlider& OptionsScreen::addSlider(const char* name, double y) {
    const SliderLook& look = menuScaleFactor() < 1 ? SMALL_SET_SLIDER : SLIDER;
    auto track = makeOwned<DisplaySprite>();
    DisplayImage& groove = buildTrack(*track, look.trackLength);
    groove.scaleX = look.grooveStretch;
    groove.x += assetPixels(look.grooveShift);
    auto fill = makeOwned<DisplayImage>(uiTexture("barFill"));
    fill->scaleY = FILL_HEIGHT_SCALE;

    const MySlider::Offsets offsets{assetPixels(SLIDER_OFFSETS.thumbY), assetPixels(SLIDER_OFFSETS.fillY),
                                    assetPixels(SLIDER_OFFSETS.leftBound)};
    auto& slider = add<MySlider>(std::move(track), uiTexture("gear"), std::move(fill), offsets);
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

void OptionsScreen::createIcloudToggle(CloudKeyValueStore& cloud, double y) {
    // It stands on a post, or on the main pipe itself where the screen is too low for one.
    constexpr double SHORTEST_POST = 66;
    if (mainPipeY() - y < SHORTEST_POST) {
        y = mainPipeY();
    } else {
        addVerticalPipe(*this, CLOUD_X, y, mainPipeY());
        addJoint(*this, {CLOUD_X, mainPipeY()});
    }

    auto& toggle = add<ToggleControl>(ToggleControl::Style{.thumb = uiTexture("gear"),
                                                           .pressTint = Constants::COLOR_BUTTON_PRESS,
                                                           .trackLength = assetPixels(TOGGLE_TRAVEL),
                                                           .fontName = std::string(MENU_FONT),
                                                           .fontSize = assetPixels(TOGGLE_FONT_SIZE),
                                                           .thumbScale = TOGGLE_THUMB_SCALE});
    DisplayImage& groove = buildTrack(toggle.track, TOGGLE_TRACK_LENGTH);
    groove.setWidth(assetPixels(TOGGLE_GROOVE_LENGTH));
    groove.x = assetPixels(TOGGLE_TRACK_LENGTH / 2);
    toggle.thumb.label = "cloud";
    toggle.setOn(Constants::ICLOUD_ENABLED);
    toggle.setScale(rapportoScale());
    toggle.setPosition(dp({CLOUD_X + TOGGLE_FROM_PLAQUE, y}));

    centreAt(addPicture(*this, uiTexture("placca"), PLAQUE_SCALE), {CLOUD_X, y});
    DisplayImage& icon = addPicture(*this, cloudIcon(), PLAQUE_SCALE);
    centreAt(icon, {CLOUD_X, y});

    toggle.addEventListener(ToggleControl::CHANGE, *this, [&cloud, &toggle, &icon] {
        setCloudEnabled(cloud, toggle.isOn());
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
