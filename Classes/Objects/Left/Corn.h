#pragma once

#include "Classes/Objects/ObjectLayer.h"

#include <array>

/// The play hut's panel, held by two screws.
class Corn final : public StandardView<Corn> {
public:
    static constexpr auto LAYER_NAME = "Corn.csb";
    /// Whether each screw is still in place. Not saved.
    static inline std::array currentScrewFlgs{true, true};
};
