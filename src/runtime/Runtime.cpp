/*
 * Ties the shared services to one current instance and drives them frame by frame. advanceFrame
 * moves the clock, then alternates between freeing retired objects and running one due call.
 * Released objects come in through freeLater and wait in a list until freeRetired.
 */
#include "runtime/Runtime.h"

#include <stdexcept>

#include <pthread.h>

#include "runtime/Device.h"
#include "runtime/Diagnostics.h"

namespace tindravel {

Runtime::Runtime(Device& device, std::uint64_t seed)
    : device(device), files([&device](const std::string& path, std::error_code error) {
          reportError("cannot save " + path + ": " + error.message());
          device.fileNotSaved(path, error);
      }),
      _seed(seed) {
    if (_current)
        throw std::logic_error("only one Runtime may exist at a time");
    _current = this;
    reseed();
    // Being static, the handler is registered once for the process, however many Runtimes follow
    // one another. It looks up the current one at the time of the fork.
    static const bool finishesBeforeAFork = pthread_atfork(
                                                [] {
                                                    if (_current)
                                                        _current->files.finish();
                                                },
                                                nullptr, nullptr) == 0;
    (void)finishesBeforeAFork;
}

Runtime::~Runtime() {
    // Pending calls may own objects, and retired objects may still reach for the clock.
    freeRetired();
    // Dropping the old clock's calls can release more objects, hence the second freeRetired.
    // _current must still be set here, because RetireLater hands them over through it.
    std::exchange(clock, Clock());
    freeRetired();
    _current = nullptr;
}

void Runtime::reseed() {
    playRandom = Random(_seed);
    // The inverted seed gives decoration a sequence of its own, so drawing more of it does not
    // shift the numbers that play gets.
    decorRandom = Random(~_seed);
}

double Runtime::advanceFrame() {
    if (frameRate <= 0)
        return 0;
    clock.advance(ClockTime(std::chrono::seconds(1)) / frameRate);
    // Worked out before any call runs, since a call may change frameRate. At 50 frames a second it
    // is 0.02.
    const double frameSeconds = 1.0 / frameRate;
    // What one call releases is freed before the next call runs, and the last pass frees what the
    // last call released.
    do
        freeRetired();
    while (clock.runNextDue());
    return frameSeconds;
}

void Runtime::freeLater(std::unique_ptr<Owner> object) {
    _retired.push_back(std::move(object));
}

// Each batch is moved out before it is cleared, so that objects retired meanwhile join a fresh
// list and not the one being destroyed.
void Runtime::freeRetired() {
    // Freeing an object retires the ones it owned.
    while (!_retired.empty())
        std::exchange(_retired, {}).clear();
}

std::string Runtime::applicationFile(std::string_view relativePath) const {
    while (relativePath.starts_with("../"))
        relativePath.remove_prefix(3);
    return device.applicationFolder() + '/' + std::string(relativePath);
}

std::string_view Runtime::builtInFile(std::string_view path) const {
    if (const auto bytes = device.builtInFile(path))
        return *bytes;
    throw FatalError(std::string(path) + ": not built into the program");
}

} // namespace tindravel
