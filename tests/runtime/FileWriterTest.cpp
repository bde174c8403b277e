/*
 * Sends bursts of saves to a FileWriter, waits in finish() or in its destructor, and then compares
 * the disk and the reported paths with what was asked for. Between a write and the next finish()
 * the files may lag behind, so contents are checked after the wait. One test looks at the files
 * meanwhile from a second thread, and another counts the threads of the process.
 */
#include <atomic>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "runtime/FileWriter.h"
#include "runtime/Files.h"
#include "support/TestRuntime.h"

namespace tindravel {
namespace {

using testing::ElementsAre;

struct FileWriterTest : testing::Test {
    TemporaryFolder folder; ///< Outlives the writer, which tries its unwritten files once more as it ends.
    std::vector<std::string> failed; ///< Read only once the writer has finished.
    // Declared after `failed`, so it is destroyed first and its callback can still push into the
    // list during the last attempt.
    FileWriter writer{[this](const std::string& path, std::error_code) { failed.push_back(path); }};
};

TEST_F(FileWriterTest, EachFileEndsWithTheLastContentsAskedFor) {
    for (int save = 0; save <= 200; ++save) {
        writer.write({folder / "saves/a"}, "a" + std::to_string(save));
        // Asked for at saves 0, 50, 100, 150 and 200, so its last contents are "b200".
        if (save % 50 == 0)
            writer.write({folder / "b"}, "b" + std::to_string(save));
    }
    writer.finish();
    EXPECT_EQ(readFile(folder / "saves/a"), "a200");
    EXPECT_EQ(readFile(folder / "b"), "b200");
    EXPECT_THAT(failed, ElementsAre());

    writer.write({folder / "b"}, "again");
    writer.finish();
    EXPECT_EQ(readFile(folder / "b"), "again") << "a writer that has been idle writes again";
}

TEST_F(FileWriterTest, TheSecondPathIsNeverAheadOfTheFirst) {
    const std::string first = folder / "first/copy";
    const std::string second = folder / "second/copy";
    // A file that is not there yet counts as 0, so the reader may start before the first save.
    const auto number = [](const std::string& path) { return std::stoi(readFile(path).value_or("0")); };
    std::atomic<bool> saving = true;
    std::thread reader([&] {
        while (saving) {
            // The second path is read first. In the other order a save could land between the
            // reads and show 4 in the first and 5 in the second, although the writer kept its
            // order.
            const int behind = number(second);
            ASSERT_LE(behind, number(first));
        }
    });
    for (int save = 1; save <= 300; ++save) {
        writer.write({first, second}, std::to_string(save));
        std::this_thread::sleep_for(std::chrono::microseconds(save % 7 * 100));
    }
    writer.finish();
    // Cleared only after finish(), so the reader also watches the last writes.
    saving = false;
    reader.join();
    EXPECT_EQ(number(second), 300);
}

TEST_F(FileWriterTest, AFileThatCannotBeWrittenIsToldOnceAndWrittenWhenItCan) {
    // A plain file stands where a folder is needed, so nothing can be written below it.
    ASSERT_FALSE(writeFileAtomically(folder / "in the way", ""));
    for (const char* contents : {"lost", "kept"}) {
        writer.write({folder / "in the way/a", folder / "b"}, contents);
        writer.finish();
    }
    // Two failed saves give one report, and the path behind the failing one is still written.
    EXPECT_THAT(failed, ElementsAre(folder / "in the way/a"));
    EXPECT_EQ(readFile(folder / "b"), "kept");

    std::filesystem::remove(folder / "in the way");
    // No new write is asked for: finish() itself tries the unwritten file again, with the later
    // contents.
    writer.finish();
    EXPECT_EQ(readFile(folder / "in the way/a"), "kept");

    std::filesystem::remove_all(folder / "in the way");
    ASSERT_FALSE(writeFileAtomically(folder / "in the way", ""));
    writer.write({folder / "in the way/a"}, "");
    writer.finish();
    EXPECT_THAT(failed, ElementsAre(folder / "in the way/a", folder / "in the way/a"))
        << "told again after a success";
}

TEST_F(FileWriterTest, AWriterEndsOnlyOnceItsFilesAreWritten) {
    {
        FileWriter last([](const std::string&, std::error_code) {});
        last.write({folder / "last"}, "words");
    }
    EXPECT_EQ(readFile(folder / "last"), "words");
}

// The game forks once saving is finished.
TEST_F(FileWriterTest, NoThreadOfTheWritersRunsOnceItHasFinished) {
    // Linux lists one entry here for each thread of the process.
    const auto threads = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
    };
    const auto before = threads();
    for (int save = 0; save < 3; ++save) {
        writer.write({folder / "a", folder / "b"}, "words");
        // Waits 0, 30 and 60 ms, so finish() comes both straight after a write and some time
        // later.
        std::this_thread::sleep_for(std::chrono::milliseconds(save * 30));
        writer.finish();
        EXPECT_EQ(threads(), before) << "save " << save;
    }
}

} // namespace
} // namespace tindravel
