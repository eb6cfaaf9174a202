#pragma once

#include "Classes/Common/BaseLayer.h"

#include <array>

/// One page of the opening story, typed out a character at a time. Each line is a sentence; a "$…$" mark sets the
/// size or the colour of the characters after it, as in "$colorRed$", "$size:32$" or "$both:32Green$".
class PageLayer final : public BaseLayer {
public:
    /// The marks, as whole-text patterns.
    struct Pattern {
        static constexpr auto SIZE = ".*size.*";
        static constexpr auto COLOR = ".*color.*";
        static constexpr auto BOTH = ".*both.*";
        static constexpr std::array<const char*, 5> COLORS{".*Red.*", ".*Blue.*", ".*Yellow.*", ".*Green.*",
                                                           ".*White.*"};
    };
    using Sentences = std::vector<std::vector<Ptr<Text>>>;

    static Ptr<PageLayer> createWithText(const std::string& text, const std::string& fileName);
    bool initWithText(const std::string& text, const std::string& fileName);
    void createSprite(const std::string& /*fileName*/) { } // Kept for callers: does nothing here.

    /// Shows the next character of the sentence, or ends a sentence that is all shown.
    void runAnimation();
    /// Shows the rest of the sentence at once.
    void runAnimationAll();
    bool isFinishAnimete() const { return _finished; }
    bool isRunningAnimete() const { return _running; }
    Sentences getLabel() const { return _sentences; }
    /// Forgets the labels, which stay where they are.
    void release() { _sentences.clear(); }
    /// Back to the first character, all hidden.
    void reset();

private:
    void initArray(const std::string& text);
    static std::vector<std::string> splitString(const std::string& text);
    /// Reads the mark that begins at `index`, and moves `index` on.
    void customText(const std::vector<std::string>& characters, size_t& index);
    Color customColor(const std::string& body, size_t& index) const;
    static bool match(const std::string& text, const std::string& pattern);
    Ptr<Text> makeLabel(const std::string& character, float x) const;
    /// The holder of the current sentence's line; null for a page whose lines and sentences do not pair up.
    Node* currentLine() const;
    void finish();

    const std::string _fontFile = "OsakaMono.ttf";
    const std::array<Color, 5> _colors{Color{255, 0, 0, 255}, Color{0, 0, 255, 255}, Color{255, 255, 0, 255},
                                       Color{0, 255, 0, 255}, Color{255, 255, 255, 255}};
    size_t _sentence = 0;
    size_t _character = 0;
    int _fontSize = 24;
    Color _color = Colors::WHITE;
    bool _finished = false;
    bool _running = true;
    Sentences _sentences;
};
