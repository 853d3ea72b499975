#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <variant>

namespace wedding {

/// The classes of the app's Java part, by role.
enum class JavaClass { AppActivity, BaseActivity, AdsActivity, SurfaceView, MediaManager, JniBridge, Analytics };

/// A static method of the Java part.
struct JavaMethod {
    JavaClass owner;
    const char* name;
    /// In JNI's notation.
    const char* signature = "()V";
};

/// An argument or a result. A method without a result gives `std::monostate`.
using JavaValue = std::variant<std::monostate, bool, int, float, std::string>;
using JavaArguments = std::initializer_list<JavaValue>;

/// The way out to the app's Java part, or to whatever stands in for it.
class JavaPort {
public:
    virtual ~JavaPort() = default;

    /// Nothing if the method is not there. One that throws has been called, but gives no result.
    virtual std::optional<JavaValue> call(const JavaMethod& method, JavaArguments arguments) = 0;
};

}  // namespace wedding
