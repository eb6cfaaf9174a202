#pragma once

#include "Classes/Common/PageLayer.h"

/// The band at the foot of the opening in which the story is typed, page by page. A tap anywhere finishes the
/// sentence, goes on to the next, or turns the page; after the last page it fades into the tutorial.
class SentenceLayer final : public BaseLayer {
public:
    static constexpr float INTERVAL = 0.1f;
    /// The blinking mark that asks for a tap.
    static constexpr auto NEXT_MARK = "next";

    /// `fileName` holds a picture's name for each page, split as the text is.
    static Ptr<SentenceLayer> createWithText(const std::string& text, const std::string& fileName,
                                             const std::string& separator);
    bool initWithText(const std::string& text, const std::string& fileName, const std::string& separator);
    void setText(const std::string& text, const std::string& fileName, const std::string& separator);

    void update(float seconds) override;
    /// Counts wherever it lies, and lets the touch go on to what is behind.
    bool onTouchBegan(const Touch& touch) override;
    void showKeywordLayer() { } // Kept for callers: does nothing here.
    void close();
    void readAgain(); // Kept for callers: nothing calls it here.

private:
    Ptr<Button> createButton(Point position, const std::string& title, Callback callback);
    void runSlideAnimation();
    void blinkNextMark();
    void typeOn(float firstDelay);
    void runEnding();
    PageLayer& currentPage() const { return *_pages.at(_page); }
    bool isLastPage() const { return _page + 1 == _pages.size(); }

    const float _fadeTime = 0.2f;
    const int _titleSize = 28;
    const Size _windowSize = windowSize();
    Ptr<Button> _closeButton;
    Ptr<Button> _againButton;
    Ptr<Button> _nextMark;
    Ptr<Engine::Layer> _container;
    size_t _page = 0;
    std::vector<Ptr<PageLayer>> _pages;
};
