#pragma once

#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/Text.h"

namespace Engine {

/// A touchable picture with a title, which dims while it is pressed.
class Button : public ImageView {
public:
    Button();

    /// A button with no size of its own takes that of its title.
    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return _title->getString(); }
    /// For the title's font, size and colour.
    Text& title() const { return *_title; }

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    Ptr<Text> _title;
};

} // namespace Engine
