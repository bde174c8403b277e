// SDL's sound settings for a test: the driver, and the variables that the driver reads. They are put
// back as they were when it goes, also when a test fails, so that the tests after it in the same run
// find SDL as it was.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/Sdl.h"

namespace tindravel {

class SoundSettings {
public:
    using Variables = std::vector<std::pair<std::string, std::string>>;

    explicit SoundSettings(const char* driver, const Variables& variables = {}) {
        if (const char* was = SDL_GetHint(SDL_HINT_AUDIODRIVER))
            _driverWas = was;
        for (const auto& [name, value] : variables) {
            const char* was = std::getenv(name.c_str());
            _variablesWere.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
            setenv(name.c_str(), value.c_str(), 1);
        }
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    SoundSettings(const SoundSettings&) = delete;
    SoundSettings& operator=(const SoundSettings&) = delete;
    ~SoundSettings() {
        if (_driverWas)
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, _driverWas->c_str(), SDL_HINT_OVERRIDE);
        else
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        for (const auto& [name, was] : _variablesWere)
            if (was)
                setenv(name.c_str(), was->c_str(), 1);
            else
                unsetenv(name.c_str());
    }

private:
    std::optional<std::string> _driverWas;
    std::vector<std::pair<std::string, std::optional<std::string>>> _variablesWere;
};

} // namespace tindravel
