/*
 * Declares the keyhole view, whose tap uses up the key.
 */
#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The suitcase's keyhole.
class SuitcaseKey final : public StandardView<SuitcaseKey> {
public:
    static constexpr auto LAYER_NAME = "SuitcaseKey.csb";

    void loadLayer() override { }
    using ObjectLayer::close;
    // Without the `using` above, this overload would hide the inherited `close`.
    void close() { leaveAfter(1); }

private:
    void setup() override;
    void turnKey();
};
