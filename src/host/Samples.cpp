// SDL2_mixer could decode these files too, but it silences the speakers for as long as that takes.
#include "host/Samples.h"

#include <algorithm>
#include <array>
#include <memory>

#include <mpg123.h>

namespace tindravel {

Samples decodeMp3(const std::string& path) {
    // A damaged header may claim any length.
    constexpr off_t MOST_FRAMES_RESERVED = 5 * 60 * SAMPLE_RATE;

    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr),
                                                                           mpg123_delete);
    mpg123_handle* handle = decoder.get();
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    mpg123_format_none(handle);
    mpg123_format(handle, SAMPLE_RATE, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(handle, path.c_str()) != MPG123_OK)
        return {};

    Samples samples;
    samples.reserve(std::clamp<off_t>(mpg123_length(handle), 0, MOST_FRAMES_RESERVED) * CHANNELS);
    std::array<std::int16_t, 8192> block;
    int result = MPG123_OK;
    while (result == MPG123_OK || result == MPG123_NEW_FORMAT) {
        std::size_t bytes = 0;
        result = mpg123_read(handle, block.data(), sizeof block, &bytes);
        samples.insert(samples.end(), block.begin(), block.begin() + bytes / sizeof block[0]);
    }
    return samples;
}

} // namespace tindravel
