#pragma once
// The JNI plumbing every host call needs: an env for this thread, a frame that
// frees the call's local references, and global references that free themselves.
#include <jni.h>

namespace engine {

// The calling thread's JNIEnv; a thread the JVM does not know is attached for
// the scope's lifetime and detached again. Throws HostCallError.
class AttachedEnv {
 public:
  explicit AttachedEnv(JavaVM* vm);
  ~AttachedEnv();
  AttachedEnv(const AttachedEnv&) = delete;
  AttachedEnv& operator=(const AttachedEnv&) = delete;

  JNIEnv* get() const { return env_; }

 private:
  JavaVM* vm_;
  JNIEnv* env_ = nullptr;
  bool attached_ = false;
};

// Every local reference made inside the scope is freed when it ends, also when
// a HostCallError leaves it. Throws HostCallError.
class LocalFrame {
 public:
  LocalFrame(JNIEnv* env, jint capacity);
  ~LocalFrame();
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

 private:
  JNIEnv* env_;
};

// A global reference owned by one C++ object; empty holds null.
class GlobalRef {
 public:
  GlobalRef() = default;
  GlobalRef(JavaVM* vm, JNIEnv* env, jobject local);
  ~GlobalRef();
  GlobalRef(GlobalRef&& other) noexcept;
  GlobalRef& operator=(GlobalRef&& other) noexcept;

  jobject get() const { return ref_; }
  jclass asClass() const { return static_cast<jclass>(ref_); }
  explicit operator bool() const { return ref_ != nullptr; }

 private:
  void reset() noexcept;

  JavaVM* vm_ = nullptr;
  jobject ref_ = nullptr;
};

}  // namespace engine
