/*
 * Turns a direction name into a unit vector, with y growing downwards, and reads the two values
 * from which `setValues` works out the gravity: the defaults give (0, 9.8).
 */
#include "game/gravity/Gravity.h"

#include "runtime/Diagnostics.h"

namespace tindravel {

Vec2 directionNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Vec2> DIRECTIONS[] = {
        {"down", {0, 1}}, {"up", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
    for (const auto& [known, vector] : DIRECTIONS)
        if (known == name)
            return vector;
    throw FatalError("\"direction\" must be down, up, left or right");
}

void Gravity::readParameters(const Params& params) {
    SceneObject::readParameters(params);
    params.read("attraction", attraction);
    params.read("direction", direction);
}

} // namespace tindravel
