/*
 * Reads level layouts from the application folder when asked to, and supplies simulated videos.
 */
#include "driver/HeadlessDevice.h"

#include "driver/SimulatedVideo.h"
#include "runtime/Files.h"

namespace tindravel {

std::optional<std::string_view> HeadlessDevice::builtInFile(std::string_view path) {
    if (!_layoutsFromFolder || !path.starts_with("Levels/"))
        return FolderDevice::builtInFile(path);
    // Inserting into a set moves none of its strings, so views handed out earlier stay valid.
    if (auto text = readFile(applicationFolder() + '/' + std::string(path)))
        return *_layoutTexts.insert(std::move(*text)).first;
    return std::nullopt;
}

Owned<VideoPlayback> HeadlessDevice::makePlayback(const std::string& path) {
    return makeOwned<SimulatedVideo>(path);
}

} // namespace tindravel
