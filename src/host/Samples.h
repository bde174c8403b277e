// Decoded sound, in the one form that the speakers take.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tindravel {

inline constexpr int SAMPLE_RATE = 44100;
inline constexpr int CHANNELS = 2;

/// Left and right in turn.
using Samples = std::vector<std::int16_t>;

/// Without the encoder's padding, so that a loop has no gap. Empty when the file is missing or no
/// MP3. Any number of threads may call it at once.
Samples decodeMp3(const std::string& path);

} // namespace tindravel
