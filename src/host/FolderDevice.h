// What the game in its window and the game without one share of a device: the platform and screen
// that the options name, the folders, and a cloud that is a folder with a file for each key.
#pragma once

#include "host/Folders.h"
#include "host/Options.h"
#include "host/video/VideoPlayback.h"

namespace tindravel {

class FolderDevice : public Device, private CloudKeyValueStore {
public:
    explicit FolderDevice(const Options& options);

    std::string runtimeVersion() const override;
    ScreenSize fullScreenSize() const override { return _screen; }
    std::string applicationFolder() const override { return _folders.application; }
    std::string storageFolder() const override { return _folders.storage; }
    std::string documentsFolder() const override { return _folders.documents; }
    CloudKeyValueStore& cloudStore() override { return *this; }
    bool hasVideoPlane() const override { return true; }
    Owned<VideoStream> openVideo(const std::string& path) final;
    void quit() override { _quitRequested = true; }

    bool quitRequested() const { return _quitRequested; }
    /// Null while none is open.
    VideoPlayback* video() const { return _video; }

protected:
    virtual Owned<VideoPlayback> makePlayback(const std::string& path) = 0;

private:
    void initialise() override {}
    void store(const std::string& key, const std::string& text) override;
    std::optional<std::string> read(const std::string& key) override;

    Platform _platform;
    ScreenSize _screen;
    Folders _folders;
    Watch<VideoPlayback> _video;
    bool _quitRequested = false;
};

} // namespace tindravel
