/*
 * Tries launches from one resting state by flying each in a forked copy of the process, so that
 * the parent's playthrough never advances. The child plays the launch's script and sends a
 * fixed-size report through a pipe; the parent waits, reads it and builds a Flight. The scripts
 * come from a shorthand that regular expressions, applied in order, expand into driver commands.
 */
#include "levels/Launches.h"

#include <regex>

#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include "game/levels/LaunchAim.h"
#include "runtime/Diagnostics.h"

namespace tindravel {
namespace {

/// What a fork sends back. It is small enough for a pipe to hold at once.
struct Report {
    // A report crosses the pipe as raw bytes, so it may hold no owning members; hence an array
    // with a count.
    static constexpr std::size_t MOST_POINTS = 400;
    Progress progress;
    int hits = 0;
    int contacts = 0;
    std::size_t points = 0;
    std::array<Vec2, MOST_POINTS> path;
};

Report fly(Playthrough& playthrough, const Launch& launch) {
    // The path already ends at the resting place, which becomes the flight's first point.
    const std::size_t firstPoint = playthrough.path.size() - 1;
    const std::size_t eventsBefore = playthrough.events.size();
    const int hitsBefore = playthrough.hits;
    try {
        playthrough.play(launch.script());
        playthrough.settle();
    } catch (const DriverError&) {
        playthrough.progress.ending = Ending::Refused;
    }
    Report report{playthrough.progress, playthrough.hits - hitsBefore,
                  static_cast<int>(playthrough.events.size() - eventsBefore)};
    // A flight of 650 points keeps its first 400.
    report.points = std::min(playthrough.path.size() - firstPoint, Report::MOST_POINTS);
    std::copy_n(playthrough.path.begin() + firstPoint, report.points, report.path.begin());
    return report;
}

Flight flyInFork(Playthrough& playthrough, const Launch& launch) {
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0)
        throw FatalError("cannot fork the game");
    Report report;
    if (child == 0) {
        // The fork must never unwind: it would remove the folders that it shares with its parent.
        try {
            report = fly(playthrough, launch);
            _exit(write(ends[1], &report, sizeof report) == sizeof report ? 0 : 1);
        } catch (const std::exception& error) {
            reportError(error.what());
            _exit(1);
        }
    }
    // With the parent's writing end open, read would wait forever on a child that died without
    // writing.
    close(ends[1]);
    // Waiting before reading works only because the pipe can hold the whole report; otherwise both
    // processes would block.
    waitpid(child, nullptr, 0);
    const bool arrived = read(ends[0], &report, sizeof report) == sizeof report;
    close(ends[0]);
    if (!arrived)
        throw FatalError("the game crashed on the launch " + launch.shorthand());
    return {launch, report.progress, report.hits, report.contacts,
            std::vector(report.path.begin(), report.path.begin() + report.points)};
}

} // namespace

std::string Launch::script() const {
    return expandShorthand(shorthand());
}

std::string Launch::shorthand() const {
    return (waitFrames > 0 ? fmt::format("w{} ", waitFrames) : "") + fmt::format("{}/{}", degrees, strength);
}

std::string expandShorthand(std::string_view moves) {
    static const std::pair<std::regex, const char*> RULES[] = {
        {std::regex(R"((-?\d+)/(\d)\b)"), ";launch $1 $2;"},
        {std::regex(R"(\bw(\d+)\b)"), ";until ready true;wait $1;"},
        {std::regex(R"(\s*[;\n][;\s]*)"), "\n"},
        {std::regex(R"(^\s+)"), ""},
    };
    // The added semicolon ends the last command. "-60/3 w20" becomes ";launch -60 3; ;until ready
    // true;wait 20;;", and the last two rules then leave three lines: launch -60 3, until ready
    // true, wait 20.
    std::string script = std::string(moves) + ';';
    for (const auto& [pattern, replacement] : RULES)
        script = std::regex_replace(script, pattern, replacement);
    return script;
}

std::vector<Flight> tryEveryLaunch(Playthrough& playthrough, std::span<const int> waits) {
    // Builds the rules once, and not again in every fork.
    expandShorthand("");
    std::vector<Flight> flights;
    // The angles start one step above -180, because 180 is the same direction.
    for (const int wait : waits)
        for (int strength = 1; strength <= LaunchAim::STRENGTHS; ++strength)
            for (int degrees = -180 + LaunchAim::STEP_ANGLE; degrees <= 180; degrees += LaunchAim::STEP_ANGLE)
                flights.push_back(flyInFork(playthrough, {wait, degrees, strength}));
    return flights;
}

} // namespace tindravel
