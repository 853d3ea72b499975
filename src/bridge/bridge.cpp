#include "bridge/bridge.h"

#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace wedding {
namespace {

/// Tasks on their way to the engine's thread. It outlives every bridge, since the Java part may call back as soon as
/// the library is loaded.
class Mailbox {
public:
    /// Names the thread that runs the tasks; the default id is none.
    void setReader(std::thread::id reader) {
        const std::scoped_lock lock(mutex_);
        reader_ = reader;
    }

    void post(std::function<void()> task) {
        std::unique_lock lock(mutex_);
        tasks_.push_back(std::move(task));
        const bool isReader = reader_ == std::this_thread::get_id();
        lock.unlock();
        if (isReader) deliver();
    }

    // One at a time and unlocked, because a task may call Java, which may call back.
    void deliver() {
        while (const auto task = takeOldest()) task();
    }

private:
    std::function<void()> takeOldest() {
        const std::scoped_lock lock(mutex_);
        if (tasks_.empty()) return {};
        auto task = std::move(tasks_.front());
        tasks_.erase(tasks_.begin());
        return task;
    }

    std::mutex mutex_;
    std::thread::id reader_;
    std::vector<std::function<void()>> tasks_;
};

constinit Bridge* currentBridge = nullptr;

Mailbox& mailbox() {
    static Mailbox instance;
    return instance;
}

}  // namespace

Bridge::Bridge(JavaPort& port) : port_(port) {
    if (currentBridge) throw std::logic_error("only one bridge can exist at a time");
    currentBridge = this;
    engine::Engine::current().onFrameStart = [] { mailbox().deliver(); };
    mailbox().setReader(std::this_thread::get_id());
    mailbox().deliver();
}

Bridge::~Bridge() {
    mailbox().setReader({});
    engine::Engine::current().onFrameStart = nullptr;
    currentBridge = nullptr;
}

JavaState& javaState() {
    return currentBridge->state_;
}

std::optional<JavaValue> callJava(const JavaMethod& method, JavaArguments arguments) {
    return currentBridge ? currentBridge->port_.call(method, arguments) : std::nullopt;
}

void runOnEngineThread(std::function<void()> task) {
    mailbox().post(std::move(task));
}

}  // namespace wedding
