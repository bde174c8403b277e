/*
 * Checks how command-line arguments become options, and how those options and the desktop's
 * environment become the folders used for assets and saved data. Parsing yields either options or
 * an exit status, and the options are what Folders::of turns into paths. Folder lookups run
 * against temporary directories, and the desktop test sets variables for the whole process.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "host/Folders.h"
#include "host/Options.h"
#include "runtime/Diagnostics.h"
#include "runtime/Files.h"
#include "support/TestRuntime.h"

namespace tindravel {
namespace {

CommandLine parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "tindravel");
    return parseCommandLine({"tindravel", ""}, arguments);
}

TEST(Options, AreReadIntoTheirFields) {
    // Both spellings are mixed on purpose: a value as the next argument and a value after an
    // equals sign.
    const CommandLine line = parse({"--platform", "ios", "--screen=960x640", "--seed", "42", "--verbose",
                                    "--data-dir", "/d/", "--cloud-dir", "/c", "--app-dir", "/a/b/.."});
    ASSERT_FALSE(line.exitStatus);
    EXPECT_EQ(line.options.platform, Platform::Ios);
    EXPECT_EQ(line.options.screen, (ScreenSize{960, 640}));
    EXPECT_EQ(line.options.seed, 42);
    EXPECT_TRUE(line.options.verbose);

    const Folders folders = Folders::of(line.options);
    // Paths come out normalised: "/d/" leaves no doubled slash, and "/a/b/.." becomes "/a".
    EXPECT_THAT(folders, testing::FieldsAre("/a", "/d/storage", "/d/documents", "/c"));
}

TEST(Options, ABadOneGetsOneLineThatNamesIt) {
    for (const char* bad : {"--platform=windows", "--screen=1280", "--screen=0x0", "--screen=1280x720x3",
                            "--screen=99999x720", "--seed=-1", "--seed=1.5", "--fullscreen", "stray"}) {
        CapturedErrors errors;
        EXPECT_EQ(parse({bad}).exitStatus, 2) << bad;
        // "--seed=-1" is cut to "--seed"; "stray" has no equals sign, so find gives npos and the
        // whole word is kept.
        const std::string_view name = bad;
        EXPECT_THAT(errors.lines,
                    testing::ElementsAre(testing::HasSubstr(std::string(name.substr(0, name.find('='))))));
    }
    EXPECT_EQ(parse({"--version"}).exitStatus, 0);
}

TEST(Folders, TheApplicationsIsFoundFromABuildFolderAndFromAnInstallation) {
    const TemporaryFolder root;
    std::filesystem::create_directories(root / "source/assets/audio");
    std::filesystem::create_directories(root / "usr/share/tindravel/assets/audio");
    EXPECT_EQ(findApplicationFolder(root / "source/build/release/"), root / "source");
    EXPECT_EQ(findApplicationFolder(root / "usr/bin/"), root / "usr/share/tindravel");
    EXPECT_THROW(findApplicationFolder(root / "some/where/else/"), FatalError);
}

TEST(Folders, ThePlayersFollowTheDesktopsSettings) {
    const TemporaryFolder home;
    setenv("HOME", home.path().c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_THAT(Folders::of({.appDir = "/a"}),
                testing::FieldsAre("/a", home / ".local/share/tindravel/storage", home / "Documents",
                                   home / ".local/share/tindravel/cloud"));

    setenv("XDG_DATA_HOME", "/data", 1);
    // The data variable moves storage and cloud, while the documents folder is read from this
    // file, with $HOME expanded.
    ASSERT_FALSE(
        writeFileAtomically(home / ".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Documenti\"\n"));
    EXPECT_THAT(
        Folders::of({.appDir = "/a"}),
        testing::FieldsAre("/a", "/data/tindravel/storage", home / "Documenti", "/data/tindravel/cloud"));
}

} // namespace
} // namespace tindravel
