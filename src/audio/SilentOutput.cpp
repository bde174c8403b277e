/*
 * Stands in for the speakers: clips have a length and a state, but their voices do nothing.
 * Loading reads the start of an MP3 file and works out its seconds from the first frame's header,
 * by the frame count in a tag or else by file size and bit rate. A file that yields no length
 * becomes a failed clip.
 */
#include "audio/SilentOutput.h"

#include <array>
#include <fstream>
#include <optional>

namespace tindravel {
namespace {

// With 7 bits per byte it reads the sizes of ID3 tags: the bytes 0, 0, 2, 1 give 2 * 128 + 1 =
// 257. The cast keeps bytes above 127 from turning negative.
std::uint32_t bigEndian(std::string_view bytes, int bitsPerByte = 8) {
    std::uint32_t value = 0;
    for (const char byte : bytes)
        value = value << bitsPerByte | static_cast<unsigned char>(byte);
    return value;
}

/// The length of an MPEG layer 3 file, from its first frame.
std::optional<double> readMp3Seconds(const std::string& path) {
    enum Version { MPEG_2_5 = 0, MPEG_2 = 2, MPEG_1 = 3 };
    constexpr std::array MPEG_1_KILOBITS_PER_SECOND{0,   32,  40,  48,  56,  64,  80,  96,
                                                    112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array MPEG_2_KILOBITS_PER_SECOND{0,  8,  16, 24,  32,  40,  48,  56,
                                                    64, 80, 96, 112, 128, 144, 160, 0};
    constexpr std::array MPEG_1_SAMPLE_RATES{44100, 48000, 32000, 0};
    constexpr int ID3_HEADER_BYTES = 10;
    constexpr std::uint32_t SYNC_AND_LAYER_3 = 0xFFE20000;
    constexpr std::uint32_t SYNC_AND_LAYER_MASK = 0xFFE60000;

    std::ifstream file(path, std::ios::binary);
    // Just enough for the longest case: 4 bytes of header, 32 of side information and 12 of the
    // tag.
    std::string head(48, '\0');
    std::streamoff start = 0;
    if (file.read(head.data(), std::ssize(head)) && head.starts_with("ID3")) {
        // The size in the tag leaves out its own 10-byte header, so that is added to reach the
        // first frame.
        start = ID3_HEADER_BYTES + bigEndian(head.substr(6, 4), 7);
        file.seekg(start).read(head.data(), std::ssize(head));
    }

    const std::uint32_t header = bigEndian(head.substr(0, 4));
    const auto version = static_cast<int>(header >> 19 & 3);
    const bool isMpeg1 = version == MPEG_1;
    const int kilobits =
        (isMpeg1 ? MPEG_1_KILOBITS_PER_SECOND : MPEG_2_KILOBITS_PER_SECOND)[header >> 12 & 15];
    // MPEG-2 halves the rates of MPEG-1, and MPEG-2.5 halves them again.
    const int sampleRate = MPEG_1_SAMPLE_RATES[header >> 10 & 3] / (isMpeg1 ? 1 : version == MPEG_2 ? 2 : 4);
    // A failed open or a short read also ends here, through the stream's state.
    if (!file || (header & SYNC_AND_LAYER_MASK) != SYNC_AND_LAYER_3 || version == 1 || kilobits == 0 ||
        sampleRate == 0)
        return std::nullopt;

    // A file of varying bit rate counts its frames in a tag, after the frame's side information.
    const double samplesPerFrame = isMpeg1 ? 1152 : 576;
    const bool isMono = (header >> 6 & 3) == 3;
    const int sideBytes = isMpeg1 ? (isMono ? 17 : 32) : (isMono ? 9 : 17);
    const std::string tag = head.substr(4 + static_cast<std::size_t>(sideBytes), 12);
    // The lowest flag bit says that a frame count follows. At 44,100 Hz, 1000 frames of 1152
    // samples last 26.12 s.
    if ((tag.starts_with("Xing") || tag.starts_with("Info")) && (tag[7] & 1) != 0)
        return bigEndian(tag.substr(8)) * samplesPerFrame / sampleRate;
    // Without a count the bit rate is taken as constant: 160,000 bytes at 128 kilobits per second
    // last 10 s.
    const std::streamoff size = file.seekg(0, std::ios::end).tellg();
    return static_cast<double>(size - start) * 8 / (kilobits * 1000);
}

class SilentClip : public SoundClip {
public:
    explicit SilentClip(std::optional<double> seconds) : _seconds(seconds) {}

    State state() override { return _seconds ? State::Ready : State::Failed; }
    double seconds() const override { return _seconds.value_or(0); }
    std::unique_ptr<Voice> play(double, bool) override { return std::make_unique<Voice>(); }

private:
    std::optional<double> _seconds;
};

} // namespace

std::unique_ptr<SoundClip> SilentOutput::load(const std::string& path) {
    return std::make_unique<SilentClip>(readMp3Seconds(path));
}

} // namespace tindravel
