// Whatever happens to a save, the next start has the progress from before it or from after it.
#include <csignal>
#include <filesystem>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "game/GameData.h"
#include "game/utility/HandleXML_Game.h"
#include "support/TestRuntime.h"
#include "whole/Abuse.h"

namespace tindravel {
namespace {

using testing::AnyOf;

struct InterruptedSave : testing::Test, TestRuntime {
    InterruptedSave() {
        Constants::reset();
        HandleXML_Game::load();
    }

    static void saveNextScore() {
        ++GameData::XML_GAME.level(1).punteggio;
        HandleXML_Game::saveXML_GAME(GameData::XML_GAME);
        HandleXML_Game::finishSaving();
    }

    double scoreAtNextStart() {
        errors.lines.clear();
        HandleXML_Game::load();
        EXPECT_THAT(errors.lines, testing::IsEmpty());
        return GameData::XML_GAME.level(1).punteggio;
    }

    CapturedErrors errors;
};

TEST_F(InterruptedSave, ByAKill) {
    Random random = abuseRandom(0);
    for (int round = abuseRounds(40, 1000); round > 0; --round) {
        double saved = GameData::XML_GAME.level(1).punteggio;
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // A byte before each save, so the last one that the parent gets is of the save it cut short.
            while (write(ends[1], ".", 1) == 1)
                saveNextScore();
            _exit(1);
        }
        close(ends[1]);
        char mark = 0;
        ASSERT_EQ(read(ends[0], &mark, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(random.below(8000)));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (read(ends[0], &mark, 1) == 1)
            ++saved;
        close(ends[0]);
        ASSERT_THAT(scoreAtNextStart(), AnyOf(saved, saved + 1));
    }
}

TEST_F(InterruptedSave, ByADiskThatFillsUpAtAnyByte) {
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    for (rlim_t room = 0; room < GameData::XML_GAME.toXml().size(); room += abuseRounds(499, 1)) {
        const rlimit limit{room, unlimited.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        saveNextScore();
        setrlimit(RLIMIT_FSIZE, &unlimited);
        EXPECT_EQ(errors.lines.size(), 2U);
        ASSERT_EQ(scoreAtNextStart(), 0);
    }
    std::signal(SIGXFSZ, previousHandler);
}

TEST_F(InterruptedSave, ByEitherCopyThatCannotBeWritten) {
    for (const std::string& folder : {device.storageFolder(), device.documentsFolder()}) {
        const double before = GameData::XML_GAME.level(1).punteggio;
        std::filesystem::create_directories(folder + "/Tindravel/gameState.xml.tmp/in the way");
        saveNextScore();
        EXPECT_EQ(errors.lines.size(), 1U);
        std::filesystem::remove_all(folder + "/Tindravel/gameState.xml.tmp");
        EXPECT_THAT(scoreAtNextStart(), AnyOf(before, before + 1));
    }
}

} // namespace
} // namespace tindravel
