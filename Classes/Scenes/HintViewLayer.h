#pragma once

#include "Classes/Common/BaseLayer.h"

class Hint;

/// The panel that shows a hint. Each opening counts as a hint used.
class HintViewLayer final : public BaseLayer {
public:
    /// Above the menu and the dialogs, below the memo pad.
    static constexpr int Z_ORDER = 120;
    static constexpr auto EN_LAST_HINT_MESSAGE =
        "House mark on the door device.\n\nPush the upper left menu, and push the same mark!";

    static Ptr<HintViewLayer> create(const Hint* hint);
    HintViewLayer();
    ~HintViewLayer() override;
    using BaseLayer::init;
    bool init(const Hint* hint);

    void close();

private:
    void showText(const Hint& hint);

    Node* _panel = nullptr;
    Text* _number = nullptr;
};
