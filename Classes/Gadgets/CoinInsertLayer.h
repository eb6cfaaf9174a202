#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The coin slot of a toy arcade cabinet, which zooms in from where it stood.
class CoinInsertLayer final : public Creatable<CoinInsertLayer, ObjectLayer> {
public:
    static constexpr auto LAYER_NAME = "CoinInsertLayer.csb";
    static constexpr Point ZOOMS_FROM{200, 450};

    bool init() override
    {
        if (!initWithLayout(LAYER_NAME))
            return false;
        loadLayer();
        open(ZOOMS_FROM);
        return true;
    }
    void loadLayer() override { }
    void runAnimation(ItemType /*item*/) { } // Kept for callers: does nothing here.
    /// Leaves a second from now.
    void close() { leaveAfter(1); } // Kept for callers: nothing calls it here.
    using ObjectLayer::close;
};
