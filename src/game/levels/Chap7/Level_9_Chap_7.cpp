/*
 * Lets the base treat each contact, then looks up a tuning for the spring "m4" by scale factor and
 * switch state, afresh at every touch.
 */
#include "game/levels/Chap7/Level_9_Chap_7.h"

#include "game/gameElementsPhysics/Molla.h"
#include "game/gameElementsPhysics/SwitchOnOff.h"
#include "game/gravity/GravitalFocus.h"

namespace tindravel {

namespace {

struct Tuning {
    int scaleFactor;
    bool switchActive;
    double attraction;
    // Empty leaves the spring as it is: at scale factor 3, a touch with the switch active sets
    // 34.5, and a later one with it inactive changes the coil to 66 but not that speed.
    std::optional<double> springSpeed;
};

// In every other case nothing changes.
constexpr Tuning TUNINGS[] = {{1, true, 87, {}}, {3, true, 18, 34.5}, {3, false, 66, {}}};

} // namespace

void Level_9_Chap_7::handleContact(PhysicsObject& other) {
    ChapterLevel::handleContact(other);
    if (other.name() != "m4")
        return;
    const bool switchActive = requirePiece<SwitchOnOff>("switch2").getActive();
    for (const Tuning& tuning : TUNINGS) {
        if (tuning.scaleFactor != scaleFactor || tuning.switchActive != switchActive)
            continue;
        requirePiece<GravitalFocus>("bobina3").attraction = tuning.attraction;
        if (tuning.springSpeed)
            requirePiece<Molla>("m4").setSpeed(*tuning.springSpeed);
    }
}

} // namespace tindravel
