#pragma once

#include <filesystem>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

namespace Engine {

/// The best track of one kind in a media file, decoded frame by frame. Sounds and videos both read through it.
class MediaReader {
public:
    enum class Kind { Audio, Video };

    MediaReader();
    MediaReader(const MediaReader&) = delete;
    MediaReader& operator=(const MediaReader&) = delete;
    ~MediaReader();

    bool open(const std::filesystem::path& file, Kind kind);
    /// Decodes the next frame into `frame()`. False at the end of the file, or where it is damaged.
    bool receiveFrame();
    void rewind();

    AVCodecContext* codec() const { return _codec; }
    AVFrame* frame() const { return _frame; }
    /// The length of one tick of the track's time stamps, in seconds.
    double timeBase() const;

private:
    AVFormatContext* _file = nullptr;
    AVCodecContext* _codec = nullptr;
    AVPacket* _packet;
    AVFrame* _frame;
    int _track = -1;
};

} // namespace Engine
