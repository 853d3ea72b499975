/*
 * Calls static Java methods by name and signature. `call` opens a local reference frame,
 * `findAndInvoke` looks the method up, converts the arguments and calls it, and `call` then closes
 * the frame and clears any exception that is left. An empty optional means that the method was not
 * called; one that has thrown gives a default `JavaValue` instead.
 */
#include "bridge/jni/jni_port.h"

#include <string_view>
#include <vector>

#include "bridge/jni/class_paths.h"
#include "bridge/jni/environment.h"
#include "engine/log.h"

namespace wedding {
namespace {

/// Returns whether there was an exception to clear.
bool clearException(JNIEnv* env) {
    const bool pending = env->ExceptionCheck();
    if (pending) env->ExceptionClear();
    return pending;
}

struct ToJava {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(float number) const { return {.f = number}; }
    // Makes a local reference, and can fail with an exception pending, which is why the caller
    // checks after each conversion.
    jvalue operator()(const std::string& text) const { return {.l = env->NewStringUTF(text.c_str())}; }
};

// JNI has separate calls for the return types, so the end of the signature picks one: `(I)Z` gives
// a `bool` and `(I)F` a `float`.
JavaValue invoke(JNIEnv* env, jclass owner, jmethodID id, std::string_view signature, const jvalue* arguments) {
    if (signature.ends_with(")Z")) return env->CallStaticBooleanMethodA(owner, id, arguments) != JNI_FALSE;
    if (signature.ends_with(")F")) return env->CallStaticFloatMethodA(owner, id, arguments);
    env->CallStaticVoidMethodA(owner, id, arguments);
    return {};
}

/// May leave an exception pending if it gives nothing.
std::optional<JavaValue> findAndInvoke(JNIEnv* env, const JavaMethod& method, JavaArguments arguments) {
    const jclass owner = env->FindClass(jni::pathOf(method.owner));
    // A failed `FindClass` leaves an exception pending, and JNI does not allow a further lookup
    // then.
    const jmethodID id = owner ? env->GetStaticMethodID(owner, method.name, method.signature) : nullptr;
    if (!id) return std::nullopt;

    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments) {
        values.push_back(std::visit(ToJava{env}, argument));
        if (env->ExceptionCheck()) return std::nullopt;
    }
    const JavaValue result = invoke(env, owner, id, method.signature, values.data());
    if (!clearException(env)) return result;
    engine::logError("the Java method {} has thrown an exception", method.name);
    return JavaValue{};
}

}  // namespace

std::optional<JavaValue> JniPort::call(const JavaMethod& method, JavaArguments arguments) {
    JNIEnv* env = jni::environment();
    if (!env) return std::nullopt;

    std::optional<JavaValue> result;
    // The frame takes the references to the class and the strings away with it.
    if (env->PushLocalFrame(static_cast<jint>(1 + arguments.size())) == JNI_OK) {
        result = findAndInvoke(env, method, arguments);
        env->PopLocalFrame(nullptr);
    }
    // Covers a failed lookup or conversion as well as a frame that could not be opened.
    clearException(env);
    return result;
}

}  // namespace wedding
