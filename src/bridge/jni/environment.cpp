/*
 * Keeps the virtual machine that `JNI_OnLoad` receives and uses it to give the calling thread its
 * JNI environment. The conversions copy Java strings and arrays into C++ values, which outlive the
 * references they came from.
 */
#include "bridge/jni/environment.h"

#include <atomic>

namespace wedding::jni {
namespace {

constexpr jint kVersion = JNI_VERSION_1_6;

std::atomic<JavaVM*> machine = nullptr;

/// A thread that has joined the virtual machine must leave it before it ends.
struct Attachment {
    JavaVM* joined = nullptr;

    ~Attachment() {
        if (joined) joined->DetachCurrentThread();
    }
};

}  // namespace

JNIEnv* environment() {
    JavaVM* vm = machine;
    if (!vm) return nullptr;
    void* env = nullptr;
    if (vm->GetEnv(&env, kVersion) == JNI_EDETACHED && vm->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
        // Constructed only on a thread that this call has just joined, so a thread that already
        // belonged to the machine is never detached here.
        thread_local Attachment attachment;
        attachment.joined = vm;
    }
    return static_cast<JNIEnv*>(env);
}

std::string toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::string copy(env->GetStringUTFLength(text), '\0');
    // The buffer is sized in bytes, but the region is counted in UTF-16 units: "é" is 1 unit and 2
    // bytes.
    env->GetStringUTFRegion(text, 0, env->GetStringLength(text), copy.data());
    return copy;
}

std::vector<std::string> toStrings(JNIEnv* env, jobjectArray texts) {
    std::vector<std::string> copies;
    const jsize count = texts ? env->GetArrayLength(texts) : 0;
    for (jsize i = 0; i < count; ++i) {
        const jobject text = env->GetObjectArrayElement(texts, i);
        copies.push_back(toString(env, static_cast<jstring>(text)));
        // Freed in each pass, as a long array could otherwise fill the local reference table.
        env->DeleteLocalRef(text);
    }
    return copies;
}

std::vector<int> toInts(JNIEnv* env, jintArray numbers) {
    std::vector<int> copies(numbers ? env->GetArrayLength(numbers) : 0);
    if (!copies.empty()) env->GetIntArrayRegion(numbers, 0, static_cast<jsize>(copies.size()), copies.data());
    return copies;
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    machine = vm;
    return kVersion;
}

}  // namespace wedding::jni
