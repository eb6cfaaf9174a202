/*
 * Keeps the virtual machine for the process, and converts texts between the engine's UTF-8 and
 * Java's UTF-16. The environment is asked of the stored machine at each call, because it belongs
 * to one thread; before setMachine has run it is null. Both conversions go through code points,
 * splitting those beyond the first plane into two surrogates or joining them again.
 */
#include "Hosts/Java/Jni.h"

#include "Engine/Text/Utf8.h"

#include <vector>

namespace Jni {
namespace {

JavaVM* javaMachine = nullptr;

constexpr char32_t FIRST_BEYOND_PLANE = 0x10000;
constexpr char16_t HIGH_SURROGATE = 0xD800, LOW_SURROGATE = 0xDC00, SURROGATE_END = 0xE000;
constexpr char32_t REPLACEMENT = 0xFFFD;

void appendUtf8(std::string& text, char32_t code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        // The first byte takes the upper bits and the second the lower six: U+00E9 becomes 0xC3
        // 0xA9.
        text += static_cast<char>(0xC0 | code >> 6);
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < FIRST_BEYOND_PLANE) {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | code >> 18);
        text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

void setMachine(JavaVM* machine)
{
    javaMachine = machine;
}

JNIEnv* environment()
{
    void* env = nullptr;
    // GetEnv fails on a thread that is not attached, and nothing here attaches it.
    if (!javaMachine || javaMachine->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK)
        return nullptr;
    return static_cast<JNIEnv*>(env);
}

jstring toJava(JNIEnv* env, std::string_view text)
{
    std::u16string units;
    for (const auto character : Engine::Utf8::split(text)) {
        const char32_t code = Engine::Utf8::decode(character);
        if (code < FIRST_BEYOND_PLANE) {
            units += static_cast<char16_t>(code);
        } else {
            // Each half carries ten bits: U+1F600 less 0x10000 is 0xF600, which gives 0xD83D and
            // 0xDE00.
            units += static_cast<char16_t>(HIGH_SURROGATE + ((code - FIRST_BEYOND_PLANE) >> 10));
            units += static_cast<char16_t>(LOW_SURROGATE + ((code - FIRST_BEYOND_PLANE) & 0x3FF));
        }
    }
    // The length is passed along, so the units need no terminator.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJava(JNIEnv* env, jstring text)
{
    if (!text)
        return {};
    const jsize length = env->GetStringLength(text);
    std::vector<char16_t> units(length);
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    std::string result;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        const bool isHigh = unit >= HIGH_SURROGATE && unit < LOW_SURROGATE;
        // A high half counts only with a low half right behind it; as the last unit it stands
        // alone.
        const bool pairs =
            isHigh && i + 1 < units.size() && units[i + 1] >= LOW_SURROGATE && units[i + 1] < SURROGATE_END;
        if (pairs) {
            // The increment also steps over the low half, which would otherwise be read again as a
            // lone one.
            appendUtf8(result, FIRST_BEYOND_PLANE + ((unit - HIGH_SURROGATE) << 10) + (units[++i] - LOW_SURROGATE));
        } else {
            // A lone half is no character and has no valid UTF-8 form, so U+FFFD takes its place.
            const bool isSurrogate = unit >= HIGH_SURROGATE && unit < SURROGATE_END;
            appendUtf8(result, isSurrogate ? REPLACEMENT : unit);
        }
    }
    return result;
}

bool clearException(JNIEnv* env)
{
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

} // namespace Jni
