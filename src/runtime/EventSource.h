// An object that sends events named by plain strings and without data. Events that carry data are
// EventSignal members instead.
#pragma once

#include <forward_list>
#include <string>
#include <string_view>

#include "runtime/EventSignal.h"

namespace tindravel {

class EventSource : public Owner {
public:
    void addEventListener(std::string_view type, Owner& owner, std::function<void()> listener);
    void addEventListenerOnce(std::string_view type, Owner& owner, std::function<void()> listener);
    /// Removes every listener that `owner` has for this event.
    void removeEventListener(std::string_view type, const Owner& owner);
    /// A retired source sends nothing.
    void dispatchEvent(std::string_view type);

private:
    struct Event {
        std::string type;
        EventSignal<> signal;
    };
    EventSignal<>& signalOf(std::string_view type);
    const EventSignal<>* findSignal(std::string_view type) const;

    std::forward_list<Event> _events;
};

} // namespace tindravel
