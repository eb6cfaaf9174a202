#pragma once

#include "Classes/Objects/ObjectLayer.h"

#include <array>

/// The shop's password prompt: seven letter blocks laid over the shop or the phone. Once their letters spell the
/// answer and have stood for a moment, it lets the second game in and goes.
class StoreInput final : public StandardView<StoreInput> {
public:
    static constexpr auto LAYER_NAME = "StoreInput.csb";
    static constexpr int BUTTOM_NUM = 7;
    using Letters = std::array<std::string, BUTTOM_NUM>;
    /// The letters that each block can show, in their order.
    static inline const std::array<std::array<std::string, 5>, BUTTOM_NUM> PATTERN{{{"S", "M", "I", "X", "B"},
                                                                                    {"c", "t", "r", "y", "i"},
                                                                                    {"r", "a", "u", "s", "q"},
                                                                                    {"e", "b", "a", "d", "s"},
                                                                                    {"e", "t", "u", "i", "v"},
                                                                                    {"n", "e", "p", "n", "k"},
                                                                                    {"!", "y", "z", "m", "t"}}};
    static inline const Letters DEFAULT_PASSWORDS{"S", "c", "r", "e", "e", "n", "!"};
    static inline Letters currentPassword = DEFAULT_PASSWORDS;
    static inline const Letters CORRECT_PASSWORDS{"S", "t", "u", "d", "e", "n", "t"};
    static constexpr auto START_INSTALL_JP = "インストールを開始します";
    static constexpr auto START_INSTALL_EN = "Start installation.";
    static constexpr auto DEFALUT_MESSAGE_JP = "このアプリを入手するには\n\nパスワードが必要です";
    static constexpr auto DEFALUT_MESSAGE_EN = "You need the password\n\nto get this app.";
    static constexpr auto ERROR_MESSAGE_JP = "パスワードが違います";
    static constexpr auto ERROR_MESSAGE_EN = "Incorrect.";

    void loadLayer() override { }
    void update(float seconds) override;
    /// Lets the views of the game scene catch up, and goes.
    void close();

    /// The success: the game is let in, and the prompt says so before it goes.
    void showInstallMessage();
    void showErrorMessage(); // Kept for callers: nothing calls it here.
    Text* getAlartLabel() const;
    void setAlartMessage(const std::string& text) { getAlartLabel()->setString(text); }

    /// Says on the label that the answer was wrong, and then asks again. The shop says it so too.
    static void flashError(Text& label, const char* prompt);

    /// The letter blocks, first to last.
    const std::array<Button*, BUTTOM_NUM>& getButtons() const { return _buttons; }

private:
    void setup() override;
    void setupButton(Button* button);
    /// What a tap does to the block's letter: nothing.
    void setNextString(Button& /*button*/, int /*index*/) { } // Kept for callers: does nothing here.

    std::array<Button*, BUTTOM_NUM> _buttons{};
};
