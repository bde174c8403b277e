/*
 * Settles the four folders of a run. What the options name is used as given, and the rest is found
 * from the program's place, the XDG variables or HOME. Nothing is created here, and HOME is asked
 * for only once a path depends on it.
 */
#include "host/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/Options.h"
#include "host/Sdl.h"
#include "runtime/Diagnostics.h"

namespace tindravel {
namespace fs = std::filesystem;
namespace {

std::string tidy(const fs::path& folder) {
    // The empty name adds a closing slash, which parent_path() then strips; without it a last real
    // name would be lost. So /opt/game/.. becomes /opt/game/../, then /opt/, then /opt.
    return (fs::absolute(folder) / "").lexically_normal().parent_path();
}

fs::path homeFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw FatalError("HOME is not set: name a folder for the saved game with --data-dir");
    return home;
}

fs::path xdgFolder(const char* variable, const char* inHome) {
    const char* value = std::getenv(variable);
    // A relative or empty value counts as unset.
    return value && *value == '/' ? fs::path(value) : homeFolder() / inHome;
}

/// Its name depends on the user's language.
fs::path userDocumentsFolder() {
    constexpr std::string_view KEY = "XDG_DOCUMENTS_DIR=\"";
    constexpr std::string_view HOME = "$HOME/";

    std::ifstream settings(xdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(KEY))
            continue;
        // From XDG_DOCUMENTS_DIR="$HOME/Papers" this cuts the 19 characters of KEY and the last
        // quote, which leaves $HOME/Papers.
        const std::string value = line.substr(KEY.size(), line.rfind('"') - KEY.size());
        if (value.starts_with(HOME))
            return homeFolder() / value.substr(HOME.size());
        if (value.starts_with('/'))
            return value;
    }
    return homeFolder() / "Documents";
}

std::string programFolder() {
    const SdlPointer<char, SDL_free> folder(SDL_GetBasePath());
    return folder ? folder.get() : ".";
}

} // namespace

std::string findApplicationFolder(const std::string& programFolder) {
    // The order matters: the first place that holds assets/audio wins, so an installed copy goes
    // before a build folder.
    for (const char* place : {"../share/tindravel", ".", "..", "../..", "../../.."}) {
        const fs::path folder = tidy(fs::path(programFolder) / place);
        if (std::error_code ignored; fs::is_directory(folder / "assets/audio", ignored))
            return folder;
    }
    throw FatalError("the game's assets are not near " + programFolder +
                     ": name their folder with --app-dir");
}

Folders Folders::of(const Options& options) {
    // With --data-dir /tmp/g the documents go to /tmp/g/documents, and the user's own folder is
    // left alone.
    const bool usersOwn = options.dataDir.empty();
    const fs::path data =
        usersOwn ? xdgFolder("XDG_DATA_HOME", ".local/share") / "tindravel" : fs::path(options.dataDir);
    return {
        .application = options.appDir.empty() ? findApplicationFolder(programFolder()) : tidy(options.appDir),
        .storage = tidy(data / "storage"),
        .documents = tidy(usersOwn ? userDocumentsFolder() : data / "documents"),
        .cloud = tidy(options.cloudDir.empty() ? data / "cloud" : fs::path(options.cloudDir)),
    };
}

} // namespace tindravel
