#pragma once

// The ways to keep the player's taps off while something plays. Docs/Architecture.md, under "Input", says which one
// to use when.

#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/SceneManager.h"

#include <algorithm>

/// Puts up a block of its own, which lasts its full time whatever else begins or ends meanwhile.
inline void blockInputAtLeast(float seconds)
{
    GameManager::getInstance()->createTouchBlockLayer(seconds);
}

/// Puts up the shared block, or keeps the one that is up, and takes it down after the seconds. Every end takes the
/// shared block down, whoever began it, so an earlier end cuts it short: of overlapping ones, the first to end wins.
inline void blockInputAtMost(float seconds)
{
    GameManager::getInstance()->beginIgnoringInteractionEvents(seconds);
}

/// The shared block with no time of its own, for a step that ends in a callback. Begins do not nest: one end, also the
/// timed end of `blockInputAtMost`, takes it down.
inline void beginSharedInputBlock()
{
    GameManager::getInstance()->beginIgnoringInteractionEvents();
}

inline void endSharedInputBlock()
{
    GameManager::getInstance()->endIgnoringInteractionEvents();
}

/// Whether a block of either kind lies over the current scene layer now.
inline bool isInputBlocked()
{
    const auto* layer = currentSceneLayer();
    return layer && std::ranges::any_of(layer->getChildren(), [](const auto& child) {
               return child->getGlobalZOrder() == GameManager::BLOCK_ORDER;
           });
}

/// While true, the game scene's header and its back button take no taps, and the open view's own widgets still do:
/// the player can neither leave a lock whose answer stands nor use an item on it.
inline void blockBars(bool blocked)
{
    GameManager::getInstance()->setGameSceneTouchEnabled(!blocked);
}

/// While the memo pad slides in, taps bound with `BaseLayer::setWidgetEvent` do nothing, so that a swipe lifted over
/// a button does not work it.
inline bool isMemoPadSliding()
{
    return GameManager::isTouch;
}

inline void setMemoPadSliding(bool sliding)
{
    GameManager::isTouch = sliding;
}
