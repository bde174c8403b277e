// A runtime on a make-believe device, for tests of the layers below the game.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/Device.h"
#include "runtime/Runtime.h"

namespace tindravel {

/// The root of the source tree, which is also a complete application folder.
std::string sourceFolder();

/// An empty folder that is removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + '/' + name; }

private:
    std::string _path;
};

/// Collects what reportError says while it exists.
class CapturedErrors {
public:
    CapturedErrors();
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;
    ~CapturedErrors();

    std::vector<std::string> lines;
};

class FakeDevice : public Device, public CloudKeyValueStore, public SystemVolume {
public:
    std::string runtimeVersion() const override { return version; }
    ScreenSize fullScreenSize() const override { return screen; }
    std::string applicationFolder() const override { return appFolder; }
    std::string storageFolder() const override { return data / "storage"; }
    std::string documentsFolder() const override { return data / "documents"; }
    CloudKeyValueStore& cloudStore() override { return *this; }
    SystemVolume& systemVolume() override { return *this; }
    bool hasVideoPlane() const override { return false; }
    Owned<VideoStream> openVideo(const std::string&) override { return nullptr; }
    void quit() override {}

    void initialise() override {}
    void store(const std::string& key, const std::string& text) override { cloud[key] = text; }
    std::optional<std::string> read(const std::string& key) override;

    double volume() const override { return _volume; }
    void setVolume(double volume) override { _volume = volume; }

    std::string version = "LNX 1.0";
    ScreenSize screen{1280, 720};
    std::string appFolder = sourceFolder();
    TemporaryFolder data;
    std::map<std::string, std::string> cloud;

private:
    double _volume = 1;
};

/// Derive a fixture from it, or make one at the top of a test.
struct TestRuntime {
    /// Advances the clock only; it ticks no engine.
    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame)
            services.advanceFrame();
    }

    FakeDevice device;
    Runtime services{device, 1};
};

} // namespace tindravel
