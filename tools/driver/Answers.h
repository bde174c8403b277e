// The state of the game as the driver tells it, key by key. docs/driver.md explains the keys.
#pragma once

#include <nlohmann/json.hpp>

namespace tindravel {

class HeadlessGame;

using Json = nlohmann::ordered_json;

/// Every key that describes the game.
Json describe(const HeadlessGame& game);
/// The value of one of them. Throws DriverError for an unknown key.
Json describe(const HeadlessGame& game, std::string_view key);

} // namespace tindravel
