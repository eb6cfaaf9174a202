#pragma once

#include "Classes/Common/EngineTypes.h"

/// Two-phase creation: a new `T` after one of its initialisers has succeeded, or null.
///
///     static Ptr<Hint> createWithId(const std::string& id) { return createWith<Hint>(&Hint::initWithId, id); }
template <class T, class Owner, class... Parameters, class... Arguments>
Ptr<T> createWith(bool (Owner::*initialiser)(Parameters...), Arguments&&... arguments)
{
    auto object = make<T>();
    return ((*object).*initialiser)(std::forward<Arguments>(arguments)...) ? object : nullptr;
}

/// Derives `Self` from `Base` and gives it a `create()` that runs `init()`.
template <class Self, class Base>
class Creatable : public Base {
public:
    static Ptr<Self> create() { return createWith<Self>(&Node::init); }
};
