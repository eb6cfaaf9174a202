#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The smallest possible view, to copy from. Nothing opens it.
class SampleLayer final : public StandardView<SampleLayer> {
public:
    static constexpr auto LAYER_NAME = "SampleLayer.csb";

    void loadLayer() override { }
    void close() { leaveAfter(1); }
};
