#pragma once

#include "Classes/Platform/Activity.h"

/// The real activity: each call looks its static method up on the activity's class, by name and signature.
class JavaActivity final : public Activity {
public:
    /// A JNI class path.
    explicit JavaActivity(std::string className)
        : _className(std::move(className))
    {
    }

    /// Only on a thread that the virtual machine knows, as every thread is that the activity calls the game on.
    /// A missing class or method, or one that throws, is cleared, and leaves nothing pending for Java.
    bool call(const std::string& method, const std::string& signature, const std::vector<Argument>& arguments) override;

private:
    std::string _className;
};
