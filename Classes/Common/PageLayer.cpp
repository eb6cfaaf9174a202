/*
 * Turns the text of one page into hidden single-character labels and then reveals them sentence by
 * sentence. Building reserves a slot for each sentence, then walks the lines: marks change the
 * size and colour kept in the page, and other characters become labels, stored both under a holder
 * for the line and in the sentence list. Typing is driven from outside: runAnimation moves two
 * indices, sentence and character, and the running and finished flags tell the caller when to
 * pause or to turn the page.
 */
#include "Classes/Common/PageLayer.h"

#include "Classes/Common/Common.h"
#include "Classes/Common/InputBlocks.h"
#include "Engine/Text/Utf8.h"

#include <regex>

using namespace Actions;

namespace {

constexpr auto KOREAN_FONT = "NanumBarunGothic.ttf";
constexpr float LINE_Y = 100, LINE_X = 320;
constexpr float TYPED_FADE_SECONDS = 0.4f;
constexpr float REWIND_SECONDS = 0.1f;

// Counts UTF-8 bytes, so "A" has one and "。" has three; half-width katakana also have three and
// count as full-width.
bool isOneByte(const std::string& character)
{
    return character.size() == 1;
}

/// A half-width character moves the pen half as far as a full-width one.
double advanceOf(const std::string& character)
{
    return isOneByte(character) ? 0.5 : 1.0;
}

// Each of these ends a sentence by itself, so "。」" ends two, and the second holds "」" alone.
// Reserving and filling the sentences both use this test, which keeps the two in step.
bool endsSentence(const std::string& character)
{
    return character == "。" || character == "」" || character == ".";
}

} // namespace

Ptr<PageLayer> PageLayer::createWithText(const std::string& text, const std::string& fileName)
{
    return createWith<PageLayer>(&PageLayer::initWithText, text, fileName);
}

std::vector<std::string> PageLayer::splitString(const std::string& text)
{
    // Whole characters, by their lead bytes, so that no character is cut in two.
    std::vector<std::string> characters;
    for (const auto character : Engine::Utf8::split(text))
        characters.emplace_back(character);
    return characters;
}

// The pattern must cover the whole text, hence the ".*" on both sides of each word.
bool PageLayer::match(const std::string& text, const std::string& pattern)
{
    return std::regex_match(text, std::regex(pattern, std::regex::ECMAScript));
}

void PageLayer::initArray(const std::string& text)
{
    for (const auto& character : splitString(text)) {
        if (endsSentence(character))
            _sentences.emplace_back();
    }
}

bool PageLayer::initWithText(const std::string& text, const std::string& fileName)
{
    if (!BaseLayer::init(Colors::CLEAR))
        return false;
    setSwallowTouches(false);
    createSprite(fileName);
    initArray(text);

    size_t sentence = 0;
    const auto lines = Zelk::Common::splitString(text, "\n");
    for (size_t line = 0; line < lines.size(); ++line) {
        const auto holder = BaseLayer::create();
        holder->setContentSize({0, 0});
        holder->setPositionY(LINE_Y);
        // currentLine looks a holder up by the number of the sentence, which works while each line
        // holds one sentence.
        holder->setTag(static_cast<int>(line));
        // A holder has no height, but its edge lies along the line; it must not keep a tap there from the window.
        holder->setSwallowTouches(false);
        addChild(holder);

        const auto characters = splitString(lines[line]);
        double width = 0;
        for (size_t j = 0; j < characters.size(); ++j) {
            const auto& read = characters[j];
            if (j > 0)
                width += _fontSize * advanceOf(characters[j - 1]);
            if (read == "$") {
                customText(characters, j);
                if (j > 0)
                    width -= _fontSize * 0.5 * advanceOf(characters[j - 1]);
            } else {
                auto label = makeLabel(read, static_cast<float>(width));
                holder->addChild(label);
                // Text after the last full stop still shows, as a sentence of its own.
                if (sentence >= _sentences.size())
                    _sentences.resize(sentence + 1);
                _sentences[sentence].push_back(std::move(label));
            }
            if (endsSentence(read))
                ++sentence;
            // The width runs to the start of the last character, not to its end: eleven full-width
            // ones at size 24 give 240.
            holder->setContentSize({static_cast<float>(width), 0});
        }
        holder->setPositionX(LINE_X);
    }
    return true;
}

// Size and colour are kept in the page, so a mark holds for the later lines too, until another one
// changes it.
void PageLayer::customText(const std::vector<std::string>& characters, size_t& index)
{
    std::string body;
    for (size_t k = index + 1; k < characters.size() && characters[k] != "$"; ++k)
        body += characters[k];
    // The number is the two characters after "size:" or "both:", so "size:32" gives 32. The length
    // check keeps substr from starting past the end, where it would throw.
    const auto sizeIn = [&body] { return body.size() > 5 ? Zelk::Common::stoi(body.substr(5, 2)) : 0; };

    if (match(body, Pattern::BOTH)) {
        _fontSize = sizeIn();
        _color = customColor(body, index);
        index += 1;
    } else if (match(body, Pattern::SIZE)) {
        _fontSize = sizeIn();
        index += 7;
    } else if (match(body, Pattern::COLOR)) {
        _color = customColor(body, index);
    }
    // A mark left open at the end of a line ends there.
    index = std::min(index, characters.size());
}

Color PageLayer::customColor(const std::string& body, size_t& index) const
{
    for (size_t k = 0; k < Pattern::COLORS.size(); ++k) {
        if (match(body, Pattern::COLORS[k])) {
            // The pattern is four characters longer than the colour's name. For "$colorRed$", 7 +
            // 2 moves on 9 places, from the opening "$" to the closing one.
            index += std::string_view(Pattern::COLORS[k]).size() + 2;
            return _colors[k];
        }
    }
    return Colors::WHITE;
}

Ptr<Text> PageLayer::makeLabel(const std::string& character, float x) const
{
    const auto font = deviceLanguage() == Language::Korean ? KOREAN_FONT : _fontFile;
    auto label = make<Text>(character, font, static_cast<float>(_fontSize));
    // This is a copy, so it has to be handed back with setStyle.
    auto style = label->getStyle();
    style.alignment = Engine::Alignment::Left;
    label->setStyle(style);
    label->setColor(_color);
    label->setAnchorPoint(isOneByte(character) ? Point{0.7f, 0} : Point{0.3f, 0});
    label->setOpacity(TRANSPARENT);
    label->setPosition({x, 0});
    return label;
}

Node* PageLayer::currentLine() const
{
    return findChildByTag(static_cast<int>(_sentence));
}

// The flags change at once but the indices only 0.1 seconds later; until then the finished flag
// keeps SentenceLayer from typing on.
void PageLayer::finish()
{
    _finished = true;
    _running = false;
    after(REWIND_SECONDS, [this] {
        _sentence = 0;
        _character = 0;
    });
}

// One call does one step. It shows a character or, when the sentence has none left, moves to the
// next sentence and clears the running flag, so that the caller stops and waits for a tap. The
// last character of the page finishes it in the same call.
void PageLayer::runAnimation()
{
    _running = true;
    _finished = false;
    // A page without a character, or one whose last full stop has nothing before it, has nothing left to type.
    if (_sentence >= _sentences.size())
        return finish();
    const auto& labels = _sentences[_sentence];
    if (_character >= labels.size() && _sentences.size() > 1) {
        if (_sentence + 1 == _sentences.size())
            return finish();
        ++_sentence;
        _character = 0;
        _running = false;
        return;
    }
    if (_character >= labels.size())
        return finish();

    labels[_character]->setOpacity(OPAQUE);
    if (auto* line = currentLine()) {
        const float step = line->getContentSize().width / static_cast<float>(labels.size()) / 2;
        line->setPositionX(line->getPosition().x - step);
    }
    if (_sentence + 1 == _sentences.size() && _character + 1 == labels.size()) {
        finish();
        return;
    }
    ++_character;
}

void PageLayer::runAnimationAll()
{
    _running = false;
    if (_sentence >= _sentences.size())
        return finish();
    if (auto* line = currentLine())
        line->setPositionX(
            static_cast<float>((windowSize().width - double{line->getContentSize().width}) * 0.5 - _fontSize * 0.5));
    const auto& labels = _sentences[_sentence];
    // Input stays shut until the sentence has faded in; a sentence without characters has nothing to wait for.
    if (!labels.empty())
        beginSharedInputBlock();
    for (const auto& label : labels)
        label->runAction(sequence(fadeIn(TYPED_FADE_SECONDS), call(endSharedInputBlock)));

    if (_sentence + 1 == _sentences.size()) {
        _finished = true;
        after(REWIND_SECONDS, [this] { _sentence = 0; });
    } else {
        ++_sentence;
        _character = 0;
    }
}

void PageLayer::reset()
{
    _sentence = 0;
    _character = 0;
    _finished = false;
    // Counts as running from the start, so a tap before the first step shows the whole sentence.
    _running = true;
    for (const auto& sentence : _sentences) {
        for (const auto& label : sentence)
            label->setOpacity(TRANSPARENT);
    }
}
