#pragma once

#include "Classes/Scenes/Scene.h"

/// Passes every touch to a scene's hooks, without taking it from the widgets underneath.
class Interface final : public Creatable<Interface, Engine::Layer> {
public:
    bool init() override;
    void setScene(Zelk::Scene* scene) { _scene = scene; }

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled(const Touch& /*touch*/) { } // Kept for callers: does nothing here.

private:
    Zelk::Scene* _scene = nullptr;
};
