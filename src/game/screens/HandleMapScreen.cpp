/*
 * Shows the shared map view and turns presses on its open chapters into a switch to the level
 * choice. open() refreshes the coins and the chapter listeners each time; loadAndOpen() puts the
 * loading of the view and a pause before it.
 */
#include "game/screens/HandleMapScreen.h"

#include "game/GameData.h"
#include "game/screens/BackgroundMenu.h"
#include "game/screens/CoinCounter.h"
#include "game/screens/HandleLevelsChoiceScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/MapScreenView.h"
#include "game/screens/MenuFrame.h"
#include "runtime/IntervalTimer.h"

namespace tindravel {
namespace {

void openChapter(int chapter) {
    guardedAction([chapter] {
        GameData::CURRENT_CHAPTER = chapter;
        HandleLevelsChoiceScreen::open();
        playClick();
    });
}

} // namespace

Watch<MapScreenView> HandleMapScreen::mapScreenView;

void HandleMapScreen::open() {
    auto& map = openScreen<HandleMapScreen>("handleMenuChaptersChoice");
    map.update();
    map.addListenerLocations();
}

void HandleMapScreen::loadAndOpen(Owner& waiting) {
    const auto openAfterPause = [&waiting] {
        // The timer is shared and fires once per start, so it is reset before it runs again.
        IntervalTimer& pause = HandleScreensMenu::timerDelay();
        pause.reset();
        pause.addEventListenerOnce(IntervalTimer::TIMER_COMPLETE, waiting, open);
        pause.start();
    };
    // The listener is in place before loadGraphics() is called, so the event cannot be missed even
    // if loading ends at once. A view that is already built goes straight to the pause.
    if (mapScreenView->isSet())
        openAfterPause();
    else
        mapScreenView->addEventListenerOnce(MapScreenView::MAP_LOADED, waiting, openAfterPause);
    mapScreenView->loadGraphics();
}

void HandleMapScreen::initialize() {
    _coins = &add<CoinCounter>();
    addChild(*mapScreenView);
    addBackButton(*this, [this] { onBackButton(); });
}

void HandleMapScreen::update() {
    _coins->countOpenChapters();
}

void HandleMapScreen::addListenerLocations() {
    touchable = true;
    for (Location* location : mapScreenView->locations()) {
        TouchButton& spot = location->areaButton();
        // Removed first, so that repeated visits do not pile up listeners and one press opens a
        // chapter once. Chapters unlocked since the last visit gain theirs here.
        spot.removeEventListener(TouchButton::TRIGGERED, *this);
        if (location->chapAvailable())
            spot.addEventListener(TouchButton::TRIGGERED, *this,
                                  [chapter = location->chapter()] { openChapter(chapter); });
    }
}

void HandleMapScreen::onBackButton() {
    // Only the first press gets through; addListenerLocations() makes the screen touchable again
    // on the next visit.
    if (!std::exchange(touchable, false))
        return;
    playClick();
    HandleScreensMenu::backMenu().visible = true;
    MainMenuScreen::open();
    // Waits for the slide, during which the map's pictures are still on display.
    owner().slideFinished.addOnce(*this, [] { mapScreenView->handleExit(); });
}

} // namespace tindravel
