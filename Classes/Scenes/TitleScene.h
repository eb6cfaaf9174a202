#pragma once

#include "Classes/Manager/SceneManager.h"

/// The first screen. The picture comes out of the dark, and a tap anywhere leads into the cabin.
class TitleScene final : public Creatable<TitleScene, Zelk::Scene> {
public:
    bool init() override;
    void update(float /*seconds*/) override { } // Kept for callers: does nothing here.

    /// Turns the screen white, and goes on to that scene.
    void sceneTransition(SceneManager::SceneType type);
    /// Unlike the room's taps, these also count while the memo pad slides in.
    static void setWidgetEvent(Widget* picture, Callback callback) { picture->onTap(std::move(callback)); }

    void fadeLabels(float delay);                       // Kept for callers: nothing calls it here.
    void showImage(const std::string& file, bool fade); // Kept for callers: nothing calls it here.
    void showFrameLayer();
    void showReviewLayer() { } // Kept for callers: does nothing here.

private:
    void runFadeSequence();
    void showTitleName();
    /// "Tap to start" comes once a tap will be taken: the title takes it, and nothing lies over the title.
    void showPromptOnceFree();
    void showSnow() { } // Kept for callers: does nothing here.

    Node* _root = nullptr;
    Widget* _name = nullptr;
    Widget* _titleChange = nullptr;
    Widget* _fade = nullptr;
    Widget* _challenge = nullptr;
    Widget* _obj = nullptr;
};
