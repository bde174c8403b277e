#include "driver/SimulatedVideo.h"

#include <fstream>

#include "host/video/VideoFile.h"
#include "runtime/Runtime.h"

namespace tindravel {
namespace {

std::uint64_t readNumber(std::istream& file, int bytes) {
    std::uint64_t value = 0;
    while (bytes-- > 0)
        value = value << 8 | static_cast<std::uint8_t>(file.get());
    return value;
}

/// Passes over an MP4 file's boxes until it stands at the contents of one of this type.
bool enterBox(std::istream& file, std::string_view type) {
    constexpr std::streamoff HEADER_BYTES = 8;
    for (std::string name(4, '\0');;) {
        const auto size = static_cast<std::streamoff>(readNumber(file, 4));
        if (!file.read(name.data(), 4) || size < HEADER_BYTES)
            return false;
        if (name == type)
            return true;
        file.seekg(size - HEADER_BYTES, std::ios::cur);
    }
}

/// From the movie header. Asking FFmpeg would load its libraries, which takes as long as a whole level.
std::optional<double> readMp4Seconds(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!enterBox(file, "moov") || !enterBox(file, "mvhd"))
        return std::nullopt;
    const int timeBytes = file.get() == 1 ? 8 : 4;
    file.ignore(3 + 2 * timeBytes); // Flags, and the dates of making and changing.
    const std::uint64_t unitsPerSecond = readNumber(file, 4);
    const std::uint64_t units = readNumber(file, timeBytes);
    if (!file || unitsPerSecond == 0)
        return std::nullopt;
    return static_cast<double>(units) / static_cast<double>(unitsPerSecond);
}

} // namespace

SimulatedVideo::SimulatedVideo(const std::string& path) : VideoPlayback(path), _start(runtime().clock.now()) {
    const std::optional<double> seconds = readMp4Seconds(path);
    if (!seconds) {
        fail("it is missing or no MP4 file");
        return;
    }
    runtime().clock.after(0, *this, [this] { renderStateReported.dispatch(true); });
    runtime().clock.after(*seconds * 1000, *this, [this] { finished.dispatch(); });
}

SimulatedVideo::~SimulatedVideo() = default;

VideoPlayback::Shown SimulatedVideo::pictureNow() {
    const bool isNew = !_file;
    if (isNew)
        _file = std::make_unique<VideoFile>(path);
    const bool advanced = _file->advanceTo(runtime().clock.msSince(_start) / 1000);
    return {&_file->frame(), isNew || advanced};
}

} // namespace tindravel
