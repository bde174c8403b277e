/*
 * Searches for moves that win a level without shortcomings. `explore` plays some moves on the
 * first test screen, tries every launch from there and groups the useful flights by the `Progress`
 * they reach, one `Lead` for each. The loop takes the most promising lead and has `confirm` replay
 * its flights on all screens and late starts. A confirmed win is returned, and any other confirmed
 * lead is explored in turn.
 */
#include "levels/Search.h"

#include <algorithm>
#include <bit>
#include <map>

#include <fmt/core.h>

#include "levels/PlayChecks.h"

namespace tindravel {
namespace {

// Each way can cost 12 replays, 3 screens by 4 late starts, so a lead costs 72 at most.
constexpr std::size_t MOST_WAYS_TO_CONFIRM = 6;

/// A state of play that has been seen, and the launches that led to it.
struct Lead {
    Progress progress;
    std::string movesBefore;
    std::size_t launchesBefore = 0;
    std::vector<Flight> ways;

    // Any win ranks above any resting place. Below that, 2 coins, 1 place visited and 1 switch
    // turned after 1 earlier launch score 4 * 2 + 2 * 2 - 1 = 11.
    auto promise() const {
        const int uses = std::popcount(progress.placesVisited) + std::popcount(progress.switchesTurned) +
                         progress.usedSpring + progress.usedTeleporter;
        return std::pair(progress.ending == Ending::Won,
                         4 * progress.coins() + 2 * uses - static_cast<int>(launchesBefore));
    }
};

bool alwaysReaches(const LevelPlan& plan, const std::string& moves, const Progress& goal) {
    for (const int late : LATE_STARTS) {
        for (const TestScreen& screen : TEST_SCREENS) {
            Playthrough playthrough(plan, screen, late);
            try {
                playthrough.play(expandShorthand(moves));
            } catch (const DriverError&) {
                return false;
            }
            playthrough.settle();
            // The whole state has to match, down to which coins were taken, because the launches
            // that follow build on it.
            if (playthrough.progress != goal)
                return false;
        }
    }
    return true;
}

/// The plainest way that can be trusted.
std::optional<std::string> confirm(const LevelPlan& plan, Lead& lead) {
    // Fewest shields lost first, then fewest contacts. The sort changes the lead itself, so
    // afterwards its front is the plainest way, which the caller names when none is confirmed.
    std::ranges::stable_sort(lead.ways, {},
                             [](const Flight& way) { return std::pair(way.hits, way.contacts); });
    lead.ways.resize(std::min(lead.ways.size(), MOST_WAYS_TO_CONFIRM));
    for (const Flight& way : lead.ways)
        if (const std::string moves = lead.movesBefore + ' ' + way.launch.shorthand();
            alwaysReaches(plan, moves, lead.progress))
            return moves;
    return std::nullopt;
}

bool isWorthFollowing(const LevelPlan& plan, const SearchSettings& settings, const Progress& progress,
                      std::size_t launchesBefore) {
    if (progress.ending == Ending::Won)
        return shortcomings(plan, progress).empty();
    if (progress.ending != Ending::Resting || progress.place == Progress::START)
        return false;
    // The first launch after the opening has to rest in `route[0]`, the next in `route[1]`. Once
    // the route is used up, only a win is followed.
    return settings.route.empty() ||
           (launchesBefore < settings.route.size() &&
            plan.ofType("CatapultPoint").at(progress.place)->name == settings.route[launchesBefore]);
}

} // namespace

std::optional<std::string> searchSolution(const LevelPlan& plan, const SearchSettings& settings) {
    std::vector<Lead> leads;
    std::set<Progress> explored;

    const auto explore = [&](const std::string& moves, std::size_t launchesBefore) {
        Playthrough playthrough(plan, TEST_SCREENS.front());
        playthrough.play(expandShorthand(moves));
        playthrough.settle();
        explored.insert(playthrough.progress);

        std::map<Progress, std::vector<Flight>> ways;
        int onward = 0, winning = 0;
        for (Flight& flight : tryEveryLaunch(playthrough, settings.waits)) {
            const Progress& reached = flight.progress;
            onward += reached.ending == Ending::Resting && reached.place != playthrough.progress.place;
            winning += reached.ending == Ending::Won;
            // `reached` refers into `flight`, but the map has copied it as a key before the flight
            // is moved from.
            if (isWorthFollowing(plan, settings, reached, launchesBefore))
                ways[reached].push_back(std::move(flight));
        }
        fmt::print("from {} [{} ]: {} launches lead on, {} win\n", describe(plan, playthrough.progress),
                   moves, onward, winning);
        for (auto& [reached, flights] : ways)
            leads.push_back({reached, moves, launchesBefore, std::move(flights)});
    };

    explore(settings.opening, 0);
    while (!leads.empty()) {
        const auto best = std::ranges::max_element(leads, {}, &Lead::promise);
        // Taken out of the vector before the erase, and kept by value because `explore` appends to
        // `leads`.
        Lead lead = std::move(*best);
        leads.erase(best);
        const bool wins = lead.progress.ending == Ending::Won;
        // Wins rank first, so when the best lead is no win there is none left to lose by stopping
        // here.
        if (!wins && std::ssize(explored) >= settings.mostPlaces)
            break;
        // Several moves can lead to the same state; launches are tried from it only once.
        if (explored.contains(lead.progress))
            continue;
        const auto moves = confirm(plan, lead);
        if (!moves)
            fmt::print("  {} reaches {}, but not on every screen and late start\n",
                       lead.ways.front().launch.shorthand(), describe(plan, lead.progress));
        else if (wins)
            return moves;
        else
            explore(*moves, lead.launchesBefore + 1);
    }
    return std::nullopt;
}

} // namespace tindravel
