#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace Engine {

/// The base of everything that a `Ptr` can hold. Main thread only.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

private:
    template <class>
    friend class Ptr;

    void addReference() { ++_references; }
    void dropReference();

    int _references = 0;
};

/// An intrusive smart pointer: the count lives in the object, so a plain pointer can always become an owner.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) { }
    Ptr(T* object)
        : _object(object)
    {
        if (_object)
            _object->addReference();
    }
    template <std::derived_from<T> U>
    Ptr(const Ptr<U>& other)
        : Ptr(other.get())
    {
    }
    Ptr(const Ptr& other)
        : Ptr(other._object)
    {
    }
    Ptr(Ptr&& other) noexcept
        : _object(std::exchange(other._object, nullptr))
    {
    }
    Ptr& operator=(Ptr other) noexcept
    {
        std::swap(_object, other._object);
        return *this;
    }
    ~Ptr()
    {
        if (_object)
            _object->dropReference();
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object; }
    friend bool operator==(const Ptr& a, const T* b) { return a._object == b; }

private:
    T* _object = nullptr;
};

template <class T, class... Arguments>
Ptr<T> make(Arguments&&... arguments)
{
    return new T(std::forward<Arguments>(arguments)...);
}

} // namespace Engine
