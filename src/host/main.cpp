// The program `tindravel`.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "game/Tindravel.h"
#include "host/DesktopHost.h"

using namespace tindravel;

namespace {

/// Left to itself the allocator keeps the memory of decoded pictures and sounds after they are freed.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    const CommandLine commandLine =
        parseCommandLine({"tindravel", "Fling a glowing bulb through 98 levels."}, {argv, argv + argc});
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    setVerbose(commandLine.options.verbose);
    returnLargeBlocksToTheSystem();

    try {
        DesktopHost host(commandLine.options);
        Tindravel game(host.pictures, host.speakers);
        host.run(game);
    } catch (const std::exception& error) {
        reportError(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
