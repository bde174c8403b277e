/*
 * Turns the state of a running game into JSON. The table KEYS pairs each key with a function that
 * reads its value; the whole answer walks the table, and the answer to one key looks up its entry,
 * so both give the same value. Values that belong to a level mostly go through ofLevel, which
 * gives null while no level is built. Nothing is kept between calls: each answer reads the game,
 * the built level and GameData as they are at that moment.
 */
#include "driver/Answers.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "driver/HeadlessGame.h"
#include "driver/LevelPlay.h"
#include "framework/GameEngine.h"
#include "game/GameData.h"
#include "game/levels/ALevel.h"
#include "game/screens/HudMenuScreen.h"

namespace tindravel {
namespace {

using Game = const HeadlessGame&;

template <class T>
Json orNull(const std::optional<T>& value) {
    // A Json made from nothing is null.
    return value ? Json(*value) : Json();
}

Json describeButtons(Game game) {
    // Made an array at once, so that a screen without buttons gives [] and not null.
    Json buttons = Json::array();
    for (const auto& [name, box] : game.buttons())
        buttons.push_back({{"name", name},
                           {"x", std::lround(box.x)},
                           {"y", std::lround(box.y)},
                           {"width", std::lround(box.width)},
                           {"height", std::lround(box.height)}});
    return buttons;
}

/// Null without a level.
template <auto read>
Json ofLevel(Game) {
    const ALevel* level = builtLevel();
    // `read` may be a function that takes the level or a member of ALevel, and std::invoke calls
    // either in the same way.
    return level ? Json(std::invoke(read, *level)) : Json();
}

// The level is not used. The parameter makes this fit ofLevel, so the number is told only while a
// level is built.
int levelNumber(const ALevel&) {
    return GameData::CURRENT_LEVEL;
}

Json playFrame(const ALevel& level) {
    // Null keeps a level that has not started apart from one at frame 0.
    return level.hasStarted() ? Json(level.playFrame()) : Json();
}

Json shownEnd(const ALevel& level) {
    // The end is told only while it can be seen: the level must be visible and its HUD attached to
    // a parent.
    if (!level.shownEnd() || !level.visible || !level.hud().parent())
        return {};
    return level.shownEnd() == STATO_WINNER ? "win" : "defeat";
}

Json describeBulb(Game) {
    // Three decimals. Adding 0.0 turns a negative zero into a plain one: -0.0004 rounds to -0.0
    // and is told as 0.0.
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000 + 0.0; };
    const std::optional<BulbMotion> bulb = bulbMotion();
    if (!bulb)
        return {};
    return {{"x", rounded(bulb->place.x)},
            {"y", rounded(bulb->place.y)},
            {"vx", rounded(bulb->velocity.x)},
            {"vy", rounded(bulb->velocity.y)}};
}

Json describeVolumes(Game game) {
    SoundManager& sounds = game.engine().soundManager();
    return {{"music", sounds.soundGroup("BGM").volume()}, {"effects", sounds.soundGroup("SFX").volume()}};
}

struct Key {
    std::string_view name;
    // A plain function pointer, so a lambda in the table must not capture anything.
    Json (*read)(Game);
};

// Json keeps the order of insertion, so the order here is the order in the answer. Without a level
// "ready" is false and "touched" an empty array, where the ofLevel keys are null.
constexpr Key KEYS[] = {
    {"frame", [](Game game) -> Json { return game.frame(); }},
    {"screen", [](Game game) -> Json { return game.screen(); }},
    {"sliding", [](Game game) -> Json { return game.isSliding(); }},
    {"video", [](Game game) { return orNull(game.video()); }},
    {"level", ofLevel<levelNumber>},
    {"statoGioco", ofLevel<&ALevel::statoGioco>},
    {"coins", ofLevel<&ALevel::nCollectable>},
    {"hits", ofLevel<&ALevel::nRimbalzi>},
    {"playFrame", ofLevel<playFrame>},
    {"ready", [](Game) -> Json { return builtLevel() && builtLevel()->isReadyToAim(); }},
    {"bulb", describeBulb},
    {"touched", [](Game) { return builtLevel() ? Json(builtLevel()->touchedNames()) : Json::array(); }},
    {"end", ofLevel<shownEnd>},
    {"buttons", describeButtons},
    {"volumes", describeVolumes},
    {"quit", [](Game game) -> Json { return game.hasQuit(); }},
};

} // namespace

Json describe(const HeadlessGame& game) {
    Json answer;
    for (const Key& key : KEYS)
        answer[std::string(key.name)] = key.read(game);
    return answer;
}

Json describe(const HeadlessGame& game, std::string_view key) {
    // Searches by the name of each entry. With no match the result is the end of the table, which
    // must not be read.
    const auto* found = std::ranges::find(KEYS, key, &Key::name);
    if (found == std::end(KEYS))
        throw DriverError("there is no key " + std::string(key));
    return found->read(game);
}

} // namespace tindravel
