#pragma once

#include "Engine/Rendering/Texture.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <thread>

namespace Engine {

class Files;

/// One texture per picture file, for as long as a node or the renderer holds it.
class TextureCache {
public:
    /// Beside a folder's pictures, this folder holds each at half its pixels on each side, for a window that shows
    /// one pixel a point or fewer. A picture without one there is always read whole.
    static constexpr const char* HALVED_FOLDER = "1x";

    /// Given the texture, or null when there is no usable picture.
    using Completion = std::function<void(const std::shared_ptr<Texture>&)>;

    explicit TextureCache(const Files& files);

    /// Null, and reported, when the file is missing or is no picture.
    std::shared_ptr<Texture> get(const std::string& file);
    /// Decodes the picture on the loader thread and keeps it until it is first used. A missing one is no error.
    void loadInBackground(const std::string& file, Completion completion);
    /// Forgets the file; nodes that show it keep their texture.
    void remove(const std::string& file);

    /// Runs the completions of the loads that have ended. The director calls this each frame.
    void reportFinishedLoads();
    void waitForLoads();

    /// Whether pictures are decoded from their halved copies from now on. A texture decoded already keeps its
    /// pixels until the renderer asks for them again.
    void setHalved(bool halved) { *_halved = halved; }
    bool halved() const { return *_halved; }
    /// The file that the picture's pixels are decoded from as things stand, or nothing when there is no such file.
    std::optional<std::filesystem::path> decodedFrom(const std::string& file) const;

private:
    struct Load {
        std::shared_ptr<Texture> texture;
        Completion completion;
    };

    std::shared_ptr<Texture> open(const std::string& file);
    void runLoader(std::stop_token stop);

    const Files& _files;
    /// Shared with the textures, which may outlive the cache.
    std::shared_ptr<std::atomic<bool>> _halved = std::make_shared<std::atomic<bool>>(false);
    std::map<std::string, std::weak_ptr<Texture>> _textures;
    std::map<std::string, std::shared_ptr<Texture>> _preloaded;

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Load> _waiting;
    std::vector<Load> _finished;
    std::jthread _loader;
};

} // namespace Engine
