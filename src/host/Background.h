// Decoding on another thread. The work must touch nothing of the game's.
#pragma once

#include <chrono>
#include <future>

#include <SDL_thread.h>

namespace tindravel {

/// Destroying the result waits for the work to end.
template <class Work>
auto inBackground(Work work) {
    return std::async(std::launch::async, [work = std::move(work)] {
        // SDL keeps an error message for each thread, and frees only those of threads that it started.
        struct Cleanup {
            ~Cleanup() { SDL_TLSCleanup(); }
        } cleanup;
        return work();
    });
}

template <class T>
bool isDone(const std::future<T>& work) {
    return work.valid() && work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace tindravel
