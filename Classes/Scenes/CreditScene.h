#pragma once

#include "Classes/Scenes/Scene.h"

class CreditScene final : public Creatable<CreditScene, Zelk::Scene> { };
