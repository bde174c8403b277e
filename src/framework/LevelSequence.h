// Builds levels from the levels table.
#pragma once

#include "framework/Layout.h"
#include "runtime/EventSignal.h"
#include "runtime/Owner.h"

#include <string>
#include <vector>

namespace tindravel {

class GameState;

struct LevelRow {
    Owned<GameState> (*makeLevel)(Layout layout);
    std::string layoutFile; ///< Below the application folder.
};

class LevelSequence {
public:
    std::vector<LevelRow> levelTable;
    /// Carries the new level. The listener that makes it the engine's current state moves it out.
    EventSignal<Owned<GameState>&> levelChanged;

    /// From now on layouts are those built into the program, not the files.
    void createLevelsForIOS() { _builtIn = true; }

    /// Rows count from 1; a number without a row opens nothing. Throws `FatalError` for a bad layout.
    void openLevel(int number);
    /// After the last row it opens nothing.
    void openNextLevel() { openLevel(_runningNumber + 1); }

    /// The level last built, or null.
    GameState* runningLevel() const;
    /// Its row; 0 before the first.
    int runningNumber() const { return _runningNumber; }

private:
    Watch<GameState> _runningLevel;
    int _runningNumber = 0;
    bool _builtIn = false;
};

} // namespace tindravel
