#pragma once

#include "Classes/Common/Singleton.h"

/// Knows which overlays are open, and shuts input off while an animation plays.
class GameManager final : public Singleton<GameManager> {
public:
    /// The global and the local order of an input block.
    static constexpr int BLOCK_ORDER = 1000;

    /// True while the memo pad slides in; taps bound with `BaseLayer::setWidgetEvent` do nothing meanwhile. Read and
    /// set through `isMemoPadSliding` and `setMemoPadSliding`.
    static inline bool isTouch = false;

    ~GameManager() override { isTouch = false; }

    void setItemViewLayerFlg(bool open) { _itemViewOpen = open; }
    bool isItemViewLayer() const { return _itemViewOpen; }
    void setMenuLayerFlg(bool open) { _menuOpen = open; }
    bool isMenuLayer() const { return _menuOpen; }
    void setTutorialFlg(bool open) { _tutorialOpen = open; }
    bool isTutorialLayer() const { return _tutorialOpen; }
    void setHintViewFlg(bool open) { _hintViewOpen = open; }
    bool isHintViewLayer() const { return _hintViewOpen; } // Kept for callers: nothing calls it here.

    // The game reaches the input blocks through the verbs of "Classes/Common/InputBlocks.h", which say what each
    // one does: `beginSharedInputBlock`, `blockInputAtMost`, `endSharedInputBlock`, `blockInputAtLeast`, `blockBars`.

    /// Puts the shared block up. Calls do not nest: the first end takes it down, whoever began it.
    void beginIgnoringInteractionEvents();
    void beginIgnoringInteractionEvents(float seconds);
    void endIgnoringInteractionEvents();
    /// Puts up a standalone block, which no other call ends, for that long.
    void createTouchBlockLayer(float seconds);

    /// With false, the game scene's back button and header stop taking taps. Does nothing in other scenes.
    void setGameSceneTouchEnabled(bool enabled);
    void showTutorialLayer();
    void showParticle() { }   // Kept for callers: does nothing here.
    void hiddenParticle() { } // Kept for callers: does nothing here.

private:
    bool _itemViewOpen = false;
    bool _menuOpen = false;
    bool _tutorialOpen = false;
    bool _hintViewOpen = false;
    Ptr<Node> _sharedBlock;
};
