#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The picture behind the opening story.
class Opening final : public StandardView<Opening> {
public:
    static constexpr auto LAYER_NAME = "Opening.csb";
};
