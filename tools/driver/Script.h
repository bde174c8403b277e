// The driver's commands, one to a line. docs/driver.md explains them.
#pragma once

#include <iosfwd>
#include <string_view>

namespace tindravel {

class HeadlessGame;

/// Throws DriverError, naming the line, at the first command that cannot be carried out.
void runScript(HeadlessGame& game, std::string_view script);

enum class OnError { Stop, GoOn };

/// Answers each command with a line of JSON. False if any answer had an error.
bool answerCommands(HeadlessGame& game, std::istream& commands, std::ostream& answers, OnError onError);

} // namespace tindravel
