#include "audio/SilentOutput.h"

#include <array>
#include <fstream>
#include <optional>

namespace tindravel {
namespace {

std::uint32_t bigEndian(std::string_view bytes, int bitsPerByte = 8) {
    std::uint32_t value = 0;
    for (const char byte : bytes)
        value = value << bitsPerByte | static_cast<unsigned char>(byte);
    return value;
}

/// The length of an MPEG-1 layer 3 file, from its first frame.
std::optional<double> readMp3Seconds(const std::string& path) {
    constexpr std::array KILOBITS_PER_SECOND{0,   32,  40,  48,  56,  64,  80,  96,
                                             112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array SAMPLE_RATES{44100, 48000, 32000, 0};
    constexpr double SAMPLES_PER_FRAME = 1152;
    constexpr int ID3_HEADER_BYTES = 10;

    std::ifstream file(path, std::ios::binary);
    std::string head(48, '\0');
    std::streamoff start = 0;
    if (file.read(head.data(), std::ssize(head)) && head.starts_with("ID3")) {
        start = ID3_HEADER_BYTES + bigEndian(head.substr(6, 4), 7);
        file.seekg(start).read(head.data(), std::ssize(head));
    }

    const std::uint32_t header = bigEndian(head.substr(0, 4));
    const int kilobits = KILOBITS_PER_SECOND[header >> 12 & 15];
    const int sampleRate = SAMPLE_RATES[header >> 10 & 3];
    if (!file || (header & 0xFFFE0000) != 0xFFFA0000 || kilobits == 0 || sampleRate == 0)
        return std::nullopt;

    // A file of varying bit rate counts its frames in a tag.
    const bool isMono = (header >> 6 & 3) == 3;
    const std::string tag = head.substr(isMono ? 21 : 36, 12);
    if ((tag.starts_with("Xing") || tag.starts_with("Info")) && (tag[7] & 1) != 0)
        return bigEndian(tag.substr(8)) * SAMPLES_PER_FRAME / sampleRate;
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
