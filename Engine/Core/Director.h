#pragma once

#include "Engine/Core/Host.h"
#include "Engine/Core/Ptr.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Audio;
class DrawList;
class Files;
class Fonts;
class KeyValueStore;
class Scene;
class Scheduler;
class TextInput;
class TextureCache;
class TouchDispatcher;
enum class TouchPhase;

/// The running engine: its services, its scenes and its frame. A host makes one and drives it.
class Director {
public:
    /// Holds the host's writable folder until it ends, and throws `FolderInUse` if another process holds it.
    explicit Director(Host& host);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    static Director& get();

    Host& host() const { return _host; }
    Files& files() const;
    KeyValueStore& settings() const;
    Audio& audio() const;
    TextureCache& textures() const;
    Fonts& fonts() const;
    Scheduler& scheduler() const;
    TouchDispatcher& touches() const;
    TextInput& textInput() const;

    /// The area that the game draws in. Hosts show all of it, letterboxed.
    void setDesignSize(Size size) { _designSize = size; }
    Size designSize() const { return _designSize; }
    void setFrameInterval(float seconds) { _frameInterval = seconds; }
    float frameInterval() const { return _frameInterval; }

    void replaceScene(Ptr<Scene> scene);
    /// Fades the present scene to `color` and the new one in from it. Both run meanwhile; neither takes touches.
    void fadeToScene(Ptr<Scene> scene, float seconds, Color color);
    bool isFading() const { return _fade.has_value(); }
    /// The scene that was asked for last.
    Scene* scene() const { return _scene.get(); }

    /// While stopped, no time passes, nothing is drawn and no touch is taken.
    void stopAnimation();
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }
    /// While paused, frames are drawn but no time passes.
    void pause() { _paused = true; }
    void resume() { _paused = false; }

    void tick(float seconds);
    void touch(TouchPhase phase, int finger, Point location);
    void draw(DrawList& list) const;

    /// Keeps an object until the present frame or touch is over, so that a node may remove itself in its own callback.
    void retire(Ptr<RefCounted> object) { _retired.push_back(std::move(object)); }
    /// Runs when the director ends, after its scenes have gone, the last added first.
    void atShutdown(std::function<void()> step) { _shutdownSteps.push_back(std::move(step)); }

private:
    struct Services;
    struct Fade {
        Ptr<Scene> outgoing;
        Color color;
        float duration = 0;
        double elapsed = 0;

        bool showsOutgoing() const { return elapsed < duration / 2; }
    };

    void dismiss(const Ptr<Scene>& scene);
    void endFade();
    void releaseRetired();

    Host& _host;
    std::unique_ptr<Services> _services;
    Size _designSize;
    float _frameInterval = 1.0f / 60;
    Ptr<Scene> _scene;
    std::optional<Fade> _fade;
    bool _animating = true;
    bool _paused = false;
    std::vector<Ptr<RefCounted>> _retired;
    std::vector<std::function<void()>> _shutdownSteps;
};

inline Language deviceLanguage()
{
    return Director::get().host().language();
}

inline Size windowSize()
{
    return Director::get().designSize();
}

/// A uniform 32-bit number from the host's source.
inline std::uint32_t randomNumber()
{
    return Director::get().host().random();
}

} // namespace Engine
