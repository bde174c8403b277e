// Decoding on another thread. The work must touch nothing of the game's.
#pragma once

#include <chrono>
#include <future>

namespace tindravel {

/// Destroying the result waits for the work to end.
template <class Work>
auto inBackground(Work work) {
    return std::async(std::launch::async, std::move(work));
}

template <class T>
bool isDone(const std::future<T>& work) {
    return work.valid() && work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace tindravel
