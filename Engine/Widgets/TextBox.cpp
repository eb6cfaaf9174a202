/*
 * Takes typed text and shows it in a label that is clipped to the box. beginEditing() makes the
 * box the current field of the Director's text input, through which the private overrides are then
 * called. They change _text or _composition, and refresh() rebuilds the label from both.
 */
#include "Engine/Widgets/TextBox.h"

#include "Engine/Core/Director.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Text/Utf8.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float PADDING = 8;
constexpr auto CARET = "|";

} // namespace

TextBox::TextBox(Size size, const std::string& backgroundFile)
    : _label(make<Text>())
{
    setFixedSize(size);
    loadTexture(backgroundFile);
    setTouchEnabled(true);
    onTap([this] { beginEditing(); });
    _label->setStyle({.fontName = "", .alignment = Alignment::Left, .wrapWidth = size.width - 2 * PADDING});
    addChild(_label);
    _label->setAnchorPoint({0, 0});
}

void TextBox::setFontSize(float size)
{
    _label->setFontSize(size);
    refresh();
}

void TextBox::setText(std::string text)
{
    // The limit counts characters, not bytes, so the cut falls where the first surplus character
    // starts. With a limit of 2, "äbc" is cut at byte 3, before the c.
    const auto characters = Utf8::split(text);
    if (characters.size() > _maxLength)
        text.resize(characters[_maxLength].data() - text.data());
    _text = std::move(text);
    refresh();
}

void TextBox::beginEditing()
{
    if (isEditing())
        return;
    // Has to come before refresh(), which adds the caret only if the box is the current field.
    Director::get().textInput().begin(*this, getWorldBox());
    refresh();
    if (_delegate)
        _delegate->editBoxEditingDidBegin(this);
}

bool TextBox::isEditing() const
{
    return Director::get().textInput().field() == this;
}

void TextBox::insertText(const std::string& text)
{
    _composition.clear();
    changeText(_text + text);
}

void TextBox::setComposition(const std::string& text)
{
    _composition = text;
    refresh();
}

void TextBox::deleteBackward()
{
    // While composing, the key belongs to the input method.
    if (_composition.empty() && !_text.empty())
        changeText(_text.substr(0, _text.size() - Utf8::split(_text).back().size()));
}

void TextBox::didEndEditing()
{
    // Text still being composed is kept. The delegate hears of the end, but gets no
    // editBoxTextChanged() for this addition.
    setText(_text + std::exchange(_composition, {}));
    if (_delegate) {
        _delegate->editBoxEditingDidEnd(this);
        _delegate->editBoxReturn(this);
    }
}

void TextBox::changeText(std::string text)
{
    setText(std::move(text));
    if (_delegate)
        _delegate->editBoxTextChanged(this, _text);
}

void TextBox::refresh()
{
    _label->setString(isEditing() ? _text + _composition + CARET : _text);
    // A long text moves up, so that its end stays in view.
    const float hanging = getContentSize().height - PADDING - _label->getContentSize().height;
    // In a box 100 high, a label of 60 sits at y = 32, its top 8 below the edge. One of 120 would
    // get -28, so it stays at 8 and runs out over the top.
    _label->setPosition({PADDING, std::max(PADDING, hanging)});
}

void TextBox::drawContent(DrawList& list, const DrawState& state) const
{
    const auto shape = [&] { list.addRect(state.transform, getContentRect(), Colors::WHITE); };
    list.clip(shape, false, [&] { ImageView::drawContent(list, state); });
}

void TextBox::onExit()
{
    if (isEditing())
        Director::get().textInput().finish();
}

} // namespace Engine
