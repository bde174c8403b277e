// A device without window or speakers, on the game's own clock. It starts no thread.
#pragma once

#include <set>

#include "host/FolderDevice.h"

namespace tindravel {

class HeadlessDevice : public FolderDevice, private SystemVolume {
public:
    /// With `layoutsFromFolder` the layouts that are built into the program are read from the
    /// application folder instead, afresh each time.
    HeadlessDevice(const Options& options, bool layoutsFromFolder)
        : FolderDevice(options), _layoutsFromFolder(layoutsFromFolder) {}

    std::optional<std::string_view> builtInFile(std::string_view path) override;
    SystemVolume& systemVolume() override { return *this; }

private:
    Owned<VideoPlayback> makePlayback(const std::string& path) override;
    double volume() const override { return _volume; }
    void setVolume(double volume) override { _volume = volume; }

    bool _layoutsFromFolder;
    std::set<std::string> _layoutTexts; ///< Every version that has been handed out.
    double _volume = 1;
};

} // namespace tindravel
