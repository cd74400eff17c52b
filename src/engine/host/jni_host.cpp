/*
 * Calls the activity by Java reflection and takes answers back through a registered native method.
 * The constructor sets up the reflection handles, binds the native and keeps the bridge's class
 * loader; callVoid then uses these to find the player class, its activity and the method matching
 * the boxed arguments. Answers come in on Java threads and are posted to the newest host in a list
 * shared by all hosts. Each JNI step that can throw is followed by a check, since a pending
 * exception would spoil the next call.
 */
#include "engine/host/jni_host.h"

#include <algorithm>
#include <mutex>

#include "engine/host/jni_error.h"
#include "engine/host/jni_reflection.h"
#include "engine/host/jni_text.h"

namespace engine {

namespace {

// The hosts that may receive an answer, newest last. The mutex also keeps a
// host alive while a Java thread posts to it.
std::mutex& answerMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<JniHost*>& answerTargets() {
  static std::vector<JniHost*> hosts;
  return hosts;
}

// GameBridge.sendMessage, on whichever Java thread the host answers from.
void JNICALL sendMessage(JNIEnv* env, jclass, jstring object, jstring method, jstring argument) {
  // No exception may leave towards Java: thrown on a host thread it would end
  // that thread (on Android, the app). A lost answer is the lesser harm.
  try {
    HostCallback callback{fromJavaString(env, object), fromJavaString(env, method),
                          fromJavaString(env, argument)};
    // Held during the post as well as the lookup, so the destructor cannot remove and destroy the
    // host in between. The texts are converted before locking to keep the wait short.
    std::lock_guard lock(answerMutex());
    // With no host alive the answer is dropped.
    if (!answerTargets().empty()) answerTargets().back()->post(std::move(callback));
  } catch (const std::exception&) {
    return;
  }
}

std::string withSeparator(std::string name, char from, char to) {
  std::replace(name.begin(), name.end(), from, to);
  return name;
}

}  // namespace

JniHost::JniHost(JavaVM* vm, std::string playerClass, std::string bridgeClass)
    : vm_(vm), playerClassName_(withSeparator(std::move(playerClass), '/', '.')) {
  AttachedEnv env(vm_);
  JNIEnv* jni = env.get();
  // Comes before the loader lookup below, which uses its getClassLoader id.
  reflection_ = std::make_unique<JniReflection>(vm_, jni);
  LocalFrame frame(jni, 8);
  // FindClass wants slashes, while Class.forName wants dots, so the two names are converted in
  // opposite directions.
  jclass bridge = jni->FindClass(withSeparator(std::move(bridgeClass), '.', '/').c_str());
  throwIfJavaException(jni);
  bridge_ = GlobalRef(vm_, jni, bridge);
  static const JNINativeMethod kNatives[] = {
      {const_cast<char*>("sendMessage"),
       const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
       reinterpret_cast<void*>(&sendMessage)},
  };
  jni->RegisterNatives(bridge, kNatives, 1);
  throwIfJavaException(jni);
  jobject loader = jni->CallObjectMethod(bridge, reflection_->getClassLoader);
  throwIfJavaException(jni);
  loader_ = GlobalRef(vm_, jni, loader);
  // Registering is the last step: a constructor that throws earlier leaves no pointer to a dead
  // host in the list.
  std::lock_guard lock(answerMutex());
  answerTargets().push_back(this);
}

JniHost::~JniHost() {
  // Runs before the base class's queue is destroyed, and waits for a post in progress to finish.
  std::lock_guard lock(answerMutex());
  std::erase(answerTargets(), this);
}

void JniHost::callVoid(const std::string& method, const std::vector<HostArg>& args) {
  AttachedEnv attached(vm_);
  JNIEnv* env = attached.get();
  const JniReflection& r = *reflection_;
  auto count = static_cast<jsize>(args.size());
  // Argument types are global references, so an argument adds at most one local, its boxed value;
  // the rest is room for the fixed lookups. Three arguments reserve 22.
  LocalFrame frame(env, 16 + 2 * count);

  jobject activity = currentActivity(env, playerClass(env));
  jobjectArray types = env->NewObjectArray(count, r.classClass.asClass(), nullptr);
  throwIfJavaException(env);
  jobjectArray values = env->NewObjectArray(count, r.objectClass.asClass(), nullptr);
  throwIfJavaException(env);
  for (jsize i = 0; i < count; ++i) {
    const HostArg& arg = args[static_cast<std::size_t>(i)];
    jobject type = nullptr;
    jobject value = nullptr;
    if (const int* number = std::get_if<int>(&arg)) {
      // The primitive type, not Integer: getMethod matches parameter types exactly, so arguments
      // {3, "x"} find a method (int, String) but not (Integer, String) or (long, String).
      type = r.intType.get();
      value = env->CallStaticObjectMethod(r.integerClass.asClass(), r.integerValueOf, *number);
    } else if (const float* real = std::get_if<float>(&arg)) {
      type = r.floatType.get();
      // A float passes through C varargs as a double.
      value = env->CallStaticObjectMethod(r.floatClass.asClass(), r.floatValueOf,
                                          static_cast<jdouble>(*real));
    } else {
      type = r.stringClass.get();
      value = toJavaString(env, std::get<std::string>(arg));
    }
    throwIfJavaException(env);
    env->SetObjectArrayElement(types, i, type);
    env->SetObjectArrayElement(values, i, value);
    throwIfJavaException(env);
  }

  jstring name = toJavaString(env, method);
  jobject found = env->CallObjectMethod(env->GetObjectClass(activity), r.getMethod, name, types);
  throwIfJavaException(env);
  // Invoke wraps what the method throws in an InvocationTargetException, which the check below
  // unwraps. The returned object is ignored.
  env->CallObjectMethod(found, r.invoke, activity, values);
  throwIfJavaException(env);
}

jclass JniHost::playerClass(JNIEnv* env) {
  if (!playerClass_) {
    jstring name = toJavaString(env, playerClassName_);
    // The kept loader is passed because FindClass on a natively attached thread may search only
    // the system loader and miss the application's classes.
    jobject cls = env->CallStaticObjectMethod(reflection_->classClass.asClass(),
                                              reflection_->forName, name, JNI_TRUE, loader_.get());
    throwIfJavaException(env);
    // Reached only after a successful lookup, so a failed one is tried again on the next call.
    playerClass_ = GlobalRef(vm_, env, cls);
  }
  return playerClass_.asClass();
}

jobject JniHost::currentActivity(JNIEnv* env, jclass player) {
  if (!activity_) {
    jstring name = toJavaString(env, "currentActivity");
    jobject field = env->CallObjectMethod(player, reflection_->getField, name);
    throwIfJavaException(env);
    // Field.get reads the static whatever type it is declared with.
    jobject activity = env->CallObjectMethod(field, reflection_->fieldGet, nullptr);
    throwIfJavaException(env);
    activity_ = GlobalRef(vm_, env, activity);
    // The empty reference stays in activity_, so the next call reads the field again.
    if (!activity_) throw HostCallError(playerClassName_ + ".currentActivity is null");
  }
  return activity_.get();
}

}  // namespace engine
