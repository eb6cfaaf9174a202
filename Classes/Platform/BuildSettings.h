#pragma once

#include <array>

/// All that a publisher fills in: the activity's class, the links, the share texts and the ad network's id.
/// The addresses are stand-ins under a reserved domain, which the desktop host logs and does not open.
namespace BuildSettings {

/// As a JNI class path.
inline constexpr auto ACTIVITY_CLASS = "example/lumbervale/GameActivity";

/// 24 lowercase hexadecimal digits.
inline constexpr auto MOVIE_APP_ID = "0123456789abcdef01234567";

inline constexpr auto SHARE_TEXT_JA = "クリスマスイブの山小屋から脱出しよう！ #Lumbervale";
inline constexpr auto SHARE_TEXT_EN = "Can you find your way out of the cabin on Christmas Eve? #Lumbervale";

struct RankedGame {
    const char* title;
    const char* url;
};

struct Url {
    /// The game's store page, as the clear scene and as the menu open it.
    static constexpr auto VESKO = "https://store.example/lumbervale/review";
    static constexpr auto PLOV = "https://store.example/lumbervale";
    /// The studio's pages: in the store, on the social network and on the chat service.
    static constexpr auto ABOUT_AS = "https://store.example/studio/lumbervale";
    static constexpr auto TWITTER = "https://social.example/lumbervale";
    static constexpr auto CHAT = "https://chat.example/lumbervale";

    /// The ranking in the smartphone's store, from the top.
    static constexpr std::array<RankedGame, 13> RANKED_GAMES{{
        {"Acorn Attic", "https://store.example/acorn-attic"},
        {"The Teapot Lighthouse", "https://store.example/teapot-lighthouse"},
        {"Moonlit Bakery", "https://store.example/moonlit-bakery"},
        {"Pumpkin Post Office", "https://store.example/pumpkin-post-office"},
        {"Seashell Sleeper Train", "https://store.example/seashell-sleeper-train"},
        {"The Clockwork Orchard", "https://store.example/clockwork-orchard"},
        {"Paper Lantern Inn", "https://store.example/paper-lantern-inn"},
        {"Rainy Day Classroom", "https://store.example/rainy-day-classroom"},
        {"Otter's Boathouse", "https://store.example/otters-boathouse"},
        {"Mushroom Library", "https://store.example/mushroom-library"},
        {"Snow Globe Station", "https://store.example/snow-globe-station"},
        {"Blossom Bathhouse", "https://store.example/blossom-bathhouse"},
        {"The Stargazer's Shed", "https://store.example/stargazers-shed"},
    }};
};

} // namespace BuildSettings
