#pragma once

#include "Classes/Scenes/Scene.h"

class GameScene final : public Creatable<GameScene, Zelk::Scene> { };
