// What the tests of the monsters and of the boss share.
#pragma once

#include <algorithm>

#include "framework/GameEngine.h"
#include "game/Constants.h"
#include "game/GameData.h"
#include "game/gameElementsPhysics/AMonster.h"
#include "support/LevelPlayTest.h"

namespace tindravel {

class FoePlayTest : public LevelPlayTest {
protected:
    void useScreen(int width, int height) {
        closeGame();
        options.screen = {width, height};
    }

    /// As the HUD and the end screen replay a level.
    void restartLevel() {
        Constants::CACHE = Constants::CREATING_LEVEL = true;
        engine().setRunning(true);
        engine().levelSequence.openLevel(GameData::CURRENT_LEVEL);
        game().runFrames(OPENING_FRAMES);
    }

    /// Lets a body of the fire ball's name touch the foe, for exactly one step.
    void touchWithFire(const PhysicsObject& foe) {
        PhysicsObject& fire = runningLevel().addObject(make<PhysicsObject>(
            std::string(FIRE_BALL_BODY), {{"x", foe.x()}, {"y", foe.y()}, {"radius", 1}}));
        game().runFrames();
        runningLevel().removeObject(fire);
    }

    /// The pause menu stays up for ten seconds.
    void pauseAndGoOn() { play("press Menu_ingame\nwait 600\npress play\nuntil sliding false"); }
};

} // namespace tindravel
