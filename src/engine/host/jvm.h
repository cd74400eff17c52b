#pragma once
// The process's own JVM, for the desktop and the tests (on Android the system
// starts it). JNI cannot start a second JVM in a process, nor a new one after
// destroying the first, so it is started once and never destroyed.
#include <jni.h>

#include <string>
#include <vector>

namespace engine {

// Starts the JVM with `options` ("-Xrs", "-Xcheck:jni", "-Djava.class.path=...")
// on the first call, attaching the calling thread; later calls return the same
// JVM and ignore their options. Throws std::runtime_error when it cannot start.
JavaVM* startJvm(const std::vector<std::string>& options);

}  // namespace engine
