/*
 * Lays out the video gallery as a grid of buttons on pipes and plays the one that is tapped, if it
 * is open. Buttons are made once, in video order, so an index into `_entries` is also the video's
 * number. `isOpen` decides both the look of a button and whether a tap counts, and
 * `updateGraphics` must run again after the saved game changes.
 */
#include "game/screens/VideoChoiceScreen.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/GameData.h"
#include "game/screens/MenuFrame.h"
#include "game/utility/HandleScale.h"

namespace tindravel {
namespace {

constexpr int ROWS = 3, COLUMNS = 3;
// Design pixels.
constexpr double MIDDLE_COLUMN_X = 542;
constexpr double COLUMN_PITCH = 250;

// The bottom row lies on the main pipe and the others are stacked above it, a third of its height
// apart. If `mainPipeY()` were 600, the top row would be at 200, or at 160 on a tall screen, where
// each step grows by 20.
double rowY(int row) {
    constexpr double TALL_SCREEN_RATIO = 1.55, TALL_SCREEN_RAISE = 20;
    const int rowsBelow = ROWS - 1 - row;
    const double raise = HandleScale::ASPECT_RATIO <= TALL_SCREEN_RATIO ? TALL_SCREEN_RAISE : 0;
    return mainPipeY() - rowsBelow * (mainPipeY() / ROWS + raise);
}

/// In pixels of the asset set.
double numberFontSize() {
    const double size = wholeFontSize(35) + 1;
    // The cast drops the fraction, so a factor of 1.5 counts as 1. In the default case the upper
    // bound wins if it falls below 35.
    switch (static_cast<int>(HandleScale::SCALE_FACTOR)) {
    case 1:
        return std::max(size, 20.0);
    case 2:
        return 45;
    default:
        return std::min(std::max(size, 35.0), std::floor(50 * rapportoScale()));
    }
}

bool isOpen(int video) {
    return Constants::DEBUG_SBLOCCO_LEVELS || GameData::XML_GAME.videos.at(video).available;
}

} // namespace

void VideoChoiceScreen::initialize() {
    for (int row = 0; row < ROWS; ++row)
        addHorizontalPipe(*this, row == ROWS - 1 ? 0 : BACK_PIPE_X, DESIGN_WIDTH, rowY(row));
    addVerticalPipe(*this, BACK_PIPE_X, 0, designHeight());
    for (int row = 0; row < ROWS; ++row)
        addJoint(*this, {BACK_PIPE_X, rowY(row)});
    addBackButton(*this, [this] { onBackButton(); });
    create();
}

void VideoChoiceScreen::create() {
    for (int video = 0; video < Constants::NUM_TOT_VIDEO; ++video) {
        auto& button = _container.add<TouchButton>(uiTexture("vid"));
        auto& number = button.add<TextLabel>(button.defaultSkin.texture().frameSize,
                                             std::to_string(video + 1), MENU_FONT, numberFontSize());
        // Counts from 0, one less than the number shown: the button labelled "5" displays 6, and
        // stands in the right column of the middle row, at x 542 + 250 = 792.
        button.label = std::to_string(video);
        button.setScale(0.9 * rapportoScale());
        centreAt(button, {MIDDLE_COLUMN_X + (video % COLUMNS - 1) * COLUMN_PITCH, rowY(video / COLUMNS)});
        _entries.push_back({&button, &number});
    }
    updateGraphics();

    addChild(_container);
    _container.touched.add(*this, [this](const TouchEvent& event) {
        if (const auto video = tappedNumber(event); video && isOpen(*video))
            showVideo(*video);
    });
}

void VideoChoiceScreen::updateGraphics() {
    for (int video = 0; video < std::ssize(_entries); ++video) {
        _entries[video].button->setPicture(uiTexture(isOpen(video) ? "vid" : "Vid1"));
        _entries[video].number->visible = isOpen(video);
    }
}

void VideoChoiceScreen::showVideo(int video) {
    playClick();
    // Nothing needs marking here, since a video has to be open to get this far.
    _playback.play({.number = video,
                    .locked = this,
                    .music = MENU_MUSIC,
                    .musicAfter = StoryVideo::MusicAfter::FadedIn,
                    .marksPlayed = false});
}

void VideoChoiceScreen::onBackButton() {
    // Leaving now would take away the screen that the playback still has to unlock.
    if (Constants::PLAYING_VIDEO)
        return;
    playClick();
    dispatchEvent("complete");
}

} // namespace tindravel
