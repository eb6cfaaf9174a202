#pragma once

#include "Classes/Common/BaseLayer.h"
#include "Classes/Common/Localized.h"

/// The modal dialog for messages and confirmations. It shows itself on the current scene layer as it is made.
class FrameLayer final : public BaseLayer {
public:
    enum class FrameType { Message, Ok, YesNo };

    /// The icons.
    struct fileName {
        static constexpr auto ESCAPE = "iconmonstr-handshake-6-240.png";
        static constexpr auto HINT = "iconmonstr-light-bulb-18-240-2.png";
        static constexpr auto WARNING = "iconmonstr-warning-3-240.png";
        static constexpr auto CLEAR = "clear.png";
    };

    static constexpr auto EN_YES = "Yes";
    static constexpr auto EN_NO = "No";
    static constexpr auto EN_OK = "OK";
    static constexpr auto BORING = "Boring";

    FrameLayer();
    ~FrameLayer() override;

    static Ptr<FrameLayer> createWithText(FrameType type, const std::string& message, const std::string& imageFile);
    /// A dialog with the English message, which `setMessage` then replaces on a Japanese or Korean device.
    static Ptr<FrameLayer> showInDeviceLanguage(FrameType type, const Localized& message, const std::string& imageFile);
    bool initWithText(FrameType type, const std::string& message, const std::string& imageFile);

    /// A Japanese device shows no text, but the layout's picture of that message.
    void setMessage(const std::string& message);
    /// Yes runs the callback, then closes the dialog.
    void setTouchEvent(Callback callback);
    /// No runs the callback, and leaves the dialog open.
    void setTouchEventNo(Callback callback); // Kept for callers: nothing calls it here.

    /// Does nothing for a dialog that is shown already.
    void show();
    void close() { runAnimation(false); }
    /// Fades in, or fades out and leaves, with input blocked meanwhile.
    void runAnimation(bool show);

private:
    void createButtons();
    void setup();
    void hiddenButtons();
    void hiddenNoButton();
    void setText(const std::string& message);
    void showPicturesOf(const std::string& message);
    /// Unlike the base's binding, ignores the memo pad, and rests the button for a second after each tap.
    static void setWidgetEvent(Widget* button, Callback callback);

    Button* _yes = nullptr;
    Button* _no = nullptr;
    Widget* _close = nullptr;
    Ptr<Node> _frame;
    FrameType _type = FrameType::Message;
    Text* _text = nullptr;
};
