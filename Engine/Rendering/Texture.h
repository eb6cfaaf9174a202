#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Rendering/Image.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Engine {

class DrawList;

/// A picture that nodes can draw. It knows its size at once, but makes its pixels only when a renderer asks.
class Texture {
public:
    /// Pictures and texts hold this many pixels per design point.
    static constexpr float DENSITY = 2;
    using Source = std::function<std::optional<Image>()>;

    Texture(std::string name, Size size, Source source);
    /// A picture that the renderer draws from a list in design points, once. The list must not clip.
    Texture(std::string name, Size size, std::shared_ptr<const DrawList> drawing);

    const std::string& name() const { return _name; }
    /// Null for a picture that comes from pixels.
    const DrawList* drawing() const { return _drawing.get(); }
    /// In design points.
    Size size() const { return _size; }
    /// Made by the cache from a file: it can hand the texture out again once no node shows it, so that is worth
    /// keeping loaded while unused, and its source decodes the file afresh each time it is asked.
    bool isFromFile() const { return _fromFile; }
    void setFromFile(bool fromFile) { _fromFile = fromFile; }

    /// Makes the pixels ahead of their use. Safe on any thread if the source is.
    bool prepare();
    /// Hands the pixels over; nothing when the source fails.
    std::optional<Image> takeImage();

private:
    std::string _name;
    Size _size;
    Source _source;
    std::shared_ptr<const DrawList> _drawing;
    std::mutex _mutex;
    std::optional<Image> _prepared;
    bool _taken = false;
    bool _fromFile = false;
};

} // namespace Engine
