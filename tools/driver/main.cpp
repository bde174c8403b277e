// The program `tindravel-drive`. See docs/driver.md.
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "driver/HeadlessGame.h"
#include "driver/Script.h"
#include "runtime/Diagnostics.h"
#include "runtime/Files.h"

using namespace tindravel;

namespace {

bool drive(const CommandLine& commandLine) {
    HeadlessGame game({commandLine.options});
    // Typed commands go on after one that fails, while a script file stops there. Either way a
    // single faulty answer makes this false, and so the exit status a failure.
    if (commandLine.script.empty())
        return answerCommands(game, std::cin, std::cout, OnError::GoOn);

    const std::optional<std::string> text = readFile(commandLine.script);
    if (!text)
        throw FatalError(commandLine.script + ": cannot read this script");
    std::istringstream script(*text);
    return answerCommands(game, script, std::cout, OnError::Stop);
}

} // namespace

int main(int argc, char* argv[]) {
    const Program program{"tindravel-drive", "Plays Tindravel by commands, without a window.", true};
    const CommandLine commandLine = parseCommandLine(program, {argv, argv + argc});
    // A command line that already settles the outcome ends here, before a game is started.
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    setVerbose(commandLine.options.verbose);

    // A standard exception that leaves drive has destroyed the game before the handler reports it.
    try {
        return drive(commandLine) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        reportError(error.what());
        return EXIT_FAILURE;
    }
}
