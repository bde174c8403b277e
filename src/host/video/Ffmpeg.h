// FFmpeg's functions, loaded when the first video plays. Linked in the usual way, its libraries and the
// hundred that they need would add 50 ms and 20 MB to every start, though most sittings show no video.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#define TINDRAVEL_FFMPEG_FUNCTIONS(DO)                                                                       \
    DO(av_find_best_stream)                                                                                  \
    DO(av_find_input_format)                                                                                 \
    DO(av_frame_alloc)                                                                                       \
    DO(av_frame_free)                                                                                        \
    DO(av_log_set_level)                                                                                     \
    DO(av_packet_alloc)                                                                                      \
    DO(av_packet_free)                                                                                       \
    DO(av_packet_unref)                                                                                      \
    DO(av_read_frame)                                                                                        \
    DO(avcodec_alloc_context3)                                                                               \
    DO(avcodec_free_context)                                                                                 \
    DO(avcodec_open2)                                                                                        \
    DO(avcodec_parameters_to_context)                                                                        \
    DO(avcodec_receive_frame)                                                                                \
    DO(avcodec_send_packet)                                                                                  \
    DO(avformat_close_input)                                                                                 \
    DO(avformat_open_input)

namespace tindravel {

struct Ffmpeg {
#define TINDRAVEL_DECLARE(name) decltype(&::name) name;
    TINDRAVEL_FFMPEG_FUNCTIONS(TINDRAVEL_DECLARE)
#undef TINDRAVEL_DECLARE
};

/// Throws std::runtime_error when the libraries are not installed.
const Ffmpeg& ffmpeg();

} // namespace tindravel
