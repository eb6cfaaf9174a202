#pragma once

#include "Classes/Common/Singleton.h"

/// The one way to the memo pad.
class MemoManager final : public Singleton<MemoManager> {
public:
    /// Slides in the current scene's pad, which is made on first use. Does nothing while memos are off.
    void show() const;
    void close() { } // Kept for callers: does nothing here.

    bool isEnabled = false;
};
