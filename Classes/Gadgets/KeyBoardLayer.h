#pragma once

#include "Classes/Common/BaseLayer.h"

/// An on-screen keypad for a six-digit code: ten digit keys, a back key and an OK key on a tray that slides up, and
/// a close button. Closing it with a wrong full code wipes that code a second later; the right one stays.
class KeyBoardLayer final : public Creatable<KeyBoardLayer, BaseLayer> {
public:
    static constexpr auto LAYER_NAME = "KeyBoardLayer.csb";
    static constexpr auto PASSCODE = "241224";
    static constexpr std::size_t MAX_LENGTH = 6;

    bool init() override;
    /// A closed keypad stays attached, hidden; it must not keep the touches from the screen then.
    bool onTouchBegan(const Touch& touch) override { return isVisible() && BaseLayer::onTouchBegan(touch); }
    void show();
    void close();

    const std::string& getInput() const { return _input; }
    bool isShown() const { return _shown; }

private:
    void setupButton(Widget* key);
    void press(const Widget& key);
    void showInput();

    Node* _root = nullptr;
    Node* _keys = nullptr;
    Text* _display = nullptr;
    std::string _input;
    std::size_t _maxLength = MAX_LENGTH;
    bool _shown = false;
};
