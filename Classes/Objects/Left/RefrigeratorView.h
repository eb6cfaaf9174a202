#pragma once

#include "Classes/Objects/Cupboard.h"
#include "Classes/Objects/Locks/Locks.h"

/// Inside the refrigerator: the ice box, the rabbit, and the bottom drawer that holds the driver.
class RefrigeratorView final : public StandardView<RefrigeratorView, Cupboard> {
public:
    static constexpr auto LAYER_NAME = "RefrigeratorView.csb";

    void loadLayer() override;

private:
    Rules rules() const override;
    void setup() override;
};
