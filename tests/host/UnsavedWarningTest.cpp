/*
 * Checks that failed saves are gathered by folder from any thread and shown in one warning. note()
 * records a file's path and error, and showNewFolders() passes words to the callback when a folder
 * has failed that was not shown before.
 */
#include <thread>

#include <gmock/gmock.h>

#include "host/UnsavedWarning.h"

namespace tindravel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(UnsavedWarning, NamesEveryFolderAndWhyOnceAndAgainForAFolderThatFailsAfter) {
    std::vector<std::string> shown;
    UnsavedWarning warning([&](const std::string& words) { shown.push_back(words); });
    warning.showNewFolders();
    const std::error_code full = std::make_error_code(std::errc::no_space_on_device);
    // Noted on another thread, as the warning must accept; joining first makes both notes certain
    // to be in before showing.
    std::thread([&] {
        warning.note("/home/a/storage/Tindravel/gameState.xml", full);
        warning.note("/home/a/documents/Tindravel/gameState.xml", full);
    }).join();
    warning.showNewFolders();
    warning.note("/home/a/storage/Tindravel/gameState.xml", full);
    warning.showNewFolders();
    EXPECT_THAT(shown,
                ElementsAre(AllOf(HasSubstr("\n/home/a/storage/Tindravel\n/home/a/documents/Tindravel\n"),
                                  HasSubstr(full.message()))));

    // The documents copy may fail only after the storage copy's failure has been shown.
    shown.clear();
    warning.note("/home/a/other/Tindravel/gameState.xml", full);
    warning.showNewFolders();
    warning.showNewFolders();
    // The second warning repeats the documents folder beside the new one, and the second call adds
    // nothing.
    EXPECT_THAT(shown, ElementsAre(HasSubstr("/home/a/documents/Tindravel\n/home/a/other/Tindravel\n")));
}

} // namespace
} // namespace tindravel
