/*
 * Keeps one signal for each event name in a list that is searched by string, and adds a name when
 * a listener is first added or removed under it.
 */
#include "runtime/EventSource.h"

namespace tindravel {

void EventSource::addEventListener(std::string_view type, Owner& owner, std::function<void()> listener) {
    signalOf(type).add(owner, std::move(listener));
}

void EventSource::addEventListenerOnce(std::string_view type, Owner& owner, std::function<void()> listener) {
    signalOf(type).addOnce(owner, std::move(listener));
}

void EventSource::removeEventListener(std::string_view type, const Owner& owner) {
    signalOf(type).remove(owner);
}

void EventSource::dispatchEvent(std::string_view type) {
    // Looks the name up without adding it, so sending an event that was never listened to leaves
    // no entry.
    if (const auto* signal = findSignal(type); signal && !isRetired())
        signal->dispatch();
}

EventSignal<>& EventSource::signalOf(std::string_view type) {
    for (Event& event : _events)
        if (event.type == type)
            return event.signal;
    // List nodes stay where they are, so a listener may add a new name while another signal is
    // being dispatched.
    Event& event = _events.emplace_front();
    event.type = type;
    return event.signal;
}

const EventSignal<>* EventSource::findSignal(std::string_view type) const {
    for (const Event& event : _events)
        if (event.type == type)
            return &event.signal;
    return nullptr;
}

} // namespace tindravel
