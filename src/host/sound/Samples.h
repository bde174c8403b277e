// Decoded sound, in the one form that the speakers take.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct mpg123_handle_struct;

namespace tindravel {

inline constexpr int SAMPLE_RATE = 44100;
inline constexpr int CHANNELS = 2;

/// Left and right in turn.
using Samples = std::vector<std::int16_t>;

/// A mono sound stays mono, in half the memory, and is heard alike on both sides.
struct DecodedSound {
    Samples samples; ///< Each channel's in turn.
    int channels = CHANNELS;

    double seconds() const {
        return static_cast<double>(samples.size()) / (SAMPLE_RATE * static_cast<double>(channels));
    }
};

/// Without the encoder's padding, so that a loop has no gap, and at our rate. Empty when the file is
/// missing or no MP3. Any number of threads may call it at once.
DecodedSound decodeMp3(const std::string& path);

/// An MP3 file, decoded bit by bit and without the encoder's padding, at its own rate. One that cannot be
/// opened is empty. Where it is damaged it says so once, on the error output, and plays on where the
/// decoder finds its way again.
class Mp3File {
public:
    enum class Channels {
        Stereo,     ///< Whatever the file holds.
        AsRecorded, ///< One or two.
    };

    explicit Mp3File(const std::string& path, Channels channels = Channels::Stereo);
    int channels() const { return _channels; }
    int rate() const { return static_cast<int>(_rate); }
    double seconds() const;
    /// Returns how many samples it has filled: fewer than all only at the end of the file.
    std::size_t read(std::span<std::int16_t> samples);
    void rewind();

private:
    std::string _path;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> _decoder;
    long _rate = SAMPLE_RATE;
    int _channels = CHANNELS;
    bool _isDamageReported = false;
};

} // namespace tindravel
