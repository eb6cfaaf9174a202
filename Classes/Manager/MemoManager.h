#pragma once

#include "Classes/Common/BaseLayer.h"
#include "Classes/Common/Singleton.h"

/// The one way to the memo pad.
class MemoManager final : public Singleton<MemoManager> {
public:
    void show() { }
    void close() { }

    bool isEnabled = false;
};
