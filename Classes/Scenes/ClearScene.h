#pragma once

#include "Classes/Scenes/Scene.h"

class ClearScene final : public Creatable<ClearScene, Zelk::Scene> { };
