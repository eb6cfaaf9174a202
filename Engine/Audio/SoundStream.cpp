/*
 * Decodes a sound file piece by piece into 16-bit stereo samples at one fixed rate. The Decoder
 * takes frames from the media reader and converts them; refill makes _unread a view of the newest
 * piece, and read copies from it. That view points into the decoder's own frame, so refill may be
 * called only when the old piece is used up.
 */
#include "Engine/Audio/SoundStream.h"

#include "Engine/Core/Log.h"
#include "Engine/Media/MediaReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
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
        swr_free(&_converter);
    }

    bool open(const std::filesystem::path& file) { return _reader.open(file, MediaReader::Kind::Audio); }

    /// The next few milliseconds, valid until the next call. Empty at the end of the file, or where it is damaged.
    std::span<const Sample> next()
    {
        if (!_reader.receiveFrame())
            return {};
        // The frame is reused. Clearing it drops the last piece and its format fields, so the
        // layout, rate and format must be set again before each conversion.
        av_frame_unref(_converted);
        av_channel_layout_default(&_converted->ch_layout, CHANNELS);
        _converted->sample_rate = RATE;
        _converted->format = AV_SAMPLE_FMT_S16;
        if (swr_convert_frame(_converter, _converted, _reader.frame()) < 0)
            return {};
        // nb_samples counts one channel, so 1152 of them make 2304 samples.
        return {reinterpret_cast<const Sample*>(_converted->data[0]), std::size_t(_converted->nb_samples) * CHANNELS};
    }

    void rewind() { _reader.rewind(); }

private:
    MediaReader _reader;
    SwrContext* _converter = swr_alloc();
    AVFrame* _converted = av_frame_alloc();
};

SoundStream::SoundStream(bool loop)
    : _decoder(std::make_unique<Decoder>())
    , _loop(loop)
{
}

// Defined here because the unique_ptr needs the complete Decoder to delete it.
SoundStream::~SoundStream() = default;

std::unique_ptr<SoundStream> SoundStream::open(const std::filesystem::path& file, bool loop)
{
    std::unique_ptr<SoundStream> stream(new SoundStream(loop));
    // The first refill proves that there is sound, and leaves the first piece waiting in _unread.
    if (stream->_decoder->open(file) && stream->refill())
        return stream;
    reportResourceError(file.string(), "cannot be read as a sound");
    return nullptr;
}

std::vector<SoundStream::Sample> SoundStream::decode(const std::filesystem::path& file)
{
    std::vector<Sample> samples;
    // Must not loop, or refill would never report the end. The first piece is there already, so it
    // is copied before any refill.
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
    // With 300 samples unread and room for 1000, it copies 300, refills, and takes 700 of the new
    // piece; the rest waits for the next call.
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
    // Rewinds only once, so a file that yields nothing even from its start ends the stream instead
    // of hanging it.
    if (_unread.empty() && _loop) {
        _decoder->rewind();
        _unread = _decoder->next();
    }
    return !_unread.empty();
}

} // namespace Engine
