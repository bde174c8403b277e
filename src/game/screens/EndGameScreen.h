// What a level shows over itself once it is won or lost, and the ways on from there: the next level
// (through a video after a chapter's last), the same level again, or the level choice.
#pragma once

#include "display/DisplaySprite.h"
#include "game/levels/LevelStates.h"
#include "game/screens/StoryVideo.h"

namespace tindravel {

class BulbMeter;
class FrameClip;

class EndGameScreen : public DisplaySprite {
public:
    /// Builds the view of `STATO_WINNER` or of `STATO_GAMEOVER`; called once. A win has to be recorded
    /// afterwards, since the view shows what is new against the saved game.
    void endGameView(StatoGioco stato, int nCollectable = 0, int rimbalziRimasti = 0);

    /// Takes the screen out of sight, keeps the steam that is still due from starting, and lets go of the
    /// win's pictures.
    void close();

private:
    void buildWinView(int coins, int shields);
    void buildDefeatView();
    void addButtons(bool won);
    void addSteam(const BulbMeter& gauge, FrameClip& happyBulb, int coins);
    void showUnlockedPowerUp(Vec2 designPoint);

    void onPressBtnNextLevel();
    void onPressBtnQuit();

    Owner _pendingSteam;
    StoryVideo _video;
};

} // namespace tindravel
