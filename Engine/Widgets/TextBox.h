#pragma once

#include "Engine/Input/TextInput.h"
#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/Text.h"

namespace Engine {

/// A field of several lines that the player types into through the system's input method.
class TextBox : public ImageView, private TextInput::Field {
public:
    class Delegate {
    public:
        virtual void editBoxEditingDidBegin(TextBox* /*box*/) { }
        virtual void editBoxEditingDidEnd(TextBox* /*box*/) { }
        virtual void editBoxTextChanged(TextBox* /*box*/, const std::string& /*text*/) { }
        virtual void editBoxReturn(TextBox* /*box*/) { }

    protected:
        ~Delegate() = default;
    };

    TextBox(Size size, const std::string& backgroundFile);

    /// The delegate must outlive the box's time in the scene.
    void setDelegate(Delegate* delegate) { _delegate = delegate; }
    /// In characters.
    void setMaxLength(std::size_t length) { _maxLength = length; }
    void setFontSize(float size);
    void setFontColor(Color color) { _label->setColor(color); }
    void setText(std::string text);
    const std::string& getText() const { return _text; }

    /// What a tap on the box does. The next tap anywhere ends the editing.
    void beginEditing();

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;
    void onExit() override;

private:
    void insertText(const std::string& text) override;
    void setComposition(const std::string& text) override;
    void deleteBackward() override;
    void didEndEditing() override;

    bool isEditing() const;
    void changeText(std::string text);
    void refresh();

    Ptr<Text> _label;
    Delegate* _delegate = nullptr;
    std::size_t _maxLength = std::string::npos;
    std::string _text;
    std::string _composition;
};

} // namespace Engine
