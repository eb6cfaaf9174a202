#pragma once

#include "Classes/Common/BaseLayer.h"

/// The evening's record: play time, touches and hints, revealed one per tap behind a drum roll. Closing it starts
/// the counts afresh.
class ResultLayer final : public Creatable<ResultLayer, BaseLayer> {
public:
    static constexpr auto LAYER_NAME = "ResultLayer.csb";

    bool init() override;

    /// Starts the drum roll. Only the first call counts.
    void show();
    /// Stops the next roll on its true value.
    void result();
    void showParticle(Point point);
    /// Zeroes the counts and fades the panel out.
    void close();
    void localize() { } // Kept for callers: does nothing here.

    bool isShown() const { return _shown; }
    /// Whether a tap reveals the next value.
    bool isTouchActive() const { return _takingTaps; }
    bool isClosed() const { return _closed; }

    bool onTouchBegan(const Touch& /*touch*/) override { return _takingTaps; }
    void onTouchEnded(const Touch& /*touch*/) override;

private:
    void askToSkip();
    void roll(Text* value, std::function<std::string()> randomText);

    Node* _root = nullptr;
    std::array<Text*, 3> _values{};
    Widget* _ok = nullptr;
    Widget* _skip = nullptr;
    int _step = 0;
    bool _shown = false;
    bool _takingTaps = false;
    bool _closed = false;
};
