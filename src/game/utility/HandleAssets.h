// Holds the one asset registry, for as long as it exists itself.
#pragma once

#include "display/AssetRegistry.h"

namespace tindravel {

class HandleAssets : public Owner {
public:
    HandleAssets() { _current = this; }
    ~HandleAssets() override { _current = nullptr; }

    static AssetRegistry& assets() { return _current->_registry; }

private:
    static inline HandleAssets* _current = nullptr;

    AssetRegistry _registry;
};

} // namespace tindravel
