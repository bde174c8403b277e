/*
 * Deals the chapter's cards into a grid and starts the level whose card is tapped. The drop sets
 * _active when the last card lands; an accepted tap or halt() clears it, so falling cards and
 * second taps do nothing. selectLevel then hides the menus, works out the level's number in the
 * whole game and opens it, after the chapter's video where one is due.
 */
#include "game/screens/ChoiceLevelSprite.h"

#include "display/AnimationClock.h"
#include "framework/GameEngine.h"
#include "framework/GameState.h"
#include "framework/LevelSequence.h"
#include "game/Constants.h"
#include "game/GameData.h"
#include "game/screens/BackgroundMenu.h"
#include "game/screens/HandleMapScreen.h"
#include "game/screens/LevelIcon.h"
#include "game/screens/MapScreenView.h"
#include "game/screens/MenuFrame.h"

namespace tindravel {
namespace {

constexpr int COLUMNS = 7;
constexpr double DROP_HEIGHT = 360; // design pixels

// Seconds.
constexpr double DROP_TIME = 0.5;
constexpr double FIRST_DROP_DELAY = 0.5;
constexpr double DROP_STAGGER = 0.1;

/// The engine starts only now: a level left in mid-flight must not play on behind a chapter's video.
void openCurrentLevel() {
    engine().setRunning(true);
    engine().levelSequence.openLevel(GameData::CURRENT_LEVEL);
}

} // namespace

ChoiceLevelSprite::ChoiceLevelSprite() {
    for (int level = 1; level <= Constants::NUM_TOT_LIVEL_FOR_CHAP; ++level)
        _vectorButton.push_back(&add<LevelIcon>(level));
    touched.add(*this, [this](const TouchEvent& event) { onPress(event); });
}

void ChoiceLevelSprite::animations() {
    // Clears the tweens of an earlier run, which could otherwise still move cards or set _active
    // too soon.
    halt();
    const double unit = menuScaleFactor();
    for (int index = 0; index < std::ssize(_vectorButton); ++index) {
        LevelIcon& card = *_vectorButton[index];
        card.updateGraphics();
        card.setPosition({0, -DROP_HEIGHT * unit});

        // Columns run from -3 to 3 about the middle: index 0 gives column -3, row 0, and index 9
        // gives column -1, row 1.
        const int column = index % COLUMNS - COLUMNS / 2, row = index / COLUMNS;
        ValueTween& drop = animationClock().tween(card, DROP_TIME, Transition::EaseOutBack);
        drop.delay(FIRST_DROP_DELAY + index * DROP_STAGGER)
            .moveTo(column * PITCH.x * unit, row * PITCH.y * unit);
        // The last of the fourteen waits longest, 0.5 + 13 * 0.1 = 1.8 s, and lands at 2.3 s, when
        // no other is still falling.
        if (&card == _vectorButton.back())
            drop.completed.add(*this, [this] { _active = true; });
    }
}

void ChoiceLevelSprite::halt() {
    _active = false;
    for (const LevelIcon* card : _vectorButton)
        animationClock().removeTweens(*card);
}

void ChoiceLevelSprite::onPress(const TouchEvent& event) {
    const std::optional<int> level = tappedNumber(event);
    if (!_active || !level || !_vectorButton.at(*level - 1)->isOpen())
        return;
    guardedAction([&] {
        playClick();
        _active = false;
        selectLevel(*level);
    });
}

void ChoiceLevelSprite::selectLevel(int levelInChapter) {
    HandleMapScreen::mapScreenView->handleExit();
    HandleScreensMenu::screenNavigator().shownScreen()->visible = false;
    HandleScreensMenu::backMenu().visible = false;
    HandleScreensMenu::backMenu().hideShadows();
    if (GameState* previous = engine().currentState())
        previous->visible = false;

    const int chapter = GameData::CURRENT_CHAPTER;
    Constants::CACHE = false;
    // Levels count on through the chapters: chapter 3, card 5 gives 2 * 14 + 5 = 33.
    // openCurrentLevel reads this number, so it is set before both ways of opening.
    GameData::CURRENT_LEVEL = (chapter - 1) * Constants::NUM_TOT_LIVEL_FOR_CHAP + levelInChapter;
    // Only a chapter's first level waits for a video, and only while that is not marked as played.
    if (levelInChapter > 1 || GameData::XML_GAME.videos.at(chapter).played) {
        openCurrentLevel();
        return;
    }
    _chapterVideo.play({.number = chapter,
                        .locked = this,
                        .music = MENU_MUSIC,
                        .musicAfter = StoryVideo::MusicAfter::Continued,
                        .then = openCurrentLevel});
}

} // namespace tindravel
