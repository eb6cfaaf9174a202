#pragma once

#include <jni.h>
#include <string>

/// What the Java host shares: the virtual machine that loaded the library, and texts across the border.
namespace Jni {

/// Set once, when the library is loaded.
void setMachine(JavaVM* machine);
/// The environment of the calling thread; null on a thread that the machine does not know.
JNIEnv* environment();

/// Java keeps its texts in UTF-16, and its "UTF" functions use a variant of UTF-8 that differs for characters
/// beyond the first plane, so texts cross the border as UTF-16.
jstring toJava(JNIEnv* env, std::string_view text);
std::string fromJava(JNIEnv* env, jstring text);

/// Clears an exception that the last call left, so that the next one is allowed. Whether there was one.
bool clearException(JNIEnv* env);

} // namespace Jni
