// Lifetimes. Whatever listens, waits or loads is an Owner: its callbacks end with it, so no
// callback ever runs on an object that is gone.
#pragma once

#include <memory>
#include <utility>

#include <sigc++/trackable.h>

namespace tindravel {

class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    /// Takes the object out of play: runs onRetire, then ends its listeners and delayed calls and
    /// clears every Watch on it. The memory stays valid. A second call does nothing.
    void retire();
    bool isRetired() const { return _retired; }

protected:
    /// Where a subclass leaves the display, the world or whatever else it had joined.
    virtual void onRetire() {}

private:
    friend class SignalCore;
    template <class>
    friend class Watch;

    const std::shared_ptr<bool>& aliveFlag() const;
    void cutLinks();

    sigc::trackable _listeners;
    mutable std::shared_ptr<bool> _alive;
    bool _retired = false;
};

/// A pointer that owns nothing and reads as null once its target is retired or gone.
template <class T>
class Watch {
public:
    Watch() = default;
    Watch(T* target) : _target(target) {
        if (target)
            _alive = static_cast<const Owner*>(target)->aliveFlag();
    }

    T* get() const { return _alive && *_alive ? _target : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* _target = nullptr;
    std::shared_ptr<bool> _alive;
};

/// Retires the object at once and frees it at the next safe point, so that a callback may release
/// the very object whose code is running.
struct RetireLater {
    void operator()(Owner* object) const;
};

template <class T>
using Owned = std::unique_ptr<T, RetireLater>;

template <class T, class... Args>
Owned<T> makeOwned(Args&&... args) {
    return Owned<T>(std::make_unique<T>(std::forward<Args>(args)...).release());
}

} // namespace tindravel
