// A picture decoded on another thread: it holds each strip until the thread that draws takes it to the
// GPU, and the decoder waits while a strip's worth waits, unless it was begun before there was anything to
// take them. Destroying it abandons the work and waits for the decoder to stop.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "host/pictures/PictureStrips.h"

namespace tindravel {

/// Wakes whoever waits to hand strips to the GPU.
struct StripSignal {
    std::mutex lock;
    std::condition_variable wake;
    bool arrived = false;

    void notify();
};

class StripDecoding {
public:
    /// Rows `firstRow` to `firstRow + rows` of a picture, from `pixels`, which are gone after the call.
    using Upload = std::function<void(int firstRow, int rows, const std::uint8_t* pixels)>;

    /// Decodes the file at `path`, or `bytes` if they are not empty, which must outlive it. `arrived` is
    /// told of each strip. If `isAhead`, nothing is to take the strips for a while, as before the window
    /// opens, and the decoder goes on to the last without waiting.
    StripDecoding(std::string path, std::string_view bytes, std::shared_ptr<StripSignal> arrived,
                  bool isAhead = false);
    StripDecoding(const StripDecoding&) = delete;
    StripDecoding& operator=(const StripDecoding&) = delete;
    ~StripDecoding();

    /// Hands on the strips that have arrived. True once the last has.
    bool takeArrived(const Upload& upload);
    /// Once the last strip is taken: throws the decoder's FatalError, if there was one. Once only.
    void finish();
    /// Hands on the strips as they arrive, to the last, and finishes.
    void takeAll(const Upload& upload);

    /// Of the strips that wait.
    std::size_t bytesWaiting() const;

private:
    struct Queue;

    std::shared_ptr<Queue> _queue;
    std::future<void> _work;
};

} // namespace tindravel
