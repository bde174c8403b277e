// Whatever happens to a save, the next start has the newest progress that either copy holds, and
// progress that could not be written is written once it can be.
#include <csignal>
#include <filesystem>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "game/GameData.h"
#include "game/utility/HandleXML_Game.h"
#include "runtime/Files.h"
#include "support/TestRuntime.h"
#include "whole/Abuse.h"

namespace tindravel {
namespace {

constexpr int STEPS_IN_A_LEVEL = 24; ///< Of a thousand points.
constexpr int MOST_STEPS = STEPS_IN_A_LEVEL * Constants::NUM_TOT_LIVEL_FOR_CHAP * Constants::NUM_TOT_CHAP;

/// Records from level 1 on, worth `steps` thousand points.
SavedGame withProgress(int steps) {
    // Levels are filled in turn: 30 steps give level 1 24000 points and level 2 the other 6000.
    // With 0 steps the loop is skipped and the first start comes back as it is. Nothing here stops
    // `steps` above MOST_STEPS, so callers keep below it.
    SavedGame game = SavedGame::firstStart();
    for (int level = 1; steps > 0; ++level) {
        const int points = std::min(steps, STEPS_IN_A_LEVEL);
        game.level(level) = {true, 0, points * 1000.0};
        steps -= points;
    }
    return game;
}

// Undoes withProgress, so that two saved games can be compared as plain numbers. Each score is cut
// down to whole thousands: 6999 points count as 6 steps.
int progressOf(const SavedGame& game) {
    int steps = 0;
    for (const SavedChapter& chapter : game.chapters)
        for (const SavedLevel& level : chapter.levels)
            steps += static_cast<int>(level.punteggio / 1000);
    return steps;
}

struct InterruptedSave : testing::Test, TestRuntime {
    InterruptedSave() {
        Constants::reset();
        HandleXML_Game::load();
    }

    // A missing file or one that does not parse makes value() throw, so a half-written copy fails
    // the test instead of passing for no progress.
    int progressOnDisk(const std::string& folder) const {
        return progressOf(SavedGame::fromXml(readFile(folder + "/Tindravel/gameState.xml").value()).value());
    }
    int progressAtNextStart() {
        // Errors from earlier steps are dropped, so that the check below speaks of this load
        // alone.
        errors.lines.clear();
        HandleXML_Game::load();
        EXPECT_THAT(errors.lines, testing::IsEmpty());
        return progressOf(GameData::XML_GAME);
    }

    CapturedErrors errors;
};

TEST_F(InterruptedSave, ByAKillWithSavesStillQueued) {
    Random random = abuseRandom(0);
    for (int round = abuseRounds(60, 2000); round > 0; --round) {
        const int before = progressOf(GameData::XML_GAME);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The byte goes out before its save is asked for, so the bytes in the pipe are never fewer
        // than the saves. That makes their count an upper bound for what may be on disk.
        if (saver == 0) {
            // A byte as each save is asked for, none of them waited for.
            for (int step = before + 1; step <= MOST_STEPS && write(ends[1], ".", 1) == 1; ++step)
                HandleXML_Game::saveXML_GAME(withProgress(step));
            HandleXML_Game::finishSaving();
            _exit(0);
        }
        // With this end open in the parent as well, the counting loop below would never see the
        // end of the pipe and would hang.
        close(ends[1]);
        char mark = 0;
        // Waits until the child has begun, so the kill cannot come before the first save is
        // announced. This byte is the one that `asked` starts with.
        ASSERT_EQ(read(ends[0], &mark, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(random.below(8000)));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        int asked = before + 1;
        while (read(ends[0], &mark, 1) == 1)
            ++asked;
        close(ends[0]);

        const int inStorage = progressOnDisk(device.storageFolder());
        // Storage must never be behind documents. That is why the next start is compared with the
        // storage copy alone.
        ASSERT_LE(progressOnDisk(device.documentsFolder()), inStorage);
        ASSERT_GE(inStorage, before);
        ASSERT_EQ(progressAtNextStart(), inStorage);
        ASSERT_LE(inStorage, asked);
        // Starts over while there are steps left. At MOST_STEPS the child would send no byte, and
        // the read of the first mark would fail.
        if (inStorage > MOST_STEPS / 2) {
            HandleXML_Game::saveXML_GAME(SavedGame::firstStart());
            HandleXML_Game::load();
        }
    }
}

TEST_F(InterruptedSave, ByADiskThatFillsUpAtAnyByteUntilRoomComesBack) {
    // By default this signal ends the process at the file size limit. Ignored, it lets the write
    // fail with an error that the saving code can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    int onDisk = 0;
    // `room` stays below the size of a save with one step. Here the smaller number is the more
    // thorough one: a stride of 1 tries every byte.
    for (rlim_t room = 0; room < withProgress(1).toXml().size(); room += abuseRounds(499, 1)) {
        const int next = onDisk % MOST_STEPS + 1;
        // Only the soft limit goes down. The hard one stays, so the process may raise the soft one
        // again.
        const rlimit limit{room, unlimited.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        HandleXML_Game::saveXML_GAME(withProgress(next));
        HandleXML_Game::finishSaving();
        // Raised before the checks, because a failed ASSERT leaves the test at once.
        setrlimit(RLIMIT_FSIZE, &unlimited);
        // One error for each of the two copies.
        ASSERT_EQ(errors.lines.size(), 2U);
        EXPECT_EQ(progressOnDisk(device.storageFolder()), onDisk);
        EXPECT_EQ(progressOnDisk(device.documentsFolder()), onDisk);

        // As when the game ends.
        HandleXML_Game::finishSaving();
        // No new save was asked for in between: the failed one was kept, and the second
        // finishSaving wrote it.
        EXPECT_EQ(progressOnDisk(device.storageFolder()), next);
        EXPECT_EQ(progressOnDisk(device.documentsFolder()), next);
        onDisk = next;
        errors.lines.clear();
    }
    std::signal(SIGXFSZ, previousHandler);
}

TEST_F(InterruptedSave, ByEitherCopyThatCannotBeWrittenAndThenAKill) {
    for (const std::string& folder : {device.storageFolder(), device.documentsFolder()}) {
        const int before = progressOf(GameData::XML_GAME);
        // A folder that is not empty, under the name of the temporary file, can be neither opened
        // for writing nor replaced by a file. The save of this copy fails while the other goes
        // through.
        const std::string inTheWay = folder + "/Tindravel/gameState.xml.tmp";
        std::filesystem::create_directories(inTheWay + "/in the way");
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            HandleXML_Game::saveXML_GAME(withProgress(before + 1));
            HandleXML_Game::finishSaving();
            // Checks that fail in the child do not reach the parent's results, so the exit status
            // carries the answer: 0 for exactly one error.
            _exit(errors.lines.size() == 1 ? 0 : 1);
        }
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        std::filesystem::remove_all(inTheWay);
        // The parent never saw the child's progress in memory, so it can only come from the copy
        // that was written. The load must come before the two checks below, which expect the copy
        // left behind to have caught up.
        EXPECT_EQ(progressAtNextStart(), before + 1);
        EXPECT_EQ(progressOnDisk(device.storageFolder()), before + 1);
        EXPECT_EQ(progressOnDisk(device.documentsFolder()), before + 1);
    }
}

} // namespace
} // namespace tindravel
