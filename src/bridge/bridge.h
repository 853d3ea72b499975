#pragma once

#include <functional>

#include "bridge/java_port.h"
#include "bridge/java_state.h"

namespace wedding {

/// Connects the game to a Java part for as long as it lives. The app has one; it is made on the engine's thread, after
/// the engine, and goes before it.
class Bridge {
public:
    /// Starts with a fresh `JavaState`, and catches up on the callbacks that came before it.
    explicit Bridge(JavaPort& port);
    ~Bridge();
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;

private:
    friend JavaState& javaState();
    friend std::optional<JavaValue> callJava(const JavaMethod& method, JavaArguments arguments);

    JavaPort& port_;
    JavaState state_;
};

/// Calls through the bridge's port. Gives nothing if there is no bridge or no such method.
std::optional<JavaValue> callJava(const JavaMethod& method, JavaArguments arguments = {});

/// Safe on any thread. On the engine's own the task runs at once; from another it waits for the start of the next
/// frame, which comes also while the director is paused. Tasks keep their order.
void runOnEngineThread(std::function<void()> task);

}  // namespace wedding
