/*
 * Serves the device's calls from plain folders: each cloud key is a file, and a video comes from
 * the subclass's makePlayback().
 */
#include "host/FolderDevice.h"

#include "runtime/Diagnostics.h"
#include "runtime/Files.h"

namespace tindravel {

FolderDevice::FolderDevice(const Options& options)
    : _platform(options.platform), _screen(options.screen), _folders(Folders::of(options)) {}

std::string FolderDevice::runtimeVersion() const {
    const std::string code = _platform == Platform::Ios       ? "IOS"
                             : _platform == Platform::Android ? "AND"
                                                              : "LNX";
    // An application version of 1.2 on Platform::Android gives "AND 1.2".
    return code + ' ' + applicationVersion();
}

Owned<VideoStream> FolderDevice::openVideo(const std::string& path) {
    Owned<VideoPlayback> playback = makePlayback(path);
    // The caller owns the video; this is only a watch on it, for video() to return.
    _video = playback.get();
    return playback;
}

void FolderDevice::store(const std::string& key, const std::string& text) {
    const std::string path = _folders.cloud + '/' + key;
    // A failed write is reported and goes no further, as store() has no result to give.
    if (const std::error_code error = writeFileAtomically(path, text))
        reportError(path + ": cannot write the cloud copy: " + error.message());
}

std::optional<std::string> FolderDevice::read(const std::string& key) {
    return readFile(_folders.cloud + '/' + key);
}

} // namespace tindravel
