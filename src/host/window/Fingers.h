// Turns the mouse and a touch screen into the game's fingers. The left button is one finger; with Ctrl
// held as it goes down, a second one mirrors it about the middle of the screen.
#pragma once

#include <functional>
#include <vector>

#include <SDL_events.h>

#include "display/Touch.h"
#include "runtime/Device.h"

namespace tindravel {

class Fingers {
public:
    /// The position is in screen pixels. A finger comes down on the screen only, but may leave it.
    using Listener = std::function<void(TouchPhase phase, int id, Vec2 position)>;

    Fingers(ScreenSize screen, Listener listener) : _screen(screen), _listener(std::move(listener)) {}

    /// The window's size is in points.
    void handle(const SDL_Event& event, ScreenSize window);
    /// The focus has changed, and the game has cancelled its touches.
    void forget() {
        _down.clear();
        _ctrlHeld = false;
    }

private:
    /// What makes a finger: the mouse, its mirror image, or a finger on a touch device.
    using Source = std::pair<SDL_TouchID, SDL_FingerID>;

    struct Finger {
        Source source;
        int id;
    };

    void handleMouse(TouchPhase phase, Vec2 position);
    void send(TouchPhase phase, Source source, Vec2 position);

    ScreenSize _screen;
    Listener _listener;
    std::vector<Finger> _down;
    int _nextId = 0;
    bool _ctrlHeld = false;
};

} // namespace tindravel
