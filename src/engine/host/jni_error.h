#pragma once
// Java exceptions turned into HostCallError, with the exception's own text.
#include <jni.h>

#include <string>

namespace engine {

// Clears the pending Java exception, if there is one, and throws HostCallError
// whose what() is its toString(). An InvocationTargetException is unwrapped so
// the text is what the host method itself threw.
void throwIfJavaException(JNIEnv* env);

// Clears the pending Java exception and returns its text ("" if none).
std::string takeJavaException(JNIEnv* env);

}  // namespace engine
