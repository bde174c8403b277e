// Playing levels in the headless game. Places are layout units, the same on every screen.
#pragma once

#include <optional>

#include "runtime/Geometry.h"

namespace tindravel {

class ALevel;
class HeadlessGame;

/// The frame of play at which `openLevel` hands over.
inline constexpr int OPENING_FRAMES = 60;
/// How long the drag of `launchBulb` takes.
inline constexpr int DRAG_FRAMES = 32;

/// Marks the levels before this one (1 to 98) as won, with their capsules and videos, reseeds and opens it.
/// It then plays the same whatever ran before.
void openLevel(HeadlessGame& game, int number);
/// The same, but it runs no frame: for a game that somebody else is ticking.
void beginOpeningLevel(int number);

/// Waits until the bulb can be aimed, drags him for 32 frames and lets go. `degrees` is the direction of
/// flight, clockwise from the right; `strength` is 1 to 5. Throws DriverError, after cancelling the drag,
/// where a player could not do it either: the screen has no room for the finger, or the strength is 1 and the
/// direction within 10 degrees of a diagonal, where so short a pull does not count as one.
void launchBulb(HeadlessGame& game, double degrees, int strength);

/// The current level once it has been built; null before.
ALevel* builtLevel();

struct BulbMotion {
    Vec2 place;
    Vec2 velocity; ///< Per simulated second.
};
/// Nothing without a built level.
std::optional<BulbMotion> bulbMotion();

} // namespace tindravel
