#pragma once
// Texts between the game (UTF-8) and Java (UTF-16). JNI's own "UTF" calls use
// modified UTF-8, which writes characters outside the BMP differently, so the
// conversion is done here. Malformed input becomes U+FFFD.
#include <jni.h>

#include <string>
#include <string_view>

namespace engine {

// A new local reference; throws HostCallError when Java is out of memory.
jstring toJavaString(JNIEnv* env, std::string_view utf8);

// Null reads as "".
std::string fromJavaString(JNIEnv* env, jstring text);

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace engine
