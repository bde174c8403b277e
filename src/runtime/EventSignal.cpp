/*
 * Calls listeners through a sigc++ signal, made at the first connect(), and keeps a list of links
 * beside it so that remove() can find the connections of one owner.
 */
#include "runtime/EventSignal.h"

#include <vector>

#include <sigc++/sigc++.h>

namespace tindravel {

struct SignalCore::Listeners {
    struct Link {
        // Only compared by address and never followed, so it may outlive the owner.
        const Owner* owner;
        sigc::connection connection;
    };
    sigc::signal<void(void*)> signal;
    std::vector<Link> links;
};

SignalCore::~SignalCore() {
    removeAll();
}

void SignalCore::connect(Owner& owner, Callback callback, bool once) {
    if (owner.isRetired())
        return;
    if (!_listeners)
        _listeners = std::make_shared<Listeners>();
    // Links that were cut stay in the list until the next connect() sweeps them out here.
    std::erase_if(_listeners->links, [](const auto& link) { return !link.connection.connected(); });

    struct Listener {
        Callback callback;
        sigc::connection connection;
    };
    auto listener = std::make_shared<Listener>(Listener{std::move(callback), {}});
    auto call = [listener, once](void* arguments) {
        // An owner that retires inside its own listener destroys this closure while it runs.
        const auto running = listener; // NOLINT(performance-unnecessary-copy-initialization)
        // Cut before the call, so that a dispatch from inside the callback does not run it a
        // second time.
        if (once)
            running->connection.disconnect();
        running->callback(arguments);
    };
    listener->connection = _listeners->signal.connect(sigc::track_obj(call, owner._listeners));
    _listeners->links.push_back({&owner, listener->connection});
}

void SignalCore::emit(void* arguments) const {
    // The copy keeps the sigc++ signal alive if a listener calls removeAll() or destroys this
    // object.
    if (const auto listeners = _listeners)
        listeners->signal.emit(arguments);
}

void SignalCore::remove(const Owner& owner) {
    if (!_listeners)
        return;
    for (auto& link : _listeners->links)
        if (link.owner == &owner)
            link.connection.disconnect();
}

void SignalCore::removeAll() {
    if (const auto listeners = std::exchange(_listeners, nullptr))
        for (auto& link : listeners->links)
            link.connection.disconnect();
}

} // namespace tindravel
