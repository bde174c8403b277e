#include "host/sound/Samples.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include <mpg123.h>

namespace tindravel {

Mp3File::Mp3File(const std::string& path, Channels channels)
    : _decoder(mpg123_new(nullptr, nullptr), mpg123_delete) {
    mpg123_param(_decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    mpg123_format_none(_decoder.get());
    mpg123_format(_decoder.get(), SAMPLE_RATE,
                  channels == Channels::Stereo ? MPG123_STEREO : MPG123_MONO | MPG123_STEREO,
                  MPG123_ENC_SIGNED_16);
    long rate = 0;
    int encoding = 0;
    if (mpg123_open(_decoder.get(), path.c_str()) != MPG123_OK ||
        mpg123_getformat(_decoder.get(), &rate, &_channels, &encoding) != MPG123_OK)
        _decoder.reset();
}

double Mp3File::seconds() const {
    return _decoder ? static_cast<double>(std::max<off_t>(mpg123_length(_decoder.get()), 0)) / SAMPLE_RATE
                    : 0;
}

std::size_t Mp3File::read(std::span<std::int16_t> samples) {
    std::size_t filled = 0;
    int result = _decoder ? MPG123_OK : MPG123_DONE;
    while (filled < samples.size() && (result == MPG123_OK || result == MPG123_NEW_FORMAT)) {
        const auto rest = samples.subspan(filled);
        std::size_t bytes = 0;
        result = mpg123_read(_decoder.get(), rest.data(), rest.size_bytes(), &bytes);
        filled += bytes / sizeof samples[0];
    }
    return filled;
}

void Mp3File::rewind() {
    if (_decoder)
        mpg123_seek(_decoder.get(), 0, SEEK_SET);
}

DecodedSound decodeMp3(const std::string& path) {
    Mp3File file(path, Mp3File::Channels::AsRecorded);
    DecodedSound sound{{}, file.channels()};
    // Read into the length it announces, so that no sound is held twice while it grows.
    Samples& samples = sound.samples;
    samples.resize(static_cast<std::size_t>(std::lround(file.seconds() * SAMPLE_RATE)) *
                   static_cast<std::size_t>(sound.channels));
    std::size_t filled = file.read(samples);
    std::array<std::int16_t, 8192> block;
    samples.resize(filled);
    while ((filled = file.read(block)) > 0)
        samples.insert(samples.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(filled));
    return sound;
}

} // namespace tindravel
