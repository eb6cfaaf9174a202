#pragma once

#include <string>
#include <variant>
#include <vector>

/// The Java activity as the game sees it: static methods, found by name and JNI signature.
/// The Java host forwards to a real one; the other hosts bring a stand-in.
class Activity {
public:
    using Argument = std::variant<std::string, int, float>;

    /// A host makes one activity, and it is the current one for as long as it lives.
    Activity() { _current = this; }
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    virtual ~Activity() { _current = nullptr; }

    static Activity& current() { return *_current; }

    /// The method's boolean result. False for one that has none, and for a missing method, which is no error.
    virtual bool call(const std::string& method, const std::string& signature,
                      const std::vector<Argument>& arguments) = 0;

private:
    static inline Activity* _current = nullptr;
};
