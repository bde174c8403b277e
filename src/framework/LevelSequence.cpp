/*
 * Builds a level from its table row and hands it to the listeners of levelChanged. The layout is
 * read first, so one that fails to load leaves the running level and number as they were.
 */
#include "framework/LevelSequence.h"

#include "framework/GameState.h"
#include "runtime/Device.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"

#include <utility>

namespace tindravel {

namespace {

std::optional<std::string> fromFolder(const std::string& path) {
    return readFile(runtime().applicationFile(path));
}

std::optional<std::string> fromProgram(const std::string& path) {
    return std::optional<std::string>(runtime().device.builtInFile(path));
}

} // namespace

void LevelSequence::openLevel(int number) {
    if (number < 1 || std::cmp_greater(number, levelTable.size()))
        return;
    const LevelRow& row = levelTable[number - 1];
    Owned<GameState> level = row.makeLevel(readLayout(row.layoutFile, _builtIn ? fromProgram : fromFolder));
    // Watched before the dispatch, because a listener may move the level out of `level`.
    _runningLevel = level.get();
    _runningNumber = number;
    levelChanged.dispatch(level);
}

GameState* LevelSequence::runningLevel() const {
    return _runningLevel;
}

} // namespace tindravel
