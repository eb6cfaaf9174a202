/*
 * Makes a picture's pixels at most once ahead of use and hands them over, with a mutex so that
 * takeImage waits for a prepare running on another thread.
 */
#include "Engine/Rendering/Texture.h"

#include <utility>

namespace Engine {

Texture::Texture(std::string name, Size size, Source source)
    : _name(std::move(name))
    , _size(size)
    , _source(std::move(source))
{
}

Texture::Texture(std::string name, Size size, std::shared_ptr<const DrawList> drawing)
    : _name(std::move(name))
    , _size(size)
    , _source([] { return std::nullopt; })
    , _drawing(std::move(drawing))
{
}

bool Texture::prepare()
{
    const std::lock_guard lock(_mutex);
    // Once the pixels were taken, preparing again would keep a copy in memory.
    if (!_taken && !_prepared)
        _prepared = _source();
    return _taken || _prepared;
}

std::optional<Image> Texture::takeImage()
{
    const std::lock_guard lock(_mutex);
    _taken = true;
    return _prepared ? std::exchange(_prepared, std::nullopt) : _source();
}

} // namespace Engine
