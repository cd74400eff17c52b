/*
 * Hands out one process-wide JVM pointer, which startJvm keeps in a static behind a mutex.
 * createJvm fills it by adopting a JVM found in the process or by creating one. A throw leaves the
 * static null, so a later call tries again with its own options.
 */
#include "engine/host/jvm.h"

#include <mutex>
#include <stdexcept>

namespace engine {

namespace {

std::string statusText(jint status) {
  switch (status) {
    case JNI_ENOMEM:
      return "not enough memory";
    case JNI_EVERSION:
      return "JNI version not supported";
    case JNI_EEXIST:
      return "a JVM already exists";
    case JNI_EINVAL:
      return "an option is not valid";
    default:
      return "JNI status " + std::to_string(status);
  }
}

JavaVM* createJvm(const std::vector<std::string>& options) {
  JavaVM* vm = nullptr;
  jsize existing = 0;
  if (JNI_GetCreatedJavaVMs(&vm, 1, &existing) == JNI_OK && existing > 0) return vm;

  // JavaVMOption wants writable strings.
  std::vector<std::string> texts = options;
  std::vector<JavaVMOption> jvmOptions;
  // Each entry points into texts, which must stay alive and unchanged until JNI_CreateJavaVM
  // returns.
  for (std::string& text : texts) jvmOptions.push_back({text.data(), nullptr});
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_6;
  args.nOptions = static_cast<jint>(jvmOptions.size());
  args.options = jvmOptions.data();
  // With JNI_FALSE an unknown option fails the start instead of being dropped silently.
  args.ignoreUnrecognized = JNI_FALSE;
  JNIEnv* env = nullptr;
  jint status = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
  if (status != JNI_OK) {
    std::string line = "cannot start the JVM (" + statusText(status) + "); options:";
    for (const std::string& option : options) line += " " + option;
    throw std::runtime_error(line);
  }
  return vm;
}

}  // namespace

JavaVM* startJvm(const std::vector<std::string>& options) {
  static std::mutex mutex;
  static JavaVM* vm = nullptr;
  std::lock_guard lock(mutex);
  if (!vm) vm = createJvm(options);
  return vm;
}

}  // namespace engine
