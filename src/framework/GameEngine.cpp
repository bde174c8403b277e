/*
 * Drives one state at a time. A new state waits in _nextState until tick() reaches switchState(),
 * so a state that asks for its own replacement is not destroyed in the middle of its update.
 * startRenderer() must come before the first tick, which needs the stage.
 */
#include "framework/GameEngine.h"

#include "audio/SoundManager.h"
#include "framework/GameState.h"
#include "runtime/Runtime.h"

#include <utility>

namespace tindravel {

GameEngine::GameEngine(TextureLoader& textureLoader, AudioOutput& audioOutput)
    : _textureLoader(textureLoader), _soundManager(std::make_unique<SoundManager>(audioOutput)) {
    _instance = this;
}

GameEngine::~GameEngine() {
    // Finds nothing left if the subclass has closed the state already; otherwise the state ends
    // while engineInstance() still answers.
    closeState();
    _instance = nullptr;
}

void GameEngine::startRenderer(int width, int height) {
    _stage.emplace(_textureLoader, width, height);
}

void GameEngine::tick() {
    if (runtime().frameRate > 0) {
        // Before the timers, so that none of the old state's fires; after them, for one that opens a level.
        switchState();
        const double seconds = runtime().advanceFrame();
        switchState();
        _stage->advanceTime(seconds);
        if (_running && _state)
            _state->update(seconds);
    }
    // Runs at frame rate 0 too, so what retires meanwhile is still freed.
    runtime().freeRetired();
}

void GameEngine::setFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) == hasFocus)
        return;
    if (hasFocus) {
        onAppActivated();
    } else {
        _stage->cancelTouches();
        onAppDeactivated();
    }
}

void GameEngine::setRunning(bool running) {
    if (std::exchange(_running, running) != running)
        runningChanged.dispatch(running);
}

void GameEngine::setCurrentState(Owned<GameState> state) {
    // A second call before the switch replaces the waiting state, which then never gets
    // initialize() or destroy().
    _nextState = std::move(state);
}

void GameEngine::closeState() {
    if (_state)
        _state->destroy();
    _state.reset();
    _nextState.reset();
    runtime().freeRetired();
}

void GameEngine::switchState() {
    if (!_nextState)
        return;
    if (_state)
        _state->destroy();
    _state = std::move(_nextState);
    _stage->addChildAt(*_state, 0);
    _state->initialize();
}

} // namespace tindravel
