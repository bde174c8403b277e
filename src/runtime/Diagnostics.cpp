#include "runtime/Diagnostics.h"

#include <cstdio>
#include <mutex>

namespace tindravel {
namespace {

bool showDiagnostics = false;
std::function<void(std::string_view)> errorSink;
std::mutex errorLock; ///< Files are written on a thread of their own, which reports its failures.

// A closed or full standard error is no reason to stop the game, so failures are ignored.
void printLine(const char* prefix, std::string_view line) {
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

} // namespace

void setVerbose(bool verbose) {
    showDiagnostics = verbose;
}

void diagnostic(std::string_view line) {
    if (showDiagnostics)
        printLine("", line);
}

void reportError(std::string_view line) {
    const std::scoped_lock hold(errorLock);
    if (errorSink)
        errorSink(line);
    else
        printLine("tindravel: ", line);
}

void redirectErrors(std::function<void(std::string_view)> sink) {
    const std::scoped_lock hold(errorLock);
    errorSink = std::move(sink);
}

} // namespace tindravel
