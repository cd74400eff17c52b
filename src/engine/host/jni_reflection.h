#pragma once
// The java.lang and java.lang.reflect handles a host call uses, looked up once.
// Classes of java.lang are never unloaded, so their method ids stay valid.
#include <jni.h>

#include "engine/host/jni_env.h"

namespace engine {

struct JniReflection {
  // Throws HostCallError.
  JniReflection(JavaVM* vm, JNIEnv* env);

  GlobalRef classClass;        // java.lang.Class
  GlobalRef objectClass;       // java.lang.Object
  GlobalRef integerClass;      // java.lang.Integer
  GlobalRef floatClass;        // java.lang.Float
  GlobalRef stringClass;       // java.lang.String
  GlobalRef intType;           // int.class
  GlobalRef floatType;         // float.class
  jmethodID forName{};         // Class.forName(String, boolean, ClassLoader)
  jmethodID getClassLoader{};  // Class.getClassLoader()
  jmethodID getField{};        // Class.getField(String)
  jmethodID getMethod{};       // Class.getMethod(String, Class[])
  jmethodID fieldGet{};        // Field.get(Object)
  jmethodID invoke{};          // Method.invoke(Object, Object[])
  jmethodID integerValueOf{};  // Integer.valueOf(int)
  jmethodID floatValueOf{};    // Float.valueOf(float)
};

}  // namespace engine
