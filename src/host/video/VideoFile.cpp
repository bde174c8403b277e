/*
 * Reads an MP4 file through FFmpeg, its pictures one at a time and its sound all at once. Both go
 * through a VideoTrack, which opens the file for itself, so the two can be decoded on different
 * threads. VideoFile stays one picture ahead: `_frame` holds a copy of the current picture while
 * the track holds the next, whose time tells until when the current one shows. A file that cannot
 * be used ends in a std::runtime_error.
 */
#include "host/video/VideoFile.h"

#include <algorithm>
#include <stdexcept>

#include "host/Sdl.h"
#include "host/sound/RateConversion.h"
#include "host/video/Ffmpeg.h"

namespace tindravel {
namespace {

template <auto release>
struct Release {
    // FFmpeg's release functions take the address of a pointer and set that pointer to null; here
    // it is the address of the parameter, a copy of what the unique_ptr held.
    void operator()(auto* object) const { (ffmpeg().*release)(&object); }
};

template <class T, auto release>
using Pointer = std::unique_ptr<T, Release<release>>;

void require(bool holds, const char* otherwise) {
    if (!holds)
        throw std::runtime_error(otherwise);
}

/// Sound that breaks off sooner than this before its promised end is faded out.
constexpr double CUT_SHORT_SECONDS = 0.1;
constexpr int FADE_OUT_FRAMES = SAMPLE_RATE / 200; ///< 5 ms.

// Scales the last frames down in a straight line to zero: over 5 frames the factors would be 4/5,
// 3/5, 2/5, 1/5 and 0. A sound shorter than the fade is faded from its start, and an empty one is
// left alone.
void fadeOutTail(Samples& samples) {
    const auto frames = std::min<std::ptrdiff_t>(FADE_OUT_FRAMES, std::ssize(samples) / CHANNELS);
    auto* tail = samples.data() + samples.size() - frames * CHANNELS;
    for (std::ptrdiff_t frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < CHANNELS; ++channel, ++tail)
            *tail = static_cast<std::int16_t>(*tail * (frames - 1 - frame) / frames);
}

} // namespace

/// The pictures or the sound of a file, frame by frame.
class VideoTrack {
public:
    VideoTrack(const std::string& path, AVMediaType type) {
        // Naming the protocol and the format keeps FFmpeg from reading either into the path or the contents.
        AVFormatContext* opened = nullptr;
        _av.avformat_open_input(&opened, ("file:" + path).c_str(), _av.av_find_input_format("mp4"), nullptr);
        // The result code is not needed, as a failed open leaves `opened` null.
        _file.reset(opened);
        require(opened, "it is missing or no MP4 file");

        const AVCodec* codec = nullptr;
        // A negative index is no error here: `_stream` stays null, exists() is false and
        // decodeNext() finds nothing. The callers decide what that means.
        const int index = _av.av_find_best_stream(opened, type, -1, -1, &codec, 0);
        if (index < 0)
            return;
        _stream = opened->streams[index];
        _decoder.reset(_av.avcodec_alloc_context3(codec));
        require(_decoder && _av.avcodec_parameters_to_context(_decoder.get(), _stream->codecpar) >= 0 &&
                    _av.avcodec_open2(_decoder.get(), codec, nullptr) >= 0,
                "its decoder does not start");
    }

    bool exists() const { return _stream != nullptr; }
    double seconds() const { return static_cast<double>(_stream->duration) * av_q2d(_stream->time_base); }
    // Valid until the next decodeNext(), which reuses the same AVFrame; whoever needs the picture
    // longer copies it.
    const AVFrame& frame() const { return *_frame; }
    double frameTime() const {
        return static_cast<double>(_frame->best_effort_timestamp) * av_q2d(_stream->time_base);
    }
    /// Zero where the file does not say.
    double secondsPerFrame() const {
        return _stream->avg_frame_rate.num > 0 ? av_q2d(av_inv_q(_stream->avg_frame_rate)) : 0;
    }
    void skipUnreferenced(bool skipping) {
        _decoder->skip_frame = skipping ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
    }

    /// False at the end, which is also where the file can no longer be read. Damaged packets are skipped.
    bool decodeNext() {
        // Asks the decoder for a frame first and feeds it a packet only when it has none to give,
        // so it has room for the packet. Packets of other streams are passed over. Once reading
        // fails, a null packet tells the decoder that no more will come, and the loop then hands
        // out the frames it still held back until those run out too.
        while (exists()) {
            const int result = _av.avcodec_receive_frame(_decoder.get(), _frame.get());
            if (result >= 0 || _drained)
                return result >= 0;
            _drained = _av.av_read_frame(_file.get(), _packet.get()) < 0;
            if (_drained || _packet->stream_index == _stream->index)
                _av.avcodec_send_packet(_decoder.get(), _drained ? nullptr : _packet.get());
            _av.av_packet_unref(_packet.get());
        }
        return false;
    }

private:
    // Stands before `_packet` and `_frame`, whose initialisers call through it.
    const Ffmpeg& _av = ffmpeg();
    Pointer<AVFormatContext, &Ffmpeg::avformat_close_input> _file;
    Pointer<AVCodecContext, &Ffmpeg::avcodec_free_context> _decoder;
    Pointer<AVPacket, &Ffmpeg::av_packet_free> _packet{_av.av_packet_alloc()};
    Pointer<AVFrame, &Ffmpeg::av_frame_free> _frame{_av.av_frame_alloc()};
    // Belongs to `_file`.
    AVStream* _stream = nullptr;
    bool _drained = false;
};

VideoFile::VideoFile(const std::string& path)
    : _track(std::make_unique<VideoTrack>(path, AVMEDIA_TYPE_VIDEO)), _hasNext(_track->decodeNext()) {
    require(_hasNext, "it has no pictures");
    takeFrame();
    _hasNext = _track->decodeNext();
}

VideoFile::~VideoFile() = default;

double VideoFile::seconds() const {
    return _track->seconds();
}

double VideoFile::nextSeconds() const {
    // The last picture has no successor, so its end is reckoned from the average frame rate: at 25
    // a second, one shown at 9.96 ends at 10.00. Without a known rate it ends at its own time.
    return _hasNext ? _track->frameTime() : _frameSeconds + _track->secondsPerFrame();
}

bool VideoFile::advance() {
    if (!_hasNext)
        return false;
    // Must come before decodeNext(), which overwrites the frame being copied. If it throws,
    // `_hasNext` and the current picture are unchanged.
    takeFrame();
    _hasNext = _track->decodeNext();
    return true;
}

bool VideoFile::advanceTo(double seconds) {
    bool changed = false;
    while (_hasNext && _track->frameTime() <= seconds)
        changed = advance();
    return changed;
}

void VideoFile::skipUnreferenced(bool skipping) {
    _track->skipUnreferenced(skipping);
}

void VideoFile::takeFrame() {
    const AVFrame& decoded = _track->frame();
    // Both checks come before anything is written. The size is held against the picture before, so
    // the first one sets it for the whole film.
    require(decoded.format == AV_PIX_FMT_YUV420P, "its pictures are not in 4:2:0");
    require(_frame.planes.empty() || (decoded.width == _frame.width && decoded.height == _frame.height),
            "its pictures change their size");
    _frame.width = decoded.width;
    _frame.height = decoded.height;
    _frameSeconds = _track->frameTime();
    _frame.isBt709 = decoded.colorspace == AVCOL_SPC_BT709;
    _frame.planes.clear();
    for (int plane = 0; plane < 3; ++plane) {
        // The two colour planes have half the width and height, rounded up: a picture 1279 wide
        // has colour rows of 640.
        const auto sizeOf = [plane](int pixels) { return plane == 0 ? pixels : (pixels + 1) / 2; };
        // Rows in FFmpeg's buffer may be padded, so the source steps by `linesize` while only the
        // visible width is copied; the three planes end up back to back without gaps.
        const std::uint8_t* row = decoded.data[plane];
        for (int y = 0; y < sizeOf(decoded.height); ++y, row += decoded.linesize[plane])
            _frame.planes.insert(_frame.planes.end(), row, row + sizeOf(decoded.width));
    }
}

// Gives an empty result for a film without sound, and throws for sound that it cannot use.
Samples decodeVideoSound(const std::string& path) {
    VideoTrack track(path, AVMEDIA_TYPE_AUDIO);
    if (!track.decodeNext())
        return {};
    const int rate = track.frame().sample_rate;
    std::vector<float> stereo;
    do {
        const AVFrame& frame = track.frame();
        require(frame.format == AV_SAMPLE_FMT_FLTP, "its sound is not AAC");
        require(frame.sample_rate == rate, "its sound changes its rate");
        const auto* left = reinterpret_cast<const float*>(frame.data[0]);
        // Mono has no second plane, so its one channel goes to both sides.
        const auto* right = frame.data[1] ? reinterpret_cast<const float*>(frame.data[1]) : left;
        for (int i = 0; i < frame.nb_samples; ++i)
            stereo.insert(stereo.end(), {left[i], right[i]});
    } while (track.decodeNext());

    Samples samples = toOurRate(std::as_bytes(std::span(stereo)), AUDIO_F32SYS, CHANNELS, rate);
    require(!samples.empty() || stereo.empty(), "its sound cannot be converted");
    // For a promised 10 s, sound that stops at 9.95 s is left as it is, and sound that stops at
    // 9.5 s is faded so that it does not end in a click.
    if (static_cast<double>(samples.size()) / (SAMPLE_RATE * CHANNELS) < track.seconds() - CUT_SHORT_SECONDS)
        fadeOutTail(samples);
    return samples;
}

} // namespace tindravel
