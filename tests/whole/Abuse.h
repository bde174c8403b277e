// The abuse tests run a short, seeded form by default. TINDRAVEL_ABUSE=long gives the full one, and
// TINDRAVEL_ABUSE_SEED another sequence.
#pragma once

#include <cstdlib>
#include <string_view>

#include "runtime/Random.h"

namespace tindravel {

inline int abuseRounds(int inShortRun, int inLongRun) {
    const char* form = std::getenv("TINDRAVEL_ABUSE");
    return form && std::string_view(form) == "long" ? inLongRun : inShortRun;
}

inline Random abuseRandom(int stream) {
    const char* seed = std::getenv("TINDRAVEL_ABUSE_SEED");
    return Random((seed ? std::strtoull(seed, nullptr, 10) : 1) * 1000 + stream);
}

template <class Range>
const auto& anyOf(Random& random, const Range& choices) {
    return choices[random.below(static_cast<int>(std::size(choices)))];
}

} // namespace tindravel
