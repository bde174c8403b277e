// A fixture for tests that play the whole game.
#pragma once

#include <gtest/gtest.h>

#include "driver/HeadlessGame.h"
#include "driver/Script.h"
#include "support/TestRuntime.h"

namespace tindravel {

class PlayTest : public testing::Test {
protected:
    PlayTest() {
        options.appDir = sourceFolder();
        options.dataDir = data.path();
    }

    /// Starts at the main menu when it is first asked for, with the `options` of that moment.
    HeadlessGame& game() {
        if (!_game)
            _game.emplace(options);
        return *_game;
    }

    /// Driver commands, one to a line. One that fails throws, which fails the test and names the line.
    void play(std::string_view script) { runScript(game(), script); }

    /// The next `game()` starts afresh, from what this one has saved.
    void closeGame() { _game.reset(); }

    TemporaryFolder data; ///< Holds storage/, documents/ and cloud/.
    HeadlessOptions options;

private:
    std::optional<HeadlessGame> _game;
};

} // namespace tindravel
