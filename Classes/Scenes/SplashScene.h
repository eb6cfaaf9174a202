#pragma once

#include "Classes/Scenes/Scene.h"

/// The studio's picture, which fades in and hands over to the title by itself.
class SplashScene final : public Creatable<SplashScene, Zelk::Scene> {
public:
    bool init() override;
};
