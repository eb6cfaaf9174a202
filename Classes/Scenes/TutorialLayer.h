#pragma once

#include "Classes/Common/BaseLayer.h"

/// How to play, in six pages after the opening story. Opening it marks the opening as seen; leaving it lets the memo
/// pad and the bars in.
class TutorialLayer final : public Creatable<TutorialLayer, BaseLayer> {
public:
    // The pictures of the pages elsewhere than in Japanese; the Japanese ones are in the layout.
    static constexpr auto EN_SINGLE_TOUCH_ICON = "tutorial_1-1.png";
    static constexpr auto EN_DOUBLE_TOUCH_ICON = "tutorial_3-1.png";
    static constexpr auto EN_LONG_TOUCH_ICON = "tutorial_2-1.png";
    static constexpr auto EN_MUSIC_ICON = "tutorial_5-1.png";
    static constexpr auto EN_MEMO_ICON = "tutorial_6-1.png";
    static constexpr auto EN_HINT_ICON = "tutorial_4-1.png";

    TutorialLayer();
    ~TutorialLayer() override;
    bool init() override;
    void localize();
    /// Nothing beneath the tutorial hears a touch.
    bool onTouchBegan(const Touch& /*touch*/) override { return true; }
    void showFrameLayer(); // Kept for callers: nothing calls it here.

private:
    void turnPage();
    void fadeAway();
    void leave();

    Node* _root = nullptr;
    std::vector<ImageView*> _pages;
    size_t _index = 0;
    Widget* _touch = nullptr;
    Widget* _skip = nullptr;
};
