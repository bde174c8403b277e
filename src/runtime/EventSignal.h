// A list of listeners. Each belongs to an Owner and is called until it is removed or its owner
// retires. During a dispatch a listener may add or remove listeners, or destroy the signal itself;
// listeners added meanwhile wait for the next dispatch.
#pragma once

#include <functional>
#include <memory>
#include <tuple>

#include "runtime/Owner.h"

namespace tindravel {

/// The part of EventSignal that does not depend on the argument types.
class SignalCore {
public:
    SignalCore() = default;
    SignalCore(const SignalCore&) = delete;
    SignalCore& operator=(const SignalCore&) = delete;
    ~SignalCore();

    /// Removes every listener that `owner` has on this signal.
    void remove(const Owner& owner);
    void removeAll();

protected:
    using Callback = std::function<void(void* arguments)>;
    void connect(Owner& owner, Callback callback, bool once);
    void emit(void* arguments) const;

private:
    struct Listeners;
    std::shared_ptr<Listeners> _listeners;
};

template <class... Args>
class EventSignal : public SignalCore {
public:
    template <class Listener>
    void add(Owner& owner, Listener listener) {
        connect(owner, unpacking(std::move(listener)), false);
    }

    template <class Listener>
    void addOnce(Owner& owner, Listener listener) {
        connect(owner, unpacking(std::move(listener)), true);
    }

    void dispatch(Args... args) const {
        Arguments arguments(args...);
        emit(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Listener>
    static Callback unpacking(Listener listener) {
        return [listener = std::move(listener)](void* arguments) mutable {
            std::apply(listener, *static_cast<Arguments*>(arguments));
        };
    }
};

} // namespace tindravel
