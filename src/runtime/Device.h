// What the game needs of the machine it runs on, apart from pictures and sound, which have their
// interfaces in display/ and audio/. The host implements it, and so does the headless driver.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "runtime/BuiltInFiles.h"
#include "runtime/EventSignal.h"
#include "runtime/Geometry.h"

namespace tindravel {

/// Texts kept under keys and shared between a player's devices.
class CloudKeyValueStore {
public:
    virtual ~CloudKeyValueStore() = default;
    virtual void initialise() = 0;
    virtual void store(const std::string& key, const std::string& text) = 0;
    virtual std::optional<std::string> read(const std::string& key) = 0;
};

/// The device's own volume control, from 0 to 1.
class SystemVolume {
public:
    virtual ~SystemVolume() = default;
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
};

/// One playback of a video file, with its sound. It plays from when it is opened until it retires,
/// stands still while the game has no focus, and sends its signals between frames. A file that
/// cannot be played is reported and finishes at once. Rectangles are in screen pixels.
class VideoStream : public Owner {
public:
    virtual void showOnPlane(const Rect& viewport) = 0;
    virtual void showInSoftware(const Rect& viewport) = 0;

    /// Where the device has a video plane: whether it renders this stream in hardware.
    EventSignal<bool> renderStateReported;
    /// The end of the file was reached, or the file cannot be played.
    EventSignal<> finished;
};

struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
};

class Device {
public:
    virtual ~Device() = default;

    /// Its first three letters name the platform: "IOS", "AND", or something else on a desktop.
    virtual std::string runtimeVersion() const = 0;
    virtual std::string applicationVersion() const { return TINDRAVEL_VERSION; }

    /// In device pixels.
    virtual ScreenSize fullScreenSize() const = 0;
    /// Asks for the orientation "portrait" or "landscape". A screen that cannot turn ignores it.
    virtual void requestAspectRatio(std::string_view /*ratio*/) {}

    /// Holds assets/, video/ and Levels/. No folder ends with a slash.
    virtual std::string applicationFolder() const = 0;
    virtual std::string storageFolder() const = 0;
    virtual std::string documentsFolder() const = 0;

    /// The bytes stay valid as long as the device.
    virtual std::optional<std::string_view> builtInFile(std::string_view path) {
        return findBuiltInFile(path);
    }

    virtual CloudKeyValueStore& cloudStore() = 0;
    virtual SystemVolume& systemVolume() = 0;

    virtual bool hasVideoPlane() const = 0;
    virtual Owned<VideoStream> openVideo(const std::string& path) = 0;

    /// Asks the program to end after the current frame.
    virtual void quit() = 0;

    /// Hears, on any thread, that one of the player's files cannot be written. It keeps its old contents,
    /// and the game tries again at its next save and at the end.
    virtual void fileNotSaved(const std::string& /*path*/, std::error_code /*error*/) {}
};

} // namespace tindravel
