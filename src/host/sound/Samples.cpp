/*
 * Decodes MP3 files through mpg123 into 16-bit samples. A decoder that cannot open its file is
 * dropped, and the null pointer then stands for an empty file when it is read, measured or
 * rewound. To decode a whole file, a buffer of the announced length is filled, then corrected by
 * what really came, and the rate is converted last.
 */
#include "host/sound/Samples.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <set>

#include <fmt/format.h>
#include <mpg123.h>

#include "host/sound/RateConversion.h"
#include "runtime/Diagnostics.h"

namespace tindravel {
namespace {

/// True the first time for a file in this run of the game: music starts again at each Continue.
bool isFirstWordOfDamage(const std::string& path) {
    // Guards the set, as sounds may be decoded on several threads at once.
    static std::mutex mutex;
    static std::set<std::string> reported;
    const std::scoped_lock lock(mutex);
    return reported.insert(path).second;
}

} // namespace

Mp3File::Mp3File(const std::string& path, Channels channels)
    : _path(path), _decoder(mpg123_new(nullptr, nullptr), mpg123_delete) {
    mpg123_param(_decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Clears every output format, so that only those added below remain: 16 bits at the decoder's
    // own rates. The file thus keeps its rate, and `read` can count in 16-bit samples. Where
    // stereo alone is allowed, a mono file comes out on both sides.
    mpg123_format_none(_decoder.get());
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    for (const long rate : std::span(rates, count))
        mpg123_format(_decoder.get(), rate,
                      channels == Channels::Stereo ? MPG123_STEREO : MPG123_MONO | MPG123_STEREO,
                      MPG123_ENC_SIGNED_16);
    int encoding = 0;
    if (mpg123_open(_decoder.get(), path.c_str()) != MPG123_OK ||
        mpg123_getformat(_decoder.get(), &_rate, &_channels, &encoding) != MPG123_OK)
        _decoder.reset();
}

// mpg123 gives a negative code where it cannot tell the length; that counts as 0.
double Mp3File::seconds() const {
    return _decoder ? static_cast<double>(std::max<off_t>(mpg123_length(_decoder.get()), 0)) /
                          static_cast<double>(_rate)
                    : 0;
}

std::size_t Mp3File::read(std::span<std::int16_t> samples) {
    std::size_t filled = 0;
    int result = _decoder ? MPG123_OK : MPG123_DONE;
    while (filled < samples.size() && result != MPG123_DONE) {
        const auto rest = samples.subspan(filled);
        std::size_t bytes = 0;
        const off_t from = mpg123_tell_stream(_decoder.get());
        result = mpg123_read(_decoder.get(), rest.data(), rest.size_bytes(), &bytes);
        // Counted before the result is looked at, so that samples which arrive together with an
        // error or the end are kept.
        filled += bytes / sizeof samples[0];
        if (result == MPG123_OK || result == MPG123_NEW_FORMAT || result == MPG123_DONE)
            continue;
        // The decoder searches on a little further at each read. Where it makes no headway the rest of
        // the file is lost.
        if (!_isDamageReported && isFirstWordOfDamage(_path))
            reportError(
                fmt::format("{}: damaged at {:.1f} s, played on where it can be: {}", _path,
                            static_cast<double>(mpg123_tell(_decoder.get())) / static_cast<double>(_rate),
                            mpg123_strerror(_decoder.get())));
        _isDamageReported = true;
        if (mpg123_tell_stream(_decoder.get()) <= from)
            break;
    }
    return filled;
}

void Mp3File::rewind() {
    if (!_decoder)
        return;
    mpg123_seek(_decoder.get(), 0, SEEK_SET);
}

DecodedSound decodeMp3(const std::string& path) {
    Mp3File file(path, Mp3File::Channels::AsRecorded);
    DecodedSound sound{{}, file.channels()};
    // Read into the length it announces, so that no sound is held twice while it grows.
    Samples& samples = sound.samples;
    // 3 s at 48000 Hz in stereo make 144000 * 2 = 288000 samples. With an announced length of 0
    // the first read gets nothing, and the loop below fetches it all.
    samples.resize(static_cast<std::size_t>(std::lround(file.seconds() * file.rate())) *
                   static_cast<std::size_t>(sound.channels));
    std::size_t filled = file.read(samples);
    std::array<std::int16_t, 8192> block;
    // Drops the unfilled zeros if the file was shorter than announced; the loop appends what lies
    // beyond that length.
    samples.resize(filled);
    while ((filled = file.read(block)) > 0)
        samples.insert(samples.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(filled));
    if (file.rate() != SAMPLE_RATE)
        samples = toOurRate(std::as_bytes(std::span(samples)), AUDIO_S16SYS, sound.channels, file.rate());
    return sound;
}

} // namespace tindravel
