// The command line that the game and the driver share.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "runtime/Device.h"

namespace tindravel {

enum class Platform { Desktop, Ios, Android };

/// A folder that is left empty is the program's to choose.
struct Options {
    Platform platform = Platform::Desktop;
    ScreenSize screen{1280, 720};
    std::string dataDir; ///< Holds storage/ and documents/.
    std::string cloudDir;
    std::string appDir;
    bool verbose = false;
    std::optional<std::uint64_t> seed;
};

struct Program {
    std::string name;
    std::string description;
    bool takesScript = false;
};

struct CommandLine {
    Options options;
    std::string script;
    /// Set when there is nothing left to do: the help, the version or an error has been printed.
    std::optional<int> exitStatus;
};

/// The first argument is the program's own name.
CommandLine parseCommandLine(const Program& program, std::span<const char* const> arguments);

} // namespace tindravel
