#include <gmock/gmock.h>

#include "runtime/FileWriter.h"
#include "runtime/Files.h"
#include "support/TestRuntime.h"

namespace tindravel {
namespace {

using testing::ElementsAre;

struct FileWriterTest : testing::Test {
    FileWriter writer{[this](const std::string& path, std::error_code) { failed.push_back(path); }};
    TemporaryFolder folder;
    std::vector<std::string> failed; ///< Read only once the writer has finished.
};

TEST_F(FileWriterTest, EachFileEndsWithTheLastContentsAskedFor) {
    for (int save = 0; save <= 200; ++save) {
        writer.write(folder / "saves/a", "a" + std::to_string(save));
        if (save % 50 == 0)
            writer.write(folder / "b", "b" + std::to_string(save));
    }
    writer.finish();
    EXPECT_EQ(readFile(folder / "saves/a"), "a200");
    EXPECT_EQ(readFile(folder / "b"), "b200");
    EXPECT_THAT(failed, ElementsAre());

    writer.write(folder / "b", "again");
    writer.finish();
    EXPECT_EQ(readFile(folder / "b"), "again") << "a writer that has been idle writes again";
}

TEST_F(FileWriterTest, AFileThatCannotBeWrittenIsReportedAndSparesTheOthers) {
    ASSERT_FALSE(writeFileAtomically(folder / "in the way", ""));
    writer.write(folder / "in the way/a", "lost");
    writer.write(folder / "b", "kept");
    writer.finish();
    EXPECT_THAT(failed, ElementsAre(folder / "in the way/a"));
    EXPECT_EQ(readFile(folder / "b"), "kept");
}

TEST_F(FileWriterTest, AWriterEndsOnlyOnceItsFilesAreWritten) {
    {
        FileWriter last([](const std::string&, std::error_code) {});
        last.write(folder / "last", "words");
    }
    EXPECT_EQ(readFile(folder / "last"), "words");
}

} // namespace
} // namespace tindravel
