/*
 * Hands out one shared Texture per file while anybody holds it, and decodes pictures ahead of use
 * on a single loader thread. loadInBackground queues a load, runLoader prepares it and moves it to
 * the finished ones, and reportFinishedLoads runs the completions on its caller's thread. The
 * mutex guards the two queues; the texture maps are touched only outside the loader.
 */
#include "Engine/Rendering/TextureCache.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"

#include <utility>

namespace Engine {

TextureCache::TextureCache(const Files& files)
    : _files(files)
{
}

namespace {

/// The halved copy of the picture, or the picture itself when it has none.
std::filesystem::path halvedCopy(const std::filesystem::path& path)
{
    auto halved = path.parent_path() / TextureCache::HALVED_FOLDER / path.filename();
    std::error_code absent;
    return is_regular_file(halved, absent) ? halved : path;
}

} // namespace

std::optional<std::filesystem::path> TextureCache::decodedFrom(const std::string& file) const
{
    auto path = _files.find(file);
    if (path && halved())
        return halvedCopy(*path);
    return path;
}

std::shared_ptr<Texture> TextureCache::open(const std::string& file)
{
    if (auto known = _textures[file].lock())
        return known;
    const auto path = _files.find(file);
    const auto pixels = path ? Image::measure(*path) : std::nullopt;
    if (!pixels)
        return nullptr;
    const Size size{pixels->first / Texture::DENSITY, pixels->second / Texture::DENSITY};
    // The size comes from the full picture, so a halved copy fills the same design area. The flag
    // is read through the pointer at each decoding, so a later change affects textures that
    // already exist.
    auto texture =
        std::make_shared<Texture>(file, size, [path = *path, halvedPath = halvedCopy(*path), halved = _halved] {
            return Image::decode(*halved ? halvedPath : path);
        });
    texture->setFromFile(true);
    _textures[file] = texture;
    return texture;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& file)
{
    auto texture = open(file);
    if (!texture && _files.require(file))
        reportResourceError(file, "is neither a PNG nor a JPEG picture");
    // The caller now holds the texture, so the preloaded reference that kept it alive is no longer
    // needed.
    _preloaded.erase(file);
    return texture;
}

void TextureCache::loadInBackground(const std::string& file, Completion completion)
{
    // A file that cannot be opened is queued as null, so its completion is still called, in turn.
    auto texture = _preloaded[file] = open(file);
    const std::lock_guard lock(_mutex);
    _waiting.push_back({std::move(texture), std::move(completion)});
    if (!_loader.joinable())
        _loader = std::jthread([this](std::stop_token stop) { runLoader(stop); });
    _changed.notify_all();
}

void TextureCache::remove(const std::string& file)
{
    _textures.erase(file);
    _preloaded.erase(file);
}

void TextureCache::runLoader(std::stop_token stop)
{
    std::unique_lock lock(_mutex);
    // The wait also returns true when stopped with loads still queued, hence the second test.
    while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); }) && !stop.stop_requested()) {
        // The load is copied and stays at the front until it is done, so waitForLoads does not see
        // an empty queue during the last decoding.
        auto load = _waiting.front();
        lock.unlock();
        if (load.texture && !load.texture->prepare())
            load.texture = nullptr;
        lock.lock();
        _waiting.pop_front();
        _finished.push_back(std::move(load));
        _changed.notify_all();
    }
    lock.unlock();
    Image::endThread();
}

void TextureCache::reportFinishedLoads()
{
    std::unique_lock lock(_mutex);
    // The completions run without the lock, so they can call loadInBackground, which takes it.
    const auto finished = std::exchange(_finished, {});
    lock.unlock();
    for (const auto& load : finished)
        load.completion(load.texture);
}

void TextureCache::waitForLoads()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _waiting.empty(); });
}

} // namespace Engine
