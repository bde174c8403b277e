// Decoding on another thread. The work must touch nothing of the game's.
#pragma once

#include <chrono>
#include <future>

#include <SDL_thread.h>

namespace tindravel {

/// Lives as long as a thread of ours that may call SDL: SDL keeps an error message for each thread,
/// and frees only those of threads that it started.
struct SdlThreadCleanup {
    SdlThreadCleanup() = default;
    SdlThreadCleanup(const SdlThreadCleanup&) = delete;
    SdlThreadCleanup& operator=(const SdlThreadCleanup&) = delete;
    ~SdlThreadCleanup() { SDL_TLSCleanup(); }
};

/// Destroying the result waits for the work to end.
template <class Work>
auto inBackground(Work work) {
    return std::async(std::launch::async, [work = std::move(work)] {
        const SdlThreadCleanup cleanup;
        return work();
    });
}

template <class T>
bool isDone(const std::future<T>& work) {
    return work.valid() && work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace tindravel
