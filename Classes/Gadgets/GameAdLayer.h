#pragma once

#include "Classes/Common/BaseLayer.h"

#include <array>

/// A panel that offers four of the studio's other games, each button opening its page. It stays until its opener
/// takes it away.
class GameAdLayer final : public Creatable<GameAdLayer, BaseLayer> {
public:
    static constexpr std::array STORE_LINKS{
        "https://games.lumbervale.example/snowman-stackers", "https://games.lumbervale.example/reindeer-run",
        "https://games.lumbervale.example/gingerbread-express", "https://games.lumbervale.example/sleigh-bell"};

    bool init() override;
    void localize() { } // Kept for callers: does nothing here.
};
