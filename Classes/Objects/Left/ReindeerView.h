#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The whole play hut. While its doorbell is held, the reindeer shows what would help to let it out.
class ReindeerView final : public StandardView<ReindeerView> {
public:
    static constexpr auto LAYER_NAME = "ReindeerView.csb";

    void loadLayer() override;

private:
    void setup() override;
    void showWish(bool ringing);
};
