// tindravel-level: the level designer's tools. docs/making-a-level.md explains them.
#include <algorithm>
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "game/Constants.h"
#include "levels/LevelPicture.h"
#include "levels/PlayChecks.h"
#include "levels/Search.h"
#include "runtime/Diagnostics.h"
#include "runtime/Files.h"

namespace tindravel {
namespace {

// Filled by the options of whichever subcommand is given, and then passed to its action. Options
// that a subcommand lacks keep the defaults set here.
struct Request {
    std::string appFolder = TINDRAVEL_SOURCE_DIR;
    std::vector<int> levels;
    int chapter = 0;
    std::string picture;
    std::string screen{TEST_SCREENS.front().name};
    bool save = false;
    SearchSettings search;

    // Needs a level in the list. The commands that use it require exactly one.
    LevelPlan plan() const { return {appFolder, levels.front()}; }
    // Dereferenced without a test for the end, so the names that `--screen` accepts have to be
    // those in `TEST_SCREENS`.
    const TestScreen& testScreen() const {
        return *std::ranges::find(TEST_SCREENS, screen, &TestScreen::name);
    }
};

// Frames the moves with the two lines that `checkSolution` looks for. The expanded moves have to
// end in a newline, as `until end win` follows them directly.
void saveSolution(const LevelPlan& plan, const std::string& moves) {
    const std::string script = fmt::format("open {}\n{}until end win\n", plan.number, expandShorthand(moves));
    if (const auto error = writeFileAtomically(plan.solutionPath(), script))
        throw FatalError(plan.solutionPath() + ": " + error.message());
}

// Thins the path out: a point is printed if something happened there or if it lies at least 35
// units from the last one printed.
void printPath(const Playthrough& playthrough) {
    constexpr double SPACING = 35;
    auto event = playthrough.events.begin();
    // Far off, so that the first point of the path is printed.
    Vec2 printed{-1000, -1000};
    for (std::size_t step = 0; step < playthrough.path.size(); ++step) {
        const Vec2 point = playthrough.path[step];
        // One iterator is enough because events are recorded in order of their step.
        const auto happensHere = [&] { return event != playthrough.events.end() && event->step == step; };
        if (happensHere() || distance(point, printed) >= SPACING) {
            fmt::print("{:.0f},{:.0f} ", point.x, point.y);
            printed = point;
        }
        // Several events can share a step. A name that starts with "cat" ends the line, so the
        // flight after it begins on a new one.
        for (; happensHere(); ++event)
            fmt::print("[{}]{}", event->what, event->what.starts_with("cat") ? '\n' : ' ');
    }
    fmt::print("\n=> {}, {} hits\n", describe(playthrough.plan(), playthrough.progress), playthrough.hits);
}

bool trace(const Request& request) {
    const LevelPlan plan = request.plan();
    // Here the opening is all of the moves. Without it, the saved solution for the chosen screen
    // is played.
    const std::string& moves = request.search.opening;
    DrawnPath path{{}, 0xFFF0A0};
    {
        Playthrough playthrough(plan, request.testScreen());
        try {
            // A solution file that can't be read counts as an empty script, which leaves the bulb
            // at its start.
            playthrough.play(moves.empty() ? readFile(plan.solutionPath(request.screen)).value_or("")
                                           : expandShorthand(moves));
            playthrough.settle();
        } catch (const DriverError& error) {
            // Not passed on, so the path up to the failing command is still printed and drawn.
            fmt::print("{}\n", error.what());
        }
        printPath(playthrough);
        // Copied, as the playthrough ends with this block and the drawing comes after it.
        path.points = playthrough.path;
    }
    if (request.save)
        saveSolution(plan, moves);
    if (!request.picture.empty())
        drawLevel(plan, {&path, 1}, true, request.picture);
    return true;
}

// Groups all launches from one resting place by where they end. It shows the choices that `solve`
// has at that point, but on one screen and without replaying them.
bool fan(const Request& request) {
    const LevelPlan plan = request.plan();
    std::vector<Flight> flights;
    Progress before;
    {
        Playthrough playthrough(plan, request.testScreen());
        playthrough.play(expandShorthand(request.search.opening));
        playthrough.settle();
        before = playthrough.progress;
        // The launches have to start from a resting bulb, so moves that end the level or leave the
        // bulb flying are refused.
        if (before.ending != Ending::Resting)
            throw DriverError("after these moves the bulb does not rest: " + describe(plan, before));
        flights = tryEveryLaunch(playthrough, request.search.waits);
    }

    // Fewest contacts first, so that the launches shown for each outcome are the plainest. It has
    // to come before the grouping, which keeps pointers into `flights`.
    std::ranges::stable_sort(flights, {}, [](const Flight& flight) { return flight.contacts; });
    std::map<std::string, std::vector<const Flight*>> byOutcome;
    std::vector<DrawnPath> paths;
    for (const Flight& flight : flights) {
        const Progress& reached = flight.progress;
        const bool leadsOn = reached.ending == Ending::Resting && reached.place != before.place;
        // The key is the text from `describe`, so flights that differ only in which coins they
        // took count as one outcome.
        byOutcome[describe(plan, reached)].push_back(&flight);
        // Paths that win or lead on go to the end of the list, and the faint rest to its front.
        if (reached.ending == Ending::Won || leadsOn)
            paths.push_back({flight.path, leadsOn ? Color(0xFFE070) : Color(0x70FFB0), 0.7, 1});
        else
            paths.insert(paths.begin(), {flight.path, WHITE, 0.1, 0.6});
    }

    constexpr std::size_t MOST_SHOWN = 10;
    fmt::print("from {} (a * for each shield lost):\n", describe(plan, before));
    for (const auto& [outcome, group] : byOutcome) {
        fmt::print("{:4} x {}:", group.size(), outcome);
        // Relies on the order of `Ending`, where all that come after `Won` are failures. The
        // group's first flight speaks for the others, as they share ending and number of coins.
        // Starting with 1 coin, "lost, 1 coin" gets only its count, while "lost, 2 coins" also
        // lists up to ten launches.
        const bool isDeadEnd =
            group.front()->progress.ending > Ending::Won && group.front()->progress.coins() == before.coins();
        for (const Flight* flight :
             std::span(group).first(isDeadEnd ? 0 : std::min(group.size(), MOST_SHOWN)))
            fmt::print("  {}{}", flight->launch.shorthand(), std::string(flight->hits, '*'));
        fmt::print("\n");
    }
    if (!request.picture.empty())
        drawLevel(plan, paths, true, request.picture);
    return true;
}

// Saves only what the search has confirmed. Finding nothing gives false, which becomes exit code
// 1.
bool solve(const Request& request) {
    const LevelPlan plan = request.plan();
    const auto moves = searchSolution(plan, request.search);
    fmt::print("{}\n", moves ? "solution:" + *moves : "no solution found");
    if (moves)
        saveSolution(plan, *moves);
    return moves.has_value();
}

// Goes through all the levels even after a fault, so one run reports on each of them.
bool check(const Request& request) {
    bool sound = true;
    for (const int number : request.levels) {
        const LevelPlan plan(request.appFolder, number);
        Faults faults;
        const auto add = [&faults](const Faults& more) {
            faults.insert(faults.end(), more.begin(), more.end());
        };
        add(checkInventory(plan));
        add(checkPlacement(plan));
        if (number != BOSS_LEVEL)
            add(checkSolution(plan));
        // Shortcuts are looked for only when nothing else is wrong, so a level with faults may
        // gain new ones once those are gone.
        if (faults.empty())
            add(checkShortcuts(plan));
        fmt::print("{} {}: {}\n", number, plan.name(), faults.empty() ? "sound" : "FAULTS");
        for (const std::string& fault : faults)
            fmt::print("    {}\n", fault);
        sound &= faults.empty();
    }
    return sound;
}

bool sheet(const Request& request) {
    std::vector<LevelPlan> plans;
    // Chapter 0 means that none was given, and the loop adds nothing. Levels are numbered through
    // all chapters, so chapter 2 begins at `NUM_TOT_LIVEL_FOR_CHAP` + 1.
    for (int level = 1; request.chapter > 0 && level <= Constants::NUM_TOT_LIVEL_FOR_CHAP; ++level)
        plans.emplace_back(request.appFolder,
                           (request.chapter - 1) * Constants::NUM_TOT_LIVEL_FOR_CHAP + level);
    // Levels named one by one follow those of the chapter; both can be given together.
    for (const int number : request.levels)
        plans.emplace_back(request.appFolder, number);
    // Tested here because neither option can be required on its own.
    if (plans.empty())
        throw DriverError("give levels or a chapter");
    drawContactSheet(plans, request.picture);
    return true;
}

// Sets up the subcommands and parses the arguments. The action runs as a callback during the
// parse, so its result is in `succeeded` by the time the parse is over.
int run(int argc, char** argv) {
    Request request;
    bool succeeded = false;
    CLI::App app("Traces, solves, checks and draws Tindravel's levels.", "tindravel-level");
    app.require_subcommand(1);
    app.add_option("--app-dir", request.appFolder, "The source tree");

    const auto command = [&](const char* name, const char* description, bool (*action)(const Request&)) {
        // `action` is copied because it is a parameter of this lambda and gone when the callback
        // runs. `request` and `succeeded` outlive the parse, so references do for them.
        return app.add_subcommand(name, description)->callback([&, action] { succeeded = action(request); });
    };
    const auto levels = [&](CLI::App* to) {
        // The help text gives the upper limit as a number, so it has to change along with
        // `BOSS_LEVEL`.
        return to->add_option("levels", request.levels, "1 to 98")->check(CLI::Range(1, BOSS_LEVEL));
    };

    auto* tracing = command("trace", "Plays moves, or the solution, and prints the bulb's path", trace);
    auto* fanning = command("fan", "Tries every launch from where the moves leave the bulb", fan);
    auto* solving = command("solve", "Searches for a three-coin solution and saves it", solve);
    for (CLI::App* playing : {tracing, fanning, solving}) {
        // Exactly one level, as `Request::plan` reads only the first.
        levels(playing)->required()->expected(1);
        playing->add_option("-m,--moves", request.search.opening, "As --moves='-60/3 w20 -25/4'");
    }
    for (CLI::App* drawing : {tracing, fanning}) {
        drawing->add_option("-o,--picture", request.picture, "A PNG file to draw it into");
        drawing->add_option("--screen", request.screen)
            ->check(CLI::IsMember({"1280x720", "1024x768", "480x320"}));
    }
    // The delimiter allows several values in one argument, as in `--waits 0,10,20`.
    for (CLI::App* trying : {fanning, solving})
        trying->add_option("--waits", request.search.waits, "Frames to wait before a launch")->delimiter(',');
    // Without moves, `trace` plays the saved solution and has none of its own to keep.
    tracing->add_flag("--save", request.save, "Keeps the moves as the level's solution")->needs("--moves");
    solving->add_option("--route", request.search.route, "The catapult points to pass, in order")
        ->delimiter(',');
    solving->add_option("--places", request.search.mostPlaces, "Resting places to try before giving up");

    // Unlike the playing commands, this one takes any number of levels from one upwards.
    levels(command("check", "Checks pieces, placement, solution and shortcuts", check))->required();

    auto* sheeting = command("sheet", "Draws levels side by side with their solutions", sheet);
    levels(sheeting);
    sheeting->add_option("--chapter", request.chapter)->check(CLI::Range(1, Constants::NUM_TOT_CHAP));
    sheeting->add_option("-o,--picture", request.picture, "A PNG file")->required();

    // The macro handles parse errors and help itself and returns their exit code from `run`.
    // Exceptions of other kinds thrown by an action go on to `main`.
    CLI11_PARSE(app, argc, argv);
    return succeeded ? 0 : 1;
}

} // namespace
} // namespace tindravel

// Reports what an action threw, such as the error for moves that leave no resting bulb, and ends
// with the same code 1 as an action that returned false.
int main(int argc, char** argv) {
    try {
        return tindravel::run(argc, argv);
    } catch (const std::exception& error) {
        tindravel::reportError(error.what());
        return 1;
    }
}
