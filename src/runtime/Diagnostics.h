// What the game says on standard error: diagnostic lines, shown on request, and errors, shown always.
#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

namespace tindravel {

/// The game cannot go on, as when a picture or a layout is broken. The message is one line that
/// names the file; the program prints it and ends with a non-zero status.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void setVerbose(bool verbose);
void diagnostic(std::string_view line);

/// Something failed, and the game carries on without it. Any thread may call it.
void reportError(std::string_view line);

/// Sends errors to `sink` in place of standard error; an empty function restores that.
void redirectErrors(std::function<void(std::string_view)> sink);

} // namespace tindravel
