#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The toy cannon, fired with a lit match: first at the party ball, and in the second round with a gingerbread man in
/// it.
class Cannon final : public StandardView<Cannon> {
public:
    static constexpr auto LAYER_NAME = "Cannon.csb";

    /// The parts that this view and the wider one have in common.
    static void showState(const Page& page);
    void loadLayer() override { showState(*this); }
    /// The spark of the burning fuse.
    void showParticle();

private:
    void setup() override;
    void lightFuse();
    void blast();
};
