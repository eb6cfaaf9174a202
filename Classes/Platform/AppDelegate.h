#pragma once

#include "Engine/Core/Host.h"

/// The application object. A host makes it after its director and its activity.
class AppDelegate final : public Engine::Application {
public:
    static constexpr auto TITLE = "Lumbervale";
    static constexpr Engine::Size DESIGN_SIZE{640, 1136};

    Engine::SurfaceAttributes surfaceAttributes() const override { return {8, 8, 8, 8, 24, 8}; }
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};
