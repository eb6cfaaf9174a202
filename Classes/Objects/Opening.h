#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The picture behind the opening story: the wanderer on the way to the cabin. The story comes up over it.
class Opening final : public StandardView<Opening> {
public:
    static constexpr auto LAYER_NAME = "Opening.csb";
    /// The story's row in the sentence table, and how its pages are parted.
    static constexpr auto STORY = "1";
    static constexpr auto PAGE_BREAK = "*";
    static constexpr float STORY_DELAY = 3;

    void loadLayer() override { }
    using ObjectLayer::close;
    // Kept for callers: nothing calls it here.
    void close() { leaveAfter(1.5f); }

private:
    void setup() override;
};
