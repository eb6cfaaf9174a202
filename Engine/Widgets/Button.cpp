/*
 * Lays a title over a picture, centred in the button's box, and darkens the picture's tint while a
 * press is on it.
 */
#include "Engine/Widgets/Button.h"

namespace Engine {

Button::Button()
    : _title(make<Text>())
{
    setTouchEnabled(true);
    addChild(_title, 1);
}

void Button::setTitleText(const std::string& text)
{
    _title->setString(text);
    // Once the button has a size, a later and longer title no longer changes it.
    if (getContentSize() == Size{})
        setContentSize(_title->getContentSize());
    _title->setPosition(getContentSize().center());
    _title->setRoom(getContentSize());
}

void Button::drawContent(DrawList& list, const DrawState& state) const
{
    constexpr Color PRESSED{210, 200, 200, 255};
    ImageView::drawContent(list, {state.transform, isHighlighted() ? state.tint * PRESSED : state.tint, state.raised});
}

} // namespace Engine
