#include "driver/Answers.h"

#include <algorithm>

#include "driver/HeadlessGame.h"

namespace tindravel {
namespace {

using Game = const HeadlessGame&;

template <class T>
Json orNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

Json describeButtons(Game game) {
    Json buttons = Json::array();
    for (const auto& [name, box] : game.buttons())
        buttons.push_back({{"name", name},
                           {"x", std::lround(box.x)},
                           {"y", std::lround(box.y)},
                           {"width", std::lround(box.width)},
                           {"height", std::lround(box.height)}});
    return buttons;
}

struct Key {
    std::string_view name;
    Json (*read)(Game);
};

constexpr Key KEYS[] = {
    {"frame", [](Game game) -> Json { return game.frame(); }},
    {"screen", [](Game game) -> Json { return game.screen(); }},
    {"sliding", [](Game game) -> Json { return game.isSliding(); }},
    {"video", [](Game game) { return orNull(game.video()); }},
    {"buttons", describeButtons},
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
    const auto* found = std::ranges::find(KEYS, key, &Key::name);
    if (found == std::end(KEYS))
        throw DriverError("there is no key " + std::string(key));
    return found->read(game);
}

} // namespace tindravel
