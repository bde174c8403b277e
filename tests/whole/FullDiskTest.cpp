// The game on a small file system of its own that fills up and frees again: the wins made while it is
// full are written once there is room, at the next save or at the end.
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "driver/HeadlessGame.h"
#include "driver/Script.h"
#include "game/GameData.h"
#include "game/utility/HandleXML_Game.h"
#include "levels/LevelPlan.h"
#include "runtime/Files.h"
#include "support/TestRuntime.h"

namespace tindravel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* ROOM = "size=1m";

void writeTo(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

/// As root of a user namespace of its own, the process may mount what it likes where only it sees it.
/// It must have one thread.
std::string mountSmallFileSystem(const std::string& folder) {
    const uid_t user = getuid();
    const gid_t group = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return std::string("cannot make a namespace: ") + std::strerror(errno);
    writeTo("/proc/self/setgroups", "deny");
    writeTo("/proc/self/uid_map", "0 " + std::to_string(user) + " 1");
    writeTo("/proc/self/gid_map", "0 " + std::to_string(group) + " 1");
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tindravel-test", folder.c_str(), "tmpfs", 0, ROOM) != 0)
        return std::string("cannot mount: ") + std::strerror(errno);
    return "";
}

/// Fills the file system to its last byte.
void fill(const std::string& path) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string block(65536, 'x');
    for (std::size_t size = block.size(); size > 0;)
        if (write(file, block.data(), size) < 0)
            size /= 2;
    close(file);
}

struct OnAFullDisk : testing::Test {
    OnAFullDisk() {
        options.appDir = sourceFolder();
        options.dataDir = disk.path() + "/data";
    }

    std::vector<int> recordsOnDisk(const char* copy) const {
        const auto text = readFile(options.dataDir + '/' + copy + "/Tindravel/gameState.xml");
        const SavedGame saved = SavedGame::fromXml(text.value_or("")).value_or(SavedGame());
        std::vector<int> won;
        for (int level = 1; level <= BOSS_LEVEL; ++level)
            if (saved.level(level).punteggio > 0)
                won.push_back(level);
        return won;
    }
    void win(HeadlessGame& game, int level) {
        runScript(game, readFile(sourceFolder() + "/tests/solutions/" + levelName(level) + ".txt").value());
        HandleXML_Game::finishSaving();
    }
    void expectOnDisk(const std::vector<int>& won) const {
        EXPECT_EQ(recordsOnDisk("storage"), won);
        EXPECT_EQ(recordsOnDisk("documents"), won);
    }
    void playAndEnd() {
        const std::string filler = disk.path() + "/filler";
        const CapturedErrors errors;
        {
            HeadlessGame game(options);
            win(game, 1);
            fill(filler);
            win(game, 2);
            win(game, 3);
            expectOnDisk({1});
            EXPECT_THAT(errors.lines,
                        ElementsAre(HasSubstr("storage/Tindravel/gameState.xml: No space left"),
                                    HasSubstr("documents/Tindravel/gameState.xml: No space left")))
                << "each is told once";

            std::remove(filler.c_str());
            win(game, 4);
            expectOnDisk({1, 2, 3, 4});

            fill(filler);
            win(game, 5);
            std::remove(filler.c_str());
            expectOnDisk({1, 2, 3, 4});
        }
        expectOnDisk({1, 2, 3, 4, 5});
        const HeadlessGame again(options);
        EXPECT_GT(GameData::XML_GAME.level(5).punteggio, 0);
    }

    TemporaryFolder disk;
    HeadlessOptions options;
};

TEST_F(OnAFullDisk, WinsAreWrittenOnceThereIsRoomAtTheNextSaveOrTheEnd) {
    // The player tells through it why it has no file system of its own, where user namespaces are off.
    int why[2];
    ASSERT_EQ(pipe(why), 0);
    const pid_t player = fork();
    ASSERT_GE(player, 0);
    if (player == 0) {
        close(why[0]);
        // Failures show on the output as they come; the status says whether there were any.
        if (const std::string reason = mountSmallFileSystem(disk.path()); !reason.empty()) {
            const bool told =
                write(why[1], reason.data(), reason.size()) == static_cast<ssize_t>(reason.size());
            _exit(told ? 2 : 1);
        }
        playAndEnd();
        _exit(HasFailure() ? 1 : 0);
    }
    close(why[1]);
    std::string reason;
    std::array<char, 256> block;
    for (ssize_t count; (count = read(why[0], block.data(), block.size())) > 0;)
        reason.append(block.data(), count);
    close(why[0]);
    int status = 0;
    waitpid(player, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "no small file system of its own to fill: " << reason;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the failures above";
}

} // namespace
} // namespace tindravel
