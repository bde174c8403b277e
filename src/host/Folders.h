// Where the game's files and the player's lie on this machine.
#pragma once

#include <string>

namespace tindravel {

struct Options;

/// Absolute paths without a closing slash. The player's folders need not exist yet.
struct Folders {
    /// What the options leave open is found from the program's place and the user's own folders.
    /// Throws FatalError when that fails.
    static Folders of(const Options& options);

    std::string application;
    std::string storage;
    std::string documents;
    std::string cloud;
};

/// For a program that is installed, lies beside its files, or lies in a build folder.
std::string findApplicationFolder(const std::string& programFolder);

} // namespace tindravel
