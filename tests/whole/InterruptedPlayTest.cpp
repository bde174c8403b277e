// The driver, a program of its own, is killed as it plays, with its saves still queued. Its next start
// has the newest progress of either copy, which never goes back.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "game/GameData.h"
#include "game/utility/HandleXML_Game.h"
#include "levels/LevelPlan.h"
#include "runtime/Files.h"
#include "support/TestRuntime.h"
#include "whole/Abuse.h"

namespace tindravel {
namespace {

constexpr int SOLVED_LEVELS = BOSS_LEVEL - 1;

/// Whether `game` holds all the progress of `other`.
bool holds(const SavedGame& game, const SavedGame& other) {
    SavedGame both = game;
    both.merge(other, SavedGame::Records::BetterInBoth);
    return both == game;
}

int levelsWon(const SavedGame& game) {
    int won = 0;
    for (int level = 1; level <= BOSS_LEVEL; ++level)
        won += game.level(level).punteggio > 0;
    return won;
}

std::string solutionsFrom(int first) {
    std::string script;
    for (int level = first; level <= SOLVED_LEVELS; ++level)
        script += readFile(sourceFolder() + "/tests/solutions/" + levelName(level) + ".txt").value();
    return script;
}

/// The driver on a data folder, fed a script and killed on the spot.
class Driver {
public:
    Driver(const std::string& dataFolder, const std::string& script) {
        int commands[2];
        int answers[2];
        if (pipe(commands) != 0 || pipe(answers) != 0)
            throw std::runtime_error("no pipes");
        _process = fork();
        if (_process == 0) {
            dup2(commands[0], STDIN_FILENO);
            dup2(answers[1], STDOUT_FILENO);
            dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
            execl(TINDRAVEL_DRIVER, TINDRAVEL_DRIVER, "--data-dir", dataFolder.c_str(), nullptr);
            _exit(127);
        }
        close(commands[0]);
        close(answers[1]);
        // The script is short enough for the pipe, and its end is left open: the driver ends only when
        // killed.
        _commands = commands[1];
        if (write(_commands, script.data(), script.size()) != static_cast<ssize_t>(script.size()))
            throw std::runtime_error("the script did not fit");
        _answers = fdopen(answers[0], "r");
    }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver() {
        kill();
        std::fclose(_answers);
        close(_commands);
    }

    /// False once the driver has nothing more to say.
    bool nextWin() {
        std::array<char, 65536> line;
        while (std::fgets(line.data(), line.size(), _answers))
            if (std::string_view(line.data()).find(R"("end":"win")") != std::string_view::npos)
                return true;
        return false;
    }
    void kill() {
        if (_process <= 0)
            return;
        ::kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
        _process = 0;
    }

private:
    pid_t _process = 0;
    int _commands = -1;
    std::FILE* _answers = nullptr;
};

struct InterruptedPlay : testing::Test, TestRuntime {
    InterruptedPlay() { Constants::reset(); }

    SavedGame copyIn(const std::string& folder) {
        const auto game = SavedGame::fromXml(readFile(folder + "/Tindravel/gameState.xml").value_or(""));
        EXPECT_TRUE(game) << folder << " holds no whole saved game";
        return game.value_or(SavedGame::firstStart());
    }

    CapturedErrors errors;
};

TEST_F(InterruptedPlay, ByKillsWithSavesStillQueuedStartsWithTheNewestProgressOfEitherCopy) {
    Random random = abuseRandom(4);
    SavedGame before = SavedGame::firstStart();
    int lostInTheWindow = 0;
    const int rounds = abuseRounds(40, 1000);
    for (int round = 0; round < rounds; ++round) {
        int answered = 0;
        {
            Driver driver(device.data.path(), solutionsFrom(levelsWon(before) + 1));
            for (const int wins = 1 + random.below(3); answered < wins && driver.nextWin();)
                ++answered;
            std::this_thread::sleep_for(std::chrono::microseconds(random.below(3000)));
            driver.kill();
        }

        const SavedGame storage = copyIn(device.storageFolder());
        const SavedGame documents = copyIn(device.documentsFolder());
        ASSERT_TRUE(holds(storage, documents)) << "the documents copy is ahead, in round " << round;
        errors.lines.clear();
        HandleXML_Game::load();
        ASSERT_THAT(errors.lines, testing::IsEmpty());
        const SavedGame& started = GameData::XML_GAME;
        ASSERT_TRUE(holds(started, storage) && holds(started, documents));
        ASSERT_TRUE(holds(started, before)) << "progress went back, in round " << round;
        lostInTheWindow += levelsWon(started) - levelsWon(before) < answered;

        before = started;
        if (levelsWon(before) >= SOLVED_LEVELS - 3) {
            std::filesystem::remove_all(device.data / "storage");
            std::filesystem::remove_all(device.data / "documents");
            before = SavedGame::firstStart();
        }
    }
    // The kills that came before a win that the driver had answered reached the file.
    RecordProperty("KillsWithTheLastWinUnsaved", lostInTheWindow);
}

} // namespace
} // namespace tindravel
