#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The rabbit in the refrigerator. It trades the recorder's mouthpiece for the carrot, and sends the empty-handed away.
class RefrigeratorRabbit final : public StandardView<RefrigeratorRabbit> {
public:
    static constexpr auto LAYER_NAME = "RefrigeratorRabbit.csb";

    void loadLayer() override;
    void close() { leaveAfter(1); }

private:
    void setup() override;
    void feed();
    void sulk();
};
