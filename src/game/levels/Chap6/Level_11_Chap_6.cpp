/*
 * Lets the base treat each contact, then retunes two coils and a spring once, at the first touch
 * of "molla2".
 */
#include "game/levels/Chap6/Level_11_Chap_6.h"

#include "game/gameElementsPhysics/Molla.h"
#include "game/gravity/GravitalFocus.h"

#include <array>

namespace tindravel {

namespace {

struct CoilTuning {
    std::string_view name;
    std::array<double, 3> attraction; ///< At scale factors 1, 2 and 3.
};

constexpr CoilTuning COILS[] = {{"bobina5", {49.5, 150, 156}}, {"bobina2", {44, 150, 129}}};
constexpr std::array<double, 3> SPRING_SPEED{8, 16, 24};

} // namespace

void Level_11_Chap_6::handleContact(PhysicsObject& other) {
    ChapterLevel::handleContact(other);
    if (_changed || other.name() != "molla2")
        return;
    // Scale factor 2 reads index 1: 150 for both coils and 16 for the spring. A factor outside 1
    // to 3 makes `at` throw.
    for (const CoilTuning& coil : COILS)
        requirePiece<GravitalFocus>(coil.name).attraction = coil.attraction.at(scaleFactor - 1);
    requirePiece<Molla>("molla2").setSpeed(SPRING_SPEED.at(scaleFactor - 1));
    _changed = true;
}

} // namespace tindravel
