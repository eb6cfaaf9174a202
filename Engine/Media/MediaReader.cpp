#include "Engine/Media/MediaReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Engine {

MediaReader::MediaReader()
    : _packet(av_packet_alloc())
    , _frame(av_frame_alloc())
{
}

MediaReader::~MediaReader()
{
    av_frame_free(&_frame);
    av_packet_free(&_packet);
    avcodec_free_context(&_codec);
    avformat_close_input(&_file);
}

bool MediaReader::open(const std::filesystem::path& file, Kind kind)
{
    av_log_set_level(AV_LOG_QUIET);
    // Made absolute, so that a colon in a folder's name is not taken for a protocol.
    if (avformat_open_input(&_file, std::filesystem::absolute(file).c_str(), nullptr, nullptr) < 0
        || avformat_find_stream_info(_file, nullptr) < 0)
        return false;
    const AVCodec* codec = nullptr;
    _track =
        av_find_best_stream(_file, kind == Kind::Audio ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (_track < 0)
        return false;
    _codec = avcodec_alloc_context3(codec);
    return avcodec_parameters_to_context(_codec, _file->streams[_track]->codecpar) >= 0
        && avcodec_open2(_codec, codec, nullptr) >= 0;
}

bool MediaReader::receiveFrame()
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

void MediaReader::rewind()
{
    av_seek_frame(_file, _track, 0, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(_codec);
}

double MediaReader::timeBase() const
{
    return av_q2d(_file->streams[_track]->time_base);
}

} // namespace Engine
