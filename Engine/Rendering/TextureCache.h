#pragma once

#include "Engine/Rendering/Texture.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <thread>

namespace Engine {

class Files;

/// One texture per picture file, for as long as a node or the renderer holds it.
class TextureCache {
public:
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

private:
    struct Load {
        std::shared_ptr<Texture> texture;
        Completion completion;
    };

    std::shared_ptr<Texture> open(const std::string& file);
    void runLoader(std::stop_token stop);

    const Files& _files;
    std::map<std::string, std::weak_ptr<Texture>> _textures;
    std::map<std::string, std::shared_ptr<Texture>> _preloaded;

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Load> _waiting;
    std::vector<Load> _finished;
    std::jthread _loader;
};

} // namespace Engine
