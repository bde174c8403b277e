// The services that every layer shares: the device, the clock, the random numbers, the writer of the
// player's files and the safe point at which released objects are freed. There is one at a time, made
// before the engine and outliving it, and it ends once its files are written.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Clock.h"
#include "runtime/FileWriter.h"
#include "runtime/Random.h"

namespace tindravel {

class Device;

class Runtime {
public:
    static constexpr int DEFAULT_FRAME_RATE = 60;

    Runtime(Device& device, std::uint64_t seed);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime* current() { return _current; }

    /// Starts both generators afresh from the seed.
    void reseed();

    /// Moves the clock on by one frame and runs the timers and delayed calls that are due. Returns
    /// the frame's length in seconds: 0, and nothing happens, while the frame rate is 0.
    double advanceFrame();

    /// Keeps a retired object until freeRetired.
    void freeLater(std::unique_ptr<Owner> object);
    /// Call only where no game code is on the stack.
    void freeRetired();

    /// The full path of a file in the application folder. Leading "../" steps are dropped: the
    /// game's paths never leave that folder.
    std::string applicationFile(std::string_view relativePath) const;
    /// A file compiled into the program. Throws FatalError when there is none of that path.
    std::string_view builtInFile(std::string_view path) const;

    Device& device;
    Clock clock;
    Random playRandom{0};  ///< For whatever can change the outcome of a level.
    Random decorRandom{0}; ///< For what is only seen.
    /// Frames a second at which the host ticks; 0 while the game is in the background.
    int frameRate = DEFAULT_FRAME_RATE;
    /// A file that it cannot write is reported, and the device hears of it. Before the process forks it
    /// finishes, since the copy would have none of its thread.
    FileWriter files;

private:
    static inline Runtime* _current = nullptr;

    std::uint64_t _seed;
    std::vector<std::unique_ptr<Owner>> _retired;
};

inline Runtime& runtime() {
    return *Runtime::current();
}

} // namespace tindravel
