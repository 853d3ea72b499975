#pragma once

#include "bridge/java_port.h"

namespace wedding {

/// Stands in for the Java part where there is none. It notes each call in the journal, as `java`: no ad shows, every
/// finger is delivered whatever the multi-touch switch says, and questions go unanswered.
class DesktopPort : public JavaPort {
public:
    struct Options {
        /// Whether the back key that the first screen hands over closes the game, as it closes an app on a phone. The
        /// playtest driver keeps the game open, so that its commands may go on.
        bool backKeyCloses = false;
    };

    DesktopPort() = default;
    explicit DesktopPort(Options options) : options_(options) {}

    std::optional<JavaValue> call(const JavaMethod& method, JavaArguments arguments) override;

private:
    Options options_;
};

}  // namespace wedding
