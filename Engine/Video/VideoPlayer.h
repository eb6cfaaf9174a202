#pragma once

#include "Engine/Widgets/Widget.h"

#include <memory>

namespace Engine {

class Texture;

/// Shows the pictures of a video file in its box, from `play` on, by the scene's clock; the sound track is not
/// played. With the aspect ratio kept, the picture is as large as fits and centred; otherwise it fills the box.
class VideoPlayer : public Widget {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// A bare resource name. A missing file, or one that holds no video, is reported and shows nothing.
    void setFileName(const std::string& file);
    void setKeepAspectRatioEnabled(bool keeps) { _keepsAspectRatio = keeps; }
    /// From the start, also after an earlier play.
    void play();
    void stop();
    bool isPlaying() const { return _playing; }
    /// Seconds since `play`, while playing.
    double getCurrentTime() const { return _clock; }
    /// How many of its pictures have come due since `play`; one that came late is passed over.
    int getFramesShown() const { return _framesShown; }
    /// The picture on show, or null before the first.
    const std::shared_ptr<Texture>& getFrame() const { return _frame; }
    /// Where the picture is drawn, in the widget's space.
    Rect getPictureRect() const;

protected:
    void draw(DrawList& list, const Transform& transform, Color tint) const override;

private:
    class Decoder;

    void step(float seconds);

    std::string _file;
    std::unique_ptr<Decoder> _decoder;
    std::shared_ptr<Texture> _frame;
    Size _pictureSize;
    double _clock = 0;
    int _framesShown = 0;
    bool _playing = false;
    bool _keepsAspectRatio = true;
};

} // namespace Engine
