#include "Engine/Audio/SoundStream.h"

#include "Engine/Core/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <algorithm>

namespace Engine {

class SoundStream::Decoder {
public:
    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    ~Decoder()
    {
        av_frame_free(&_converted);
        av_frame_free(&_frame);
        av_packet_free(&_packet);
        swr_free(&_converter);
        avcodec_free_context(&_codec);
        avformat_close_input(&_file);
    }

    bool open(const std::filesystem::path& file)
    {
        av_log_set_level(AV_LOG_QUIET);
        // Made absolute, so that a colon in a folder's name is not taken for a protocol.
        if (avformat_open_input(&_file, std::filesystem::absolute(file).c_str(), nullptr, nullptr) < 0
            || avformat_find_stream_info(_file, nullptr) < 0)
            return false;
        const AVCodec* codec = nullptr;
        _track = av_find_best_stream(_file, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (_track < 0)
            return false;
        _codec = avcodec_alloc_context3(codec);
        return avcodec_parameters_to_context(_codec, _file->streams[_track]->codecpar) >= 0
            && avcodec_open2(_codec, codec, nullptr) >= 0;
    }

    /// The next few milliseconds, valid until the next call. Empty at the end of the file, or where it is damaged.
    std::span<const Sample> next()
    {
        if (!receiveFrame())
            return {};
        av_frame_unref(_converted);
        av_channel_layout_default(&_converted->ch_layout, CHANNELS);
        _converted->sample_rate = RATE;
        _converted->format = AV_SAMPLE_FMT_S16;
        if (swr_convert_frame(_converter, _converted, _frame) < 0)
            return {};
        return {reinterpret_cast<const Sample*>(_converted->data[0]), std::size_t(_converted->nb_samples) * CHANNELS};
    }

    void rewind()
    {
        av_seek_frame(_file, _track, 0, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(_codec);
    }

private:
    bool receiveFrame()
    {
        int status = 0;
        while ((status = avcodec_receive_frame(_codec, _frame)) == AVERROR(EAGAIN)) {
            // At the end the packet stays empty, which tells the codec to give up what it still holds.
            const bool ended = av_read_frame(_file, _packet) < 0;
            if (ended || _packet->stream_index == _track)
                avcodec_send_packet(_codec, _packet);
            av_packet_unref(_packet);
        }
        return status >= 0;
    }

    AVFormatContext* _file = nullptr;
    AVCodecContext* _codec = nullptr;
    SwrContext* _converter = swr_alloc();
    AVPacket* _packet = av_packet_alloc();
    AVFrame* _frame = av_frame_alloc();
    AVFrame* _converted = av_frame_alloc();
    int _track = -1;
};

SoundStream::SoundStream(bool loop)
    : _decoder(std::make_unique<Decoder>())
    , _loop(loop)
{
}

SoundStream::~SoundStream() = default;

std::unique_ptr<SoundStream> SoundStream::open(const std::filesystem::path& file, bool loop)
{
    std::unique_ptr<SoundStream> stream(new SoundStream(loop));
    if (stream->_decoder->open(file) && stream->refill())
        return stream;
    reportResourceError(file.string(), "cannot be read as a sound");
    return nullptr;
}

std::vector<SoundStream::Sample> SoundStream::decode(const std::filesystem::path& file)
{
    std::vector<Sample> samples;
    if (const auto stream = open(file, false)) {
        do
            samples.insert(samples.end(), stream->_unread.begin(), stream->_unread.end());
        while (stream->refill());
    }
    return samples;
}

std::size_t SoundStream::read(std::span<Sample> samples)
{
    std::size_t written = 0;
    while (written < samples.size() && (!_unread.empty() || refill())) {
        const auto count = std::min(_unread.size(), samples.size() - written);
        std::ranges::copy(_unread.first(count), samples.subspan(written).begin());
        _unread = _unread.subspan(count);
        written += count;
    }
    return written;
}

bool SoundStream::refill()
{
    _unread = _decoder->next();
    if (_unread.empty() && _loop) {
        _decoder->rewind();
        _unread = _decoder->next();
    }
    return !_unread.empty();
}

} // namespace Engine
