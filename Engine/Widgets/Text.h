#pragma once

#include "Engine/Text/TextStyle.h"
#include "Engine/Widgets/Widget.h"

#include <optional>

namespace Engine {

class Texture;

/// Lines of text, drawn in the node's colour. Its content size is that of the text.
class Text : public Widget {
public:
    Text() = default;
    /// The empty font name is the default font.
    Text(std::string text, std::string fontName, float fontSize);

    void setString(std::string text);
    const std::string& getString() const { return _text; }
    void setStyle(TextStyle style);
    const TextStyle& getStyle() const { return _style; }
    void setFontName(std::string fontName);
    void setFontSize(float size);
    /// Wraps the text to the area's width and hangs it from its top. The area becomes the content size.
    void setTextAreaSize(Size area);
    /// The size of the lines themselves.
    Size getTextSize() const { return _textSize; }

    /// The space that a layout keeps free for this text; nothing for one made in code.
    void setRoom(Size room) { _room = room; }
    std::optional<Size> getRoom() const { return _room; }

protected:
    void draw(DrawList& list, const Transform& transform, Color tint) const override;

private:
    void typeset();

    std::string _text;
    TextStyle _style;
    std::optional<Size> _area;
    std::optional<Size> _room;
    Size _textSize;
    std::shared_ptr<Texture> _texture;
};

} // namespace Engine
