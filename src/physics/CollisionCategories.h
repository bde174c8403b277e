// The category bits of fixtures. Two fixtures meet when each one's mask holds the other's category.
#pragma once

#include <cstdint>

namespace tindravel {

using CollisionBits = std::uint16_t;

struct CollisionCategories {
    static constexpr CollisionBits Default = 1 << 0;
    static constexpr CollisionBits Items = 1 << 1;
    static constexpr CollisionBits Level = 1 << 2;

    static constexpr CollisionBits all = 0xFFFF;
    static constexpr CollisionBits none = 0;
    static constexpr CollisionBits allBut(CollisionBits category) {
        return static_cast<CollisionBits>(all ^ category);
    }
};

} // namespace tindravel
