// Sound from another rate to ours, through SDL's conversion. SDL 2.26 converts a rate cleanly only when
// it is given the whole sound at once: fed in pieces it loses its place at their ends, and it keeps back
// the last few milliseconds unless silence follows them.
#pragma once

#include <cstddef>
#include <span>

#include "host/Sdl.h"
#include "host/sound/Samples.h"

namespace tindravel {

/// 16-bit samples at SAMPLE_RATE, with the same channels, as long as the sound. Empty where SDL cannot
/// convert it.
Samples toOurRate(std::span<const std::byte> sound, SDL_AudioFormat format, int channels, int rate);

} // namespace tindravel
