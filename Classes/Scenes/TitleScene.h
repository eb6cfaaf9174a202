#pragma once

#include "Classes/Scenes/Scene.h"

class TitleScene final : public Creatable<TitleScene, Zelk::Scene> { };
