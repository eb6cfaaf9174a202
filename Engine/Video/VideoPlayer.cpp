/*
 * Plays a video by decoding it in step with a clock that the scheduled `step` advances.
 * `setFileName` opens a decoder, `play` resets the clock and schedules `step`, and each step takes
 * the latest picture that is due and wraps it in a texture for `draw`. The decoder only moves
 * forward and keeps one picture in hand that is not yet due. When it runs out, playing stops but
 * the last picture stays on show.
 */
#include "Engine/Video/VideoPlayer.h"

#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Media/MediaReader.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Storage/Files.h"

extern "C" {
#include <libavcodec/avcodec.h>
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

    ~Decoder() { sws_freeContext(_scaler); }

    bool open(const std::filesystem::path& file)
    {
        if (!_reader.open(file, MediaReader::Kind::Video))
            return false;
        const auto* codec = _reader.codec();
        return codec->width > 0 && codec->height > 0;
    }

    Size pictureSize() const
    {
        return {static_cast<float>(_reader.codec()->width), static_cast<float>(_reader.codec()->height)};
    }

    /// The latest picture that is due by that time, if a new one is. The first that is not yet due waits.
    std::optional<Picture> takeDue(double seconds, int& shown)
    {
        std::optional<Picture> due;
        // With pictures at 0, 0.04 and 0.08 seconds and the clock at 0.05, the first two are
        // taken, the second is returned, `shown` grows by 2 and the third waits in `_ahead`.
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
        if (!_reader.receiveFrame())
            return std::nullopt;
        const AVFrame& frame = *_reader.frame();
        const int width = frame.width, height = frame.height;
        // Only the pixel format changes, not the size. The call reuses the old context if it still
        // fits and otherwise frees it, so its result must replace the pointer.
        _scaler = sws_getCachedContext(_scaler, width, height, static_cast<AVPixelFormat>(frame.format), width, height,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!_scaler)
            return std::nullopt;
        // The timestamp counts in units of the track's time base, so the product is in seconds.
        Picture picture{static_cast<double>(frame.best_effort_timestamp) * _reader.timeBase(),
                        {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height), true}};
        std::uint8_t* rows[] = {picture.image.pixels.data()};
        const int pitches[] = {4 * width};
        sws_scale(_scaler, frame.data, frame.linesize, 0, height, rows, pitches);
        return picture;
    }

    MediaReader _reader;
    SwsContext* _scaler = nullptr;
    std::optional<Picture> _ahead;
    bool _ended = false;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setFileName(const std::string& file)
{
    // Stopping comes first because a scheduled `step` uses the decoder without checking for null.
    stop();
    _file = file;
    _frame.reset();
    _decoder.reset();
    const auto path = Director::get().files().require(file);
    if (!path)
        return;
    // Kept local until it has opened, so that a decoder in `_decoder` always has a video to read.
    auto decoder = std::make_unique<Decoder>();
    if (!decoder->open(*path))
        return reportResourceError(file, "holds no video that can be read");
    _pictureSize = decoder->pictureSize();
    _decoder = std::move(decoder);
}

void VideoPlayer::play()
{
    // A decoder at its end cannot go back, so the file is opened afresh. If that fails, no decoder
    // is left and nothing plays.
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
    // A picture taken in this same step is still shown below, so the last one is not lost.
    if (_decoder->hasEnded())
        stop();
    if (!picture)
        return;
    auto image = std::make_shared<Image>(std::move(picture->image));
    const Size size{image->width / Texture::DENSITY, image->height / Texture::DENSITY};
    // The pixels are moved out rather than copied, so the callback can hand them over only once.
    // Sharing the image keeps the lambda copyable.
    _frame = std::make_shared<Texture>(_file, size, [image]() -> std::optional<Image> { return std::move(*image); });
}

Rect VideoPlayer::getPictureRect() const
{
    const Size box = getContentSize();
    // Without a picture size there is no ratio to keep, and the scale below would divide by zero.
    if (!_keepsAspectRatio || _pictureSize.width <= 0 || _pictureSize.height <= 0)
        return getContentRect();
    // The smaller scale makes both sides fit: 1920 by 1080 in a box of 400 by 400 is shown as 400
    // by 225, with 87.5 left free above and below.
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
