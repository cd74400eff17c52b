/*
 * Turns a pending Java exception into text and then into a HostCallError. takeJavaException clears
 * the exception first, because JNI allows hardly any calls while one is pending, then reads the
 * text inside a local frame of its own. A failure while reading is cleared too and gives a fixed
 * sentence, so no path leaves a Java exception pending.
 */
#include "engine/host/jni_error.h"

#include "engine/host/host.h"
#include "engine/host/jni_text.h"

namespace engine {

namespace {

// Local references only; the caller's frame frees them.
jthrowable unwrapInvocation(JNIEnv* env, jthrowable thrown) {
  jclass invocation = env->FindClass("java/lang/reflect/InvocationTargetException");
  if (!invocation) return thrown;
  jmethodID getCause = env->GetMethodID(invocation, "getCause", "()Ljava/lang/Throwable;");
  // Wrappers can be nested, so this repeats until the throwable is no longer one. When the cause
  // is null or cannot be read, the last wrapper itself is described.
  while (getCause && env->IsInstanceOf(thrown, invocation)) {
    auto cause = static_cast<jthrowable>(env->CallObjectMethod(thrown, getCause));
    if (!cause || env->ExceptionCheck()) break;
    thrown = cause;
  }
  return thrown;
}

std::string describe(JNIEnv* env, jthrowable thrown) {
  jthrowable shown = unwrapInvocation(env, thrown);
  // Clears whatever the unwrapping left pending, such as a failed class or method lookup, before
  // more JNI calls are made.
  env->ExceptionClear();
  jclass throwable = env->FindClass("java/lang/Throwable");
  jmethodID toString =
      throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
  jobject text = toString ? env->CallObjectMethod(shown, toString) : nullptr;
  if (env->ExceptionCheck() || !text) {
    env->ExceptionClear();
    return "a Java exception whose text could not be read";
  }
  return fromJavaString(env, static_cast<jstring>(text));
}

}  // namespace

std::string takeJavaException(JNIEnv* env) {
  jthrowable thrown = env->ExceptionOccurred();
  if (!thrown) return {};
  env->ExceptionClear();
  // describe() makes a few local references: a frame of its own keeps them
  // from piling up in the caller's.
  if (env->PushLocalFrame(8) != JNI_OK) {
    env->ExceptionClear();
    env->DeleteLocalRef(thrown);
    return "a Java exception (no memory left to read its text)";
  }
  std::string text = describe(env, thrown);
  // The text is already a C++ string here, so the references behind it can go. The throwable was
  // made outside this frame and is deleted separately.
  env->PopLocalFrame(nullptr);
  env->DeleteLocalRef(thrown);
  return text;
}

void throwIfJavaException(JNIEnv* env) {
  if (env->ExceptionCheck()) throw HostCallError(takeJavaException(env));
}

}  // namespace engine
