/*
 * Decodes a whole sound file with FFmpeg into interleaved 16-bit stereo at kSampleRate. Packets of
 * the best audio stream go to the decoder, its frames go to Converter, and Converter appends the
 * resampled result to one buffer. At the end both the decoder and the resampler have to be
 * drained, in that order, or the last part of the sound would be lost. Errors from FFmpeg become
 * exceptions through check(), and the Owned pointers free whatever was open.
 */
#include "engine/audio/Decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

template <class T, void (*Free)(T**)>
struct FreeWith {
    // FFmpeg's free functions take the address of the pointer and null it, so they get this local
    // copy.
    void operator()(T* object) const { Free(&object); }
};
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, FreeWith<T, Free>>;

// Passes a result through, so that a call can be checked inside an expression; negative values are
// FFmpeg's errors.
int check(int result) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    throw std::runtime_error(av_make_error_string(reason, sizeof reason, result));
}

/// Collects decoded frames in the mixer's format.
class Converter {
public:
    /// A null frame fetches what the resampler still holds.
    void append(AVFrame* frame) {
        // The first frame settles the input format. If none ever came, the final null frame finds
        // no resampler and adds nothing.
        if (frame && !resampler_) open(*frame);
        if (!resampler_) return;
        const int count = frame ? frame->nb_samples : 0;
        // An upper bound that includes what the resampler holds back. The buffer grows by that
        // much and is cut afterwards to what was made: 1024 frames at 48000 Hz come to about 941
        // at 44100 Hz.
        const int room = check(swr_get_out_samples(resampler_.get(), count));
        const std::size_t start = samples.size();
        samples.resize(start + static_cast<std::size_t>(room) * kSoundChannels);
        auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + start);
        const auto** in = frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr;
        const std::size_t made = check(swr_convert(resampler_.get(), &out, room, in, count));
        samples.resize(start + made * kSoundChannels);
    }

    Samples samples;

private:
    void open(AVFrame& first) {
        AVChannelLayout stereo;
        av_channel_layout_default(&stereo, kSoundChannels);
        SwrContext* made = nullptr;
        check(swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, kSampleRate, &first.ch_layout,
                                  static_cast<AVSampleFormat>(first.format), first.sample_rate, 0, nullptr));
        // Owned before swr_init(), so that a failure there still frees it.
        resampler_.reset(made);
        check(swr_init(made));
    }

    Owned<SwrContext, swr_free> resampler_;
};

}  // namespace

Samples decodeSound(const std::filesystem::path& path) {
    av_log_set_level(AV_LOG_QUIET);  // the caller reports a failure, once
    AVFormatContext* opened = nullptr;
    // An absolute path begins with a slash, so FFmpeg cannot take a colon in a file name for the
    // end of a protocol's name.
    check(avformat_open_input(&opened, std::filesystem::absolute(path).c_str(), nullptr, nullptr));
    const Owned<AVFormatContext, avformat_close_input> file(opened);
    check(avformat_find_stream_info(file.get(), nullptr));

    const AVCodec* codec = nullptr;
    const AVStream* stream =
        file->streams[check(av_find_best_stream(file.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0))];
    const Owned<AVCodecContext, avcodec_free_context> decoder(avcodec_alloc_context3(codec));
    check(avcodec_parameters_to_context(decoder.get(), stream->codecpar));
    decoder->pkt_timebase = stream->time_base;
    check(avcodec_open2(decoder.get(), codec, nullptr));

    Converter converter;
    const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    const Owned<AVFrame, av_frame_free> frame(av_frame_alloc());
    const auto decode = [&](const AVPacket* input) {
        check(avcodec_send_packet(decoder.get(), input));
        while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) converter.append(frame.get());
    };
    for (; av_read_frame(file.get(), packet.get()) >= 0; av_packet_unref(packet.get())) {
        if (packet->stream_index == stream->index) decode(packet.get());
    }
    // A null packet makes the decoder hand out the frames that it has been holding.
    decode(nullptr);
    converter.append(nullptr);
    if (converter.samples.empty()) throw std::runtime_error("it holds no sound");
    converter.samples.shrink_to_fit();
    // The move is spelled out because a member of a local object would otherwise be copied.
    return std::move(converter.samples);
}

}  // namespace engine
