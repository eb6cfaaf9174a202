/*
 * Turns a game call into a static Java call: it finds the class and the method, converts the
 * arguments to JNI values and picks the call by the signature's result. The references made on the
 * way are gathered in one object that drops them as the call returns. A Java exception is cleared
 * first, so a failure reaches the game as a plain false.
 */
#include "Hosts/Java/JavaActivity.h"

#include "Engine/Core/Log.h"
#include "Hosts/Java/Jni.h"

namespace {

/// The local references that a call makes, dropped as it ends: a game that calls every frame would fill the table.
class LocalReferences {
public:
    explicit LocalReferences(JNIEnv* env)
        : _env(env)
    {
    }
    // A copy would delete the same references a second time.
    LocalReferences(const LocalReferences&) = delete;
    LocalReferences& operator=(const LocalReferences&) = delete;
    ~LocalReferences()
    {
        for (const jobject reference : _references)
            _env->DeleteLocalRef(reference);
    }

    template <class T>
    T keep(T reference)
    {
        // Null, from a failed lookup or conversion, is handed back but not stored.
        if (reference)
            _references.push_back(reference);
        return reference;
    }

private:
    JNIEnv* _env;
    std::vector<jobject> _references;
};

jvalue toValue(JNIEnv* env, LocalReferences& references, const Activity::Argument& argument)
{
    // JNI does not convert between the union's members, so the type of the argument has to agree
    // with the signature: an int for I, a float for F.
    jvalue value{};
    if (const auto* text = std::get_if<std::string>(&argument))
        value.l = references.keep(Jni::toJava(env, *text));
    else if (const auto* number = std::get_if<int>(&argument))
        value.i = *number;
    else
        value.f = std::get<float>(argument);
    return value;
}

} // namespace

bool JavaActivity::call(const std::string& method, const std::string& signature, const std::vector<Argument>& arguments)
{
    JNIEnv* env = Jni::environment();
    if (!env)
        return false;
    LocalReferences references(env);
    const jclass activity = references.keep(env->FindClass(_className.c_str()));
    // Without a class there is no lookup, since FindClass has left an exception pending.
    const jmethodID id = activity ? env->GetStaticMethodID(activity, method.c_str(), signature.c_str()) : nullptr;
    if (!id) {
        // Java reports the miss as an exception; the game takes it for a method that does nothing.
        Jni::clearException(env);
        return false;
    }

    std::vector<jvalue> values;
    values.reserve(arguments.size());
    for (const auto& argument : arguments)
        values.push_back(toValue(env, references, argument));
    bool answer = false;
    // The end of the signature names the result: "(I)Z" yields Java's boolean, while "(I)V" leaves
    // the answer false.
    if (signature.ends_with(")Z"))
        answer = env->CallStaticBooleanMethodA(activity, id, values.data()) == JNI_TRUE;
    else if (signature.ends_with(")V"))
        env->CallStaticVoidMethodA(activity, id, values.data());
    else
        Engine::logError("activity: %s%s has a result that the game cannot take", method.c_str(), signature.c_str());
    if (Jni::clearException(env)) {
        Engine::logError("activity: %s threw", method.c_str());
        return false;
    }
    return answer;
}
