#pragma once

#include "bridge/java_port.h"

namespace wedding {

/// Calls the real Java part, from any thread. It looks each method up anew and leaves no exception pending.
class JniPort : public JavaPort {
public:
    std::optional<JavaValue> call(const JavaMethod& method, JavaArguments arguments) override;
};

}  // namespace wedding
