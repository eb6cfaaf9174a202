#pragma once

#include "Classes/Scenes/Scene.h"

class SplashScene final : public Creatable<SplashScene, Zelk::Scene> { };
