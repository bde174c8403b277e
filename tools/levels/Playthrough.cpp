/*
 * Opens a level in a headless game and turns what the level reports into a `Progress`, a path and
 * a list of events. `watch` does this on each `enterFrame` and once more after opening, playing
 * and settling. It works from differences to what it saw last, so an extra call counts nothing
 * twice. Callers play their commands, then settle, then read the public fields; a won or lost
 * ending freezes them.
 */
#include "levels/Playthrough.h"

#include <algorithm>
#include <bit>
#include <sstream>

#include <fmt/core.h>

#include "display/Stage.h"
#include "driver/LevelPlay.h"
#include "driver/Script.h"
#include "game/levels/ALevel.h"

namespace tindravel {
namespace {

constexpr int LONGEST_FLIGHT_FRAMES = 600;

HeadlessOptions optionsFor(const LevelPlan& plan, const TestScreen& screen, std::uint64_t seed) {
    HeadlessOptions options;
    options.platform = screen.platform;
    options.screen = screen.size;
    options.appDir = plan.appFolder;
    options.seed = seed;
    options.layoutsFromFolder = true;
    return options;
}

} // namespace

int Progress::coins() const {
    return std::popcount(coinsTaken);
}

// The late frames run before the watcher is added, so the record begins where the bulb is after
// them. Both the plan and this object have to stay in place: the pieces are kept as pointers, and
// the callback holds `this`.
Playthrough::Playthrough(const LevelPlan& plan, const TestScreen& screen, int lateFrames, std::uint64_t seed)
    : _plan(plan), _coins(plan.ofType("MyCoin")), _places(plan.ofType("CatapultPoint")),
      _game(optionsFor(plan, screen, seed)) {
    openLevel(_game, plan.number);
    _game.runFrames(lateFrames);
    stage().enterFrame.add(_watcher, [this](double) { watch(); });
    watch();
}

void Playthrough::play(std::string_view script) {
    std::istringstream lines{std::string(script)};
    std::string commands;
    // The constructor has opened the level already. An `open` line becomes an empty one, so the
    // commands after it keep their line numbers.
    for (std::string line; std::getline(lines, line);)
        commands += (line.starts_with("open ") ? "" : line) + '\n';
    runScript(_game, commands);
    watch();
}

void Playthrough::settle() {
    const ALevel& level = *builtLevel();
    const bool settled =
        _game.runUntil([&level] { return level.isOver() || level.isReadyToAim(); }, LONGEST_FLIGHT_FRAMES);
    // Comes before the ending is set, as `watch` may still add what happened in the last frame.
    watch();
    if (!settled)
        progress.ending = Ending::StillFlying;
}

void Playthrough::watch() {
    const ALevel* level = builtLevel();
    if (!level || progress.ending == Ending::Won || progress.ending == Ending::Lost)
        return;
    // The first point is added even if nothing moved, so `path.back()` and `path.size() - 1` are
    // valid in everything below.
    if (const Vec2 place = bulbMotion()->place; path.empty() || place != path.back())
        path.push_back(place);

    while (_touchesSeen < level->touchedNames().size())
        noteTouch(level->touchedNames()[_touchesSeen++]);
    // The level tells how many coins were collected but not which, so each new one is taken to be
    // the nearest that is still left. The cap at the plan's coins keeps `nearest` from returning
    // -1, which would be no valid shift.
    while (progress.coins() < std::min<int>(level->nCollectable(), std::ssize(_coins))) {
        progress.coinsTaken |= 1U << nearest(_coins, progress.coinsTaken);
        events.push_back({path.size() - 1, "COIN"});
    }
    // Only the moment of being caught counts, not each frame spent inside.
    if (level->bulbInsideCatapult() && !_wasCaught && !_places.empty()) {
        progress.place = nearest(_places, 0);
        progress.placesVisited |= 1U << progress.place;
    }
    _wasCaught = level->bulbInsideCatapult();
    // Only rises are added. A count going 0, 2, 1, 2 gives 2 + 0 + 1 = 3 hits.
    hits += std::max(0, level->nRimbalzi() - _shieldHits);
    _shieldHits = level->nRimbalzi();
    usedPowerUp |= level->statoGioco() == STATO_POWERUP;

    if (level->isOver())
        progress.ending = level->isLost() ? Ending::Lost : Ending::Won;
}

void Playthrough::noteTouch(const std::string& name) {
    const Piece* piece = _plan.find(name);
    if (!piece || piece->type == "MyCoin")
        return;
    events.push_back({path.size() - 1, name});
    progress.usedSpring |= piece->type == "Molla";
    progress.usedTeleporter |= piece->type == "MyTeleporter";
    if (piece->type == "SwitchOnOff") {
        const auto switches = _plan.ofType(piece->type);
        progress.usedSwitch = true;
        // The bit is the switch's index in `ofType`, the order in which `describe` reads it. A
        // second touch clears it again, while `usedSwitch` stays set.
        progress.switchesTurned ^= 1U << (std::ranges::find(switches, piece) - switches.begin());
    }
}

// Skips the pieces whose bit is set in `except`, and gives -1 if none is left. On a tie the
// earlier piece wins.
int Playthrough::nearest(const std::vector<const Piece*>& pieces, unsigned except) const {
    int best = -1;
    for (int index = 0; index < std::ssize(pieces); ++index)
        if (!(except >> index & 1) && (best < 0 || distance(pieces[index]->centre, path.back()) <
                                                       distance(pieces[best]->centre, path.back())))
            best = index;
    return best;
}

std::string describe(const LevelPlan& plan, const Progress& progress) {
    // Indexed by `Ending`, so the order has to follow the enum. "start" stands for a bulb that
    // rests without having been caught.
    constexpr const char* ENDINGS[] = {"start", "WON", "lost", "still flying", "no room to drag"};
    const bool isCaught = progress.ending == Ending::Resting && progress.place != Progress::START;
    std::string text = isCaught ? plan.ofType("CatapultPoint").at(progress.place)->label()
                                : ENDINGS[static_cast<int>(progress.ending)];
    text += fmt::format(", {} coin{}", progress.coins(), progress.coins() == 1 ? "" : "s");
    for (int index = 0; const Piece* lever : plan.ofType("SwitchOnOff"))
        if (progress.switchesTurned >> index++ & 1)
            text += ", " + lever->label();
    return text;
}

} // namespace tindravel
