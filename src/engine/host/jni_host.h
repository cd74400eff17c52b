#pragma once
// The Android host: calls go to a void method of the player class's static
// "currentActivity", found by reflection so that the method's parameter types
// come from the boxed arguments (int, float, String). The host answers through
// GameBridge.sendMessage(object, method, argument) from any Java thread.
//
// The player class is looked up on the first call and kept for the run; the
// activity is read again on every call until it is non-null, then kept.
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/host.h"
#include "engine/host/jni_env.h"

namespace engine {

struct JniReflection;

// The Java class that declares `public static native void sendMessage(String
// object, String method, String argument)`; its source is java/ beside this file.
inline constexpr const char* kGameBridgeClass = "com.tetherfight.host.GameBridge";

class JniHost final : public Host {
 public:
  // Class names may be dotted ("a.b.C") or slashed ("a/b/C"). Registers the
  // bridge's native method; throws HostCallError when the bridge class is
  // missing. Answers go to the newest JniHost still alive.
  JniHost(JavaVM* vm, std::string playerClass, std::string bridgeClass = kGameBridgeClass);
  ~JniHost() override;
  JniHost(const JniHost&) = delete;
  JniHost& operator=(const JniHost&) = delete;

  // Main thread. Throws HostCallError with the Java exception's text, or
  // "<class>.currentActivity is null".
  void callVoid(const std::string& method, const std::vector<HostArg>& args) override;

 private:
  jclass playerClass(JNIEnv* env);
  jobject currentActivity(JNIEnv* env, jclass player);

  JavaVM* vm_;
  std::string playerClassName_;  // dotted, as Class.forName takes it
  std::unique_ptr<JniReflection> reflection_;
  GlobalRef bridge_;
  GlobalRef loader_;  // the bridge's class loader also loads the player class
  GlobalRef playerClass_;
  GlobalRef activity_;
};

}  // namespace engine
