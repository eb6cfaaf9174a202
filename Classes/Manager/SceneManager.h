#pragma once

#include "Classes/Common/Singleton.h"
#include "Classes/Scenes/Scene.h"
#include "Engine/Scene/Scene.h"

namespace Engine {
struct PhysicsContact;
} // namespace Engine

/// The one place where scenes are made and changed.
class SceneManager final : public Singleton<SceneManager> {
public:
    enum class SceneType { Title, Game, Clear, Credit, Splash };

    static constexpr float FADE_SECONDS = 2;

    /// Builds a scene without showing it. Its layer is the current one from here on, but not yet during its own `init`.
    /// Null, with nothing changed, when the type is unknown or its layer cannot be made.
    Ptr<Engine::Scene> scene(SceneType type);
    void sceneWithFade(SceneType type, float seconds = FADE_SECONDS) { fadeTo(type, seconds, Colors::WHITE); }
    void sceneWithFade(SceneType type, Color color) { fadeTo(type, FADE_SECONDS, color); }
    /// Closes a circle over the present scene, changes scene behind it a second later, and opens it again.
    void sceneWithClipping(SceneType type, float seconds);

    SceneType getSceneType() const { return _type; }
    /// The physics of the scene built last: its gravity, and how fast its time runs (0 stands it still).
    void setGravity(Point gravity, float speed);
    /// Every scene's physics contacts come here: each goes on to the mini-game host whose bodies met, and is accepted.
    bool onContactBegin(Engine::PhysicsContact& contact);
    void onContactPostSolve(Engine::PhysicsContact& contact);
    /// The layer of the scene built last: overlays, input blocks and scene-wide delays go here. Null before launch.
    Zelk::Scene* getCurrentLayer() const { return _layer.get(); }

private:
    void fadeTo(SceneType type, float seconds, Color color);

    Ptr<Engine::Scene> _scene;
    SceneType _type = SceneType::Title;
    Ptr<Zelk::Scene> _layer;
};

inline Zelk::Scene* currentSceneLayer()
{
    return SceneManager::getInstance()->getCurrentLayer();
}

/// Runs the callback after a delay, unless the current scene has ended by then.
inline void afterOnScene(float seconds, Callback callback)
{
    if (auto* layer = currentSceneLayer())
        layer->after(seconds, std::move(callback));
}
