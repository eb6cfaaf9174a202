#pragma once

#include "Classes/Common/BaseLayer.h"

/// A short scene at the television: it draws near, and after four seconds the room comes back. Input waits meanwhile.
class TvAction final : public Creatable<TvAction, BaseLayer> {
public:
    static constexpr auto LAYER_NAME = "TvAction.csb";

    bool init() override;
    void close();
    void update(float /*seconds*/) override { } // Kept for callers: does nothing here.
    void loadLayer() { }                        // Kept for callers: does nothing here.

private:
    Node* _root = nullptr;
};
