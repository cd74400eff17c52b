/*
 * Scope objects that pair each JNI acquisition with its release: attach with detach, push with
 * pop, new global reference with delete. Constructors throw before the object exists, so a failed
 * attach or push is never undone by a destructor. GlobalRef borrows an AttachedEnv to free itself,
 * as it may die on any thread.
 */
#include "engine/host/jni_env.h"

#include <string>
#include <utility>

#include "engine/host/host.h"
#include "engine/host/jni_error.h"

namespace engine {

AttachedEnv::AttachedEnv(JavaVM* vm) : vm_(vm) {
  jint status = vm_->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6);
  if (status == JNI_EDETACHED) {
    // The two jni.h files differ in this one parameter's type.
#ifdef __ANDROID__
    status = vm_->AttachCurrentThread(&env_, nullptr);
#else
    status = vm_->AttachCurrentThread(reinterpret_cast<void**>(&env_), nullptr);
#endif
    // Stays false when GetEnv already succeeded, so a scope nested in another leaves the outer
    // attachment alone.
    attached_ = status == JNI_OK;
  }
  if (status != JNI_OK) {
    throw HostCallError("cannot get a JNI env for this thread (JNI status " +
                        std::to_string(status) + ")");
  }
}

AttachedEnv::~AttachedEnv() {
  if (attached_) vm_->DetachCurrentThread();
}

LocalFrame::LocalFrame(JNIEnv* env, jint capacity) : env_(env) {
  if (env_->PushLocalFrame(capacity) != JNI_OK) {
    // A failed push normally leaves an OutOfMemoryError pending, whose text is preferred; the next
    // throw covers a failure without one.
    throwIfJavaException(env_);
    throw HostCallError("cannot reserve " + std::to_string(capacity) + " JNI local references");
  }
}

LocalFrame::~LocalFrame() {
  env_->PopLocalFrame(nullptr);
}

GlobalRef::GlobalRef(JavaVM* vm, JNIEnv* env, jobject local)
    : vm_(vm), ref_(local ? env->NewGlobalRef(local) : nullptr) {}

GlobalRef::~GlobalRef() {
  reset();
}

// The source is left null, so only one of the two deletes the reference.
GlobalRef::GlobalRef(GlobalRef&& other) noexcept
    : vm_(other.vm_), ref_(std::exchange(other.ref_, nullptr)) {}

GlobalRef& GlobalRef::operator=(GlobalRef&& other) noexcept {
  if (this != &other) {
    reset();
    vm_ = other.vm_;
    ref_ = std::exchange(other.ref_, nullptr);
  }
  return *this;
}

void GlobalRef::reset() noexcept {
  if (!ref_) return;
  try {
    AttachedEnv env(vm_);
    env.get()->DeleteGlobalRef(ref_);
  } catch (const HostCallError&) {
    // A thread that cannot attach any more means the JVM is going away with its references.
  }
  ref_ = nullptr;
}

}  // namespace engine
