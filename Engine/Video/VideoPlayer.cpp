#include "Engine/Video/VideoPlayer.h"

#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Storage/Files.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <optional>
#include <utility>

namespace Engine {

/// Reads a file's video track picture by picture, as red, green, blue and alpha bytes.
class VideoPlayer::Decoder {
public:
    struct Picture {
        /// In seconds from the start.
        double time = 0;
        Image image;
    };

    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    ~Decoder()
    {
        sws_freeContext(_scaler);
        av_frame_free(&_frame);
        av_packet_free(&_packet);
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
        _track = av_find_best_stream(_file, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (_track < 0)
            return false;
        _codec = avcodec_alloc_context3(codec);
        _timeBase = av_q2d(_file->streams[_track]->time_base);
        return avcodec_parameters_to_context(_codec, _file->streams[_track]->codecpar) >= 0
            && avcodec_open2(_codec, codec, nullptr) >= 0 && _codec->width > 0 && _codec->height > 0;
    }

    Size pictureSize() const { return {static_cast<float>(_codec->width), static_cast<float>(_codec->height)}; }

    /// The latest picture that is due by that time, if a new one is. The first that is not yet due waits.
    std::optional<Picture> takeDue(double seconds, int& shown)
    {
        std::optional<Picture> due;
        while (!_ended) {
            if (!_ahead && !(_ahead = next())) {
                _ended = true;
                break;
            }
            if (_ahead->time > seconds)
                break;
            due = std::exchange(_ahead, std::nullopt);
            ++shown;
        }
        return due;
    }

    /// All pictures have been taken.
    bool hasEnded() const { return _ended; }

private:
    /// The next picture; nothing at the end of the file, or where it is damaged.
    std::optional<Picture> next()
    {
        if (!receiveFrame())
            return std::nullopt;
        const int width = _frame->width, height = _frame->height;
        _scaler = sws_getCachedContext(_scaler, width, height, static_cast<AVPixelFormat>(_frame->format), width,
                                       height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!_scaler)
            return std::nullopt;
        Picture picture{static_cast<double>(_frame->best_effort_timestamp) * _timeBase,
                        {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height), true}};
        std::uint8_t* rows[] = {picture.image.pixels.data()};
        const int pitches[] = {4 * width};
        sws_scale(_scaler, _frame->data, _frame->linesize, 0, height, rows, pitches);
        return picture;
    }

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
    SwsContext* _scaler = nullptr;
    AVPacket* _packet = av_packet_alloc();
    AVFrame* _frame = av_frame_alloc();
    int _track = -1;
    double _timeBase = 0;
    std::optional<Picture> _ahead;
    bool _ended = false;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setFileName(const std::string& file)
{
    stop();
    _file = file;
    _frame.reset();
    _decoder.reset();
    const auto path = Director::get().files().require(file);
    if (!path)
        return;
    auto decoder = std::make_unique<Decoder>();
    if (!decoder->open(*path))
        return reportResourceError(file, "holds no video that can be read");
    _pictureSize = decoder->pictureSize();
    _decoder = std::move(decoder);
}

void VideoPlayer::play()
{
    if (_decoder && _decoder->hasEnded())
        setFileName(_file);
    if (!_decoder)
        return;
    _playing = true;
    _clock = 0;
    _framesShown = 0;
    schedule("video", [this](float seconds) { step(seconds); });
}

void VideoPlayer::stop()
{
    _playing = false;
    unschedule("video");
}

void VideoPlayer::step(float seconds)
{
    _clock += seconds;
    // Pictures that are already late are passed over, so that a slow frame does not slow the video down.
    auto picture = _decoder->takeDue(_clock, _framesShown);
    if (_decoder->hasEnded())
        stop();
    if (!picture)
        return;
    auto image = std::make_shared<Image>(std::move(picture->image));
    const Size size{image->width / Texture::DENSITY, image->height / Texture::DENSITY};
    _frame = std::make_shared<Texture>(_file, size, [image]() -> std::optional<Image> { return std::move(*image); });
}

Rect VideoPlayer::getPictureRect() const
{
    const Size box = getContentSize();
    if (!_keepsAspectRatio || _pictureSize.width <= 0 || _pictureSize.height <= 0)
        return getContentRect();
    const float scale = std::min(box.width / _pictureSize.width, box.height / _pictureSize.height);
    const Size shown{_pictureSize.width * scale, _pictureSize.height * scale};
    return {(box.width - shown.width) / 2, (box.height - shown.height) / 2, shown.width, shown.height};
}

void VideoPlayer::draw(DrawList& list, const Transform& transform, Color tint) const
{
    if (_frame)
        list.addPicture(transform, getPictureRect(), _frame, tint);
}

} // namespace Engine
