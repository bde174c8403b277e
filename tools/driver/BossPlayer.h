// A player for the last level, which no fixed script can win: the boss draws his places at random.
#pragma once

namespace tindravel {

class HeadlessGame;

/// Plays the open boss level to its end screen, by touches alone and without a power-up. It goes by what
/// the screen shows: it picks up the coins, dodges the bolts and strikes whenever the boss charges.
/// Returns whether it won.
bool fightBoss(HeadlessGame& game);

} // namespace tindravel
