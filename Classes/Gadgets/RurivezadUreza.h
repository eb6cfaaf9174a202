#pragma once

#include "Classes/Gadgets/StoreInput.h"
#include "Classes/Objects/ObjectLayer.h"

#include <array>

/// The phone's app shop: today's two games, each with its button, and a ranking of thirteen others whose rows
/// lead to their pages after a question. The second game asks for the password until it is installed.
class RurivezadUreza final : public StandardView<RurivezadUreza> {
public:
    static constexpr auto LAYER_NAME = "RurivezadUreza.csb";
    static constexpr auto GET = "GET";
    static constexpr auto OPEN = "OPEN";
    static constexpr std::array GAME_NAMES_EN{"Ravava Dizedera", "Zorurud avi Varodoz"};
    static constexpr std::array APP_NAMES_EN{
        "Snowman Stackers", "Frosty Pine Puzzle",  "Reindeer Run",        "Bunny Burrow Escape", "Gingerbread Express",
        "Confetti Cannon",  "Ladder Truck Rescue", "The Locked Suitcase", "Lantern Lights",      "Cookie Oven Dash",
        "Party Ball Pop",   "Sleigh Bell Sprint",  "Cabin in the Snow"};
    /// The ranked games' pages, one per row.
    static constexpr std::array<const char*, APP_NAMES_EN.size()> STORE_LINKS{
        "https://games.lumbervale.example/snowman-stackers",    "https://games.lumbervale.example/frosty-pine",
        "https://games.lumbervale.example/reindeer-run",        "https://games.lumbervale.example/bunny-burrow",
        "https://games.lumbervale.example/gingerbread-express", "https://games.lumbervale.example/confetti-cannon",
        "https://games.lumbervale.example/ladder-truck",        "https://games.lumbervale.example/locked-suitcase",
        "https://games.lumbervale.example/lantern-lights",      "https://games.lumbervale.example/cookie-oven",
        "https://games.lumbervale.example/party-ball",          "https://games.lumbervale.example/sleigh-bell",
        "https://games.lumbervale.example/cabin-in-the-snow"};
    static constexpr auto GO_STORE_JP = "ストアに移動します。\n\nよろしいですか？";
    static constexpr auto GO_STORE_EN = "Move to a store.\n\nOK?";
    // The password's texts, which the shop says as its prompt does.
    static constexpr auto START_INSTALL_JP = StoreInput::START_INSTALL_JP;
    static constexpr auto START_INSTALL_EN = StoreInput::START_INSTALL_EN;
    static constexpr auto DEFALUT_MESSAGE_JP = StoreInput::DEFALUT_MESSAGE_JP;
    static constexpr auto DEFALUT_MESSAGE_EN = StoreInput::DEFALUT_MESSAGE_EN;
    static constexpr auto ERROR_MESSAGE_JP = StoreInput::ERROR_MESSAGE_JP;
    static constexpr auto ERROR_MESSAGE_EN = StoreInput::ERROR_MESSAGE_EN;

    void loadLayer() override { }
    /// Leaves the shop.
    void close();

    void showAlart();
    void showAlart(const std::string& url);
    void closeAlart(Widget* dialog);
    Text* getAlartLabel() const;
    void setAlartMessage(const std::string& text) { getAlartLabel()->setString(text); }
    void showInstallMessage(); // Kept for callers: nothing calls it here.
    void showErrorMessage();   // Kept for callers: nothing calls it here.

private:
    void setup() override;
    void setupTodaysApp();
    void setupRankingApp();
    /// What a row of today's games does when tapped.
    void openTodaysApp(int row);
};
