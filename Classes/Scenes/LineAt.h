#pragma once

#include "Classes/Common/BaseLayer.h"

/// The studio's one invitation to follow it in chat, offered once on the title.
class LineAt final : public Creatable<LineAt, BaseLayer> {
public:
    static constexpr auto NAME = "LineAt.csb";

    bool init() override;
    /// Springs open, or shrinks away and leaves.
    void runAnimation(bool show);
    /// Adds it to the current scene, above the title.
    void show();

private:
    Node* _frame = nullptr;
    Widget* _close = nullptr;
    Widget* _image = nullptr;
};
