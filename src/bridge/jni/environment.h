#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace wedding::jni {

/// The calling thread's way into the virtual machine, which it joins if need be. Null until Java has loaded the
/// library.
JNIEnv* environment();

// Copies of Java values. Null counts as empty, and text is in JNI's modified UTF-8.

std::string toString(JNIEnv* env, jstring text);
std::vector<std::string> toStrings(JNIEnv* env, jobjectArray texts);
std::vector<int> toInts(JNIEnv* env, jintArray numbers);

}  // namespace wedding::jni
