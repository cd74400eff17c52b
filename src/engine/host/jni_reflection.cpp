/*
 * Looks up every class and method id a host call needs, in one pass inside the constructor. The
 * helpers check for a Java exception after each lookup, so the first failure throws and the
 * references already taken are released with their members. Classes are kept as global references
 * because they outlive the call and its thread; method ids are not references and need no release.
 */
#include "engine/host/jni_reflection.h"

#include "engine/host/jni_error.h"

namespace engine {

namespace {

// The local reference is left to the constructor's frame.
GlobalRef findClass(JavaVM* vm, JNIEnv* env, const char* name) {
  jclass local = env->FindClass(name);
  throwIfJavaException(env);
  return GlobalRef(vm, env, local);
}

// FindClass cannot find primitive types, so they are read from the box's static TYPE field:
// Integer.TYPE is int.class, a different object from Integer.class.
GlobalRef primitiveType(JavaVM* vm, JNIEnv* env, const GlobalRef& box) {
  jfieldID type = env->GetStaticFieldID(box.asClass(), "TYPE", "Ljava/lang/Class;");
  throwIfJavaException(env);
  jobject local = env->GetStaticObjectField(box.asClass(), type);
  throwIfJavaException(env);
  return GlobalRef(vm, env, local);
}

jmethodID method(JNIEnv* env, const GlobalRef& cls, const char* name, const char* signature) {
  jmethodID id = env->GetMethodID(cls.asClass(), name, signature);
  throwIfJavaException(env);
  return id;
}

jmethodID staticMethod(JNIEnv* env, const GlobalRef& cls, const char* name, const char* signature) {
  jmethodID id = env->GetStaticMethodID(cls.asClass(), name, signature);
  throwIfJavaException(env);
  return id;
}

}  // namespace

JniReflection::JniReflection(JavaVM* vm, JNIEnv* env) {
  // Seven classes and two primitive types make nine local references, within the 16 reserved.
  LocalFrame frame(env, 16);
  classClass = findClass(vm, env, "java/lang/Class");
  objectClass = findClass(vm, env, "java/lang/Object");
  integerClass = findClass(vm, env, "java/lang/Integer");
  floatClass = findClass(vm, env, "java/lang/Float");
  stringClass = findClass(vm, env, "java/lang/String");
  intType = primitiveType(vm, env, integerClass);
  floatType = primitiveType(vm, env, floatClass);
  // These two serve only to look up fieldGet and invoke below, so they are not members and are
  // released when the constructor ends.
  GlobalRef field = findClass(vm, env, "java/lang/reflect/Field");
  GlobalRef reflectMethod = findClass(vm, env, "java/lang/reflect/Method");

  forName = staticMethod(env, classClass, "forName",
                         "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
  getClassLoader = method(env, classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
  getField = method(env, classClass, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
  getMethod = method(env, classClass, "getMethod",
                     "(Ljava/lang/String;[Ljava/lang/Class;)Ljava/lang/reflect/Method;");
  fieldGet = method(env, field, "get", "(Ljava/lang/Object;)Ljava/lang/Object;");
  invoke = method(env, reflectMethod, "invoke",
                  "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;");
  // The signature takes the primitive, so callers pass a raw int and get back the boxed object.
  integerValueOf = staticMethod(env, integerClass, "valueOf", "(I)Ljava/lang/Integer;");
  floatValueOf = staticMethod(env, floatClass, "valueOf", "(F)Ljava/lang/Float;");
}

}  // namespace engine
