// The program `tindravel`.
#include <cstdlib>

#include "game/Tindravel.h"
#include "host/DesktopHost.h"

using namespace tindravel;

int main(int argc, char* argv[]) {
    const CommandLine commandLine =
        parseCommandLine({"tindravel", "Fling a glowing bulb through 98 levels."}, {argv, argv + argc});
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    setVerbose(commandLine.options.verbose);

    try {
        // The host is declared before the game that is given its pictures and speakers, so the
        // game is destroyed first. After an exception both are gone before the error is reported.
        DesktopHost host(commandLine.options);
        Tindravel game(host.pictures, host.speakers);
        host.run(game);
    } catch (const std::exception& error) {
        reportError(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
