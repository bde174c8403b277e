/*
 * Reads text commands line by line and carries them out on a headless game. A line's words become
 * a Call, which carryOut looks up in COMMANDS, checks for its argument count and passes to the
 * command's function. runScript throws at the first failure and names the line, while
 * answerCommands writes a JSON answer for each command, failed ones included.
 */
#include "driver/Script.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include <fmt/core.h>

#include "driver/Answers.h"
#include "driver/HeadlessGame.h"
#include "driver/LevelPlay.h"
#include "game/Constants.h"
#include "game/levels/LaunchAim.h"
#include "runtime/Text.h"

namespace tindravel {
namespace {

constexpr int LEVEL_COUNT = Constants::NUM_TOT_CHAP * Constants::NUM_TOT_LIVEL_FOR_CHAP;

/// One command being carried out. Its arguments count from 1.
struct Call {
    double number(std::size_t index) const {
        if (const auto value = parseNumber(words[index]))
            return *value;
        throw DriverError(words[index] + " is not a number");
    }

    // The default least of 0 keeps scripts off the negative finger ids, which taps and drags use.
    int whole(std::size_t index, int least = 0, int most = std::numeric_limits<int>::max()) const {
        const double value = number(index);
        // The range is tested before the cast, which therefore cannot overflow. 2.5 fails because
        // its floor is 2.
        if (value < least || value > most || value != std::floor(value))
            throw DriverError(
                fmt::format("{} is not a whole number from {} to {}", words[index], least, most));
        return static_cast<int>(value);
    }

    Vec2 point(std::size_t index) const { return {number(index), number(index + 1)}; }

    HeadlessGame& game;
    std::vector<std::string> words;
    Json extraAnswer = Json::object();
};

void runUntil(Call& call) {
    const std::string& key = call.words[1];
    const std::string& text = call.words[2];
    // A text needs no quotes.
    const Json wanted = Json::accept(text) ? Json::parse(text) : Json(text);
    // The JSON type counts too: 3 waits for a number, while a word that is not JSON waits for a
    // string.
    if (!call.game.runUntil([&] { return describe(call.game, key) == wanted; }))
        throw DriverError(
            fmt::format("{} was not {} within {} frames", key, text, HeadlessGame::MAX_WAIT_FRAMES));
}

struct Command {
    std::string_view name() const { return usage.substr(0, usage.find(' ')); }

    std::string_view usage;
    void (*run)(Call&);
};

constexpr Command COMMANDS[] = {
    {"wait N", [](Call& call) { call.game.runFrames(call.whole(1)); }},
    {"until KEY VALUE", runUntil},
    {"open N", [](Call& call) { openLevel(call.game, call.whole(1, 1, LEVEL_COUNT)); }},
    {"launch DEGREES STRENGTH",
     [](Call& call) { launchBulb(call.game, call.number(1), call.whole(2, 1, LaunchAim::STRENGTHS)); }},
    {"press NAME", [](Call& call) { call.game.press(call.words[1]); }},
    {"down ID X Y", [](Call& call) { call.game.touchDown(call.whole(1), call.point(2)); }},
    {"move ID X Y", [](Call& call) { call.game.touchMove(call.whole(1), call.point(2)); }},
    {"up ID X Y", [](Call& call) { call.game.touchUp(call.whole(1), call.point(2)); }},
    {"back", [](Call& call) { call.game.pressBackKey(); }},
    {"background", [](Call& call) { call.game.setFocus(false); }},
    {"foreground", [](Call& call) { call.game.setFocus(true); }},
    {"shot FILE", [](Call& call) { call.extraAnswer["drawCalls"] = call.game.shot(call.words[1]); }},
};

/// Up to a comment.
std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    // Only a # at the start of a word begins a comment, so a#b stays one word. A blank line gives
    // no words.
    for (std::string word; stream >> word && !word.starts_with('#');)
        words.push_back(word);
    return words;
}

void carryOut(Call& call) {
    const auto* command = std::ranges::find(COMMANDS, call.words[0], &Command::name);
    if (command == std::end(COMMANDS))
        throw DriverError("there is no command " + call.words[0]);
    // Each space in the usage stands for one argument: "down ID X Y" has three, so the line needs
    // four words. The commands rely on this check when they index their words.
    if (std::ssize(call.words) != 1 + std::ranges::count(command->usage, ' '))
        throw DriverError("usage: " + std::string(command->usage));
    command->run(call);
}

} // namespace

void runScript(HeadlessGame& game, std::string_view script) {
    std::istringstream lines{std::string(script)};
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        try {
            if (Call call{game, wordsOf(line)}; !call.words.empty())
                carryOut(call);
        } catch (const DriverError& error) {
            throw DriverError(fmt::format("line {} ({}): {}", lineNumber, trimmed(line), error.what()));
        }
    }
}

bool answerCommands(HeadlessGame& game, std::istream& commands, std::ostream& answers, OnError onError) {
    bool succeeded = true;
    // Drops the sounds from before the first command, so that its answer lists only its own.
    game.takeStartedSounds();
    // The flag is tested before getline, so after a failure that ends the loop the next line stays
    // unread.
    for (std::string line; (succeeded || onError == OnError::GoOn) && std::getline(commands, line);) {
        Call call{game, wordsOf(line)};
        if (call.words.empty())
            continue;
        try {
            carryOut(call);
        } catch (const DriverError& error) {
            call.extraAnswer["error"] = error.what();
            succeeded = false;
        }
        Json answer = describe(game);
        answer["sounds"] = game.takeStartedSounds();
        answer.update(call.extraAnswer);
        // Bytes that are not UTF-8 are replaced, as dump would otherwise throw on them. endl
        // flushes, so a program at the other end of a pipe can wait for this answer before it
        // sends its next command.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return succeeded;
}

} // namespace tindravel
