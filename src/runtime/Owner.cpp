/*
 * Ends an object's callbacks in two steps: retire cuts its links while it is still whole, and the
 * destructor cuts whatever is left.
 */
#include "runtime/Owner.h"

#include "runtime/Runtime.h"

namespace tindravel {

Owner::~Owner() {
    cutLinks();
}

void Owner::retire() {
    // Set first, so that a retire called from within onRetire returns at once.
    if (std::exchange(_retired, true))
        return;
    onRetire();
    cutLinks();
}

const std::shared_ptr<bool>& Owner::aliveFlag() const {
    if (!_alive)
        _alive = std::make_shared<bool>(!_retired);
    return _alive;
}

void Owner::cutLinks() {
    _listeners.notify_callbacks();
    if (_alive)
        *_alive = false;
}

void RetireLater::operator()(Owner* object) const {
    // With no Runtime to keep it, the object is freed on return.
    std::unique_ptr<Owner> remains(object);
    remains->retire();
    if (Runtime* current = Runtime::current())
        current->freeLater(std::move(remains));
}

} // namespace tindravel
