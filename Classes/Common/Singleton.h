#pragma once

#include "Classes/Common/Creatable.h"

/// A manager: created on first use, and kept for as long as the engine runs.
template <class Self, class Base = Node>
class Singleton : public Creatable<Self, Base> {
public:
    static Self* getInstance()
    {
        if (!_instance) {
            _instance = Self::create();
            Director::get().atShutdown([] { _instance = nullptr; });
        }
        return _instance.get();
    }

private:
    static inline Ptr<Self> _instance;
};
