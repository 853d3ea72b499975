#pragma once

#include "bridge/java_port.h"

namespace wedding {

/// Stands in for the Java part where there is none. It only notes each call in the journal, as `java`: no ad shows,
/// every finger is delivered whatever the multi-touch switch says, and questions go unanswered.
class DesktopPort : public JavaPort {
public:
    std::optional<JavaValue> call(const JavaMethod& method, JavaArguments arguments) override;
};

}  // namespace wedding
