/*
 * Typesets a string into one texture and draws that as a picture. The setters here store their
 * value and go through typeset(), which renews the texture and the sizes at once, so a caller can
 * read the new size straight after.
 */
#include "Engine/Widgets/Text.h"

#include "Engine/Core/Director.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Text/Fonts.h"

namespace Engine {

Text::Text(std::string text, std::string fontName, float fontSize)
    : _text(std::move(text))
{
    setStyle({std::move(fontName), fontSize});
}

void Text::setString(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    typeset();
}

void Text::setStyle(TextStyle style)
{
    // Replaces the whole style, the wrap width from setTextAreaSize() included, while that area
    // stays the content size.
    _style = std::move(style);
    typeset();
}

void Text::setFontName(std::string fontName)
{
    _style.fontName = std::move(fontName);
    typeset();
}

void Text::setFontSize(float size)
{
    _style.fontSize = size;
    typeset();
}

void Text::setTextAreaSize(Size area)
{
    _area = area;
    _style.wrapWidth = area.width;
    typeset();
}

void Text::typeset()
{
    auto block = Director::get().fonts().typeset(_text, _style);
    _textSize = block.size;
    _texture = std::move(block.texture);
    setContentSize(_area.value_or(_textSize));
}

void Text::draw(DrawList& list, const Transform& transform, Color tint) const
{
    if (!_texture)
        return;
    const Size size = getContentSize();
    // The lines hang from the top, with y pointing up: 30 points of text in a box of 100 start at
    // y = 70.
    const Point corner{(size.width - _textSize.width) * shareOf(_style.alignment), size.height - _textSize.height};
    // On whole points the strokes stay crisp.
    Transform snapped = transform;
    snapped.origin = {std::round(transform(corner).x), std::round(transform(corner).y)};
    list.addPicture(snapped, {0, 0, _textSize.width, _textSize.height}, _texture, tint);
}

} // namespace Engine
