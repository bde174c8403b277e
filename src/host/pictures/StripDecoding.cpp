#include "host/pictures/StripDecoding.h"

#include <algorithm>
#include <limits>

#include "host/pictures/Background.h"

namespace tindravel {
namespace {

/// The decoder waits while a strip's worth waits for the GPU, as it does while a level is built. While the
/// GPU's thread waits for the strips, four strips may wait, so that the decoder's threads never wait for it.
/// A decoding begun ahead of the renderer does not wait at all: it holds at most its one picture.
constexpr std::size_t MOST_BYTES_WAITING = 1 << 17;
constexpr std::size_t MOST_BYTES_WAITING_WHILE_WAITED_FOR = 1 << 19;

/// Thrown into the decoder to stop it when nobody waits for its strips any longer.
struct Abandoned {};

} // namespace

void StripSignal::notify() {
    const std::scoped_lock hold(lock);
    arrived = true;
    wake.notify_all();
}

struct StripDecoding::Queue {
    struct Strip {
        int firstRow;
        int rows;
        std::vector<std::uint8_t> pixels;
    };

    mutable std::mutex lock;
    std::condition_variable arrived;
    std::condition_variable taken; ///< Strips have gone to the GPU, or nobody wants them any more.
    std::deque<Strip> strips;
    std::size_t bytes = 0;
    std::size_t mostBytes = MOST_BYTES_WAITING;
    bool finished = false;
    bool abandoned = false;
    std::shared_ptr<StripSignal> signal;

    void add(const PictureStrip& strip) {
        std::unique_lock hold(lock);
        taken.wait(hold, [this] { return abandoned || bytes < mostBytes; });
        if (abandoned)
            throw Abandoned();
        strips.push_back({strip.firstRow, strip.rows, {strip.pixels.begin(), strip.pixels.end()}});
        bytes += strip.pixels.size();
        arrived.notify_all();
        if (signal)
            signal->notify();
    }

    void finish() {
        const std::scoped_lock hold(lock);
        finished = true;
        arrived.notify_all();
    }
};

StripDecoding::StripDecoding(std::string path, std::string_view bytes, std::shared_ptr<StripSignal> arrived,
                             bool isAhead)
    : _queue(std::make_shared<Queue>()) {
    _queue->signal = std::move(arrived);
    if (isAhead)
        _queue->mostBytes = std::numeric_limits<std::size_t>::max();
    _work = inBackground([path = std::move(path), bytes, queue = _queue] {
        const struct Finish {
            Queue& queue;
            ~Finish() { queue.finish(); }
        } finish{*queue};
        try {
            decodeInStrips(
                path, bytes, [&queue](const PictureStrip& strip) { queue->add(strip); },
                StripOrder::AnyThreadAnyOrder);
        } catch (const Abandoned&) {
        }
    });
}

StripDecoding::~StripDecoding() {
    {
        const std::scoped_lock hold(_queue->lock);
        _queue->abandoned = true;
        _queue->taken.notify_all();
    }
    if (_work.valid())
        _work.wait();
}

bool StripDecoding::takeArrived(const Upload& upload) {
    for (;;) {
        Queue::Strip strip;
        {
            const std::scoped_lock hold(_queue->lock);
            if (_queue->strips.empty()) {
                if (!_queue->finished)
                    return false;
                break;
            }
            strip = std::move(_queue->strips.front());
            _queue->strips.pop_front();
            _queue->bytes -= strip.pixels.size();
            _queue->taken.notify_all();
        }
        upload(strip.firstRow, strip.rows, strip.pixels.data());
    }
    return true;
}

void StripDecoding::takeAll(const Upload& upload) {
    {
        const std::scoped_lock hold(_queue->lock);
        _queue->mostBytes = std::max(_queue->mostBytes, MOST_BYTES_WAITING_WHILE_WAITED_FOR);
        _queue->taken.notify_all();
    }
    while (!takeArrived(upload)) {
        std::unique_lock hold(_queue->lock);
        _queue->arrived.wait(hold, [this] { return !_queue->strips.empty() || _queue->finished; });
    }
    finish();
}

void StripDecoding::finish() {
    _work.get();
}

std::size_t StripDecoding::bytesWaiting() const {
    const std::scoped_lock hold(_queue->lock);
    return _queue->bytes;
}

} // namespace tindravel
