/*
 * Maps mouse and touch events to places on the game's screen and passes them on as fingers
 * numbered in the order they came down. Both kinds end in send, which remembers who is down and
 * drops movements and releases of anyone else, so the handlers forward them unchecked. Whether
 * Ctrl is held is learnt from key events, which must therefore be handed in as well, in their
 * order.
 */
#include "host/window/Fingers.h"

#include "host/window/Letterbox.h"

namespace tindravel {

using enum TouchPhase;

void Fingers::handle(const SDL_Event& event, ScreenSize window) {
    const Letterbox box(_screen, window);
    const auto onScreen = [&box](double x, double y) { return box.toScreen({x, y}); };
    const auto handleFinger = [&](TouchPhase phase) {
        const SDL_TouchFingerEvent& finger = event.tfinger;
        // SDL gives a finger's place as a share of the window, from 0 to 1, so it is scaled to
        // points before the letterbox is taken off.
        send(phase, {finger.touchId, finger.fingerId},
             onScreen(double{finger.x} * window.width, double{finger.y} * window.height));
    };

    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL's own state of the keys runs ahead of the events that are still waiting.
        _ctrlHeld = (event.key.keysym.mod & KMOD_CTRL) != 0;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            handleMouse(event.type == SDL_MOUSEBUTTONDOWN ? Began : Ended,
                        onScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        handleMouse(Moved, onScreen(event.motion.x, event.motion.y));
        break;
    case SDL_FINGERDOWN:
        handleFinger(Began);
        break;
    case SDL_FINGERMOTION:
        handleFinger(Moved);
        break;
    case SDL_FINGERUP:
        handleFinger(Ended);
        break;
    default:
        break;
    }
}

void Fingers::handleMouse(TouchPhase phase, Vec2 position) {
    send(phase, {SDL_MOUSE_TOUCHID, 0}, position);
    // On a screen of 320 by 480, a press at (50, 100) is mirrored at (270, 380). Movements and
    // releases go out even without Ctrl, so a mirror finger that is down stays until the button is
    // released.
    if (phase != Began || _ctrlHeld)
        send(phase, {SDL_MOUSE_TOUCHID, 1}, {_screen.width - position.x, _screen.height - position.y});
}

void Fingers::send(TouchPhase phase, Source source, Vec2 position) {
    const auto finger = std::ranges::find(_down, source, &Finger::source);
    if (phase == Began) {
        const Rect screen{0, 0, static_cast<double>(_screen.width), static_cast<double>(_screen.height)};
        // A press on the bars starts nothing, and as its source is not remembered, the rest of
        // that gesture is dropped too.
        if (finger != _down.end() || !screen.contains(position))
            return;
        _down.push_back({source, _nextId});
        _listener(phase, _nextId++, position);
    } else if (finger != _down.end()) {
        // Copied first, because erasing invalidates the iterator. The list is up to date before
        // the listener is called.
        const int id = finger->id;
        if (phase == Ended)
            _down.erase(finger);
        _listener(phase, id, position);
    }
}

} // namespace tindravel
