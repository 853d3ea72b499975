#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Threads that run jobs which touch nothing of the game's, such as decoding a file's bytes. Jobs start in the order
/// given; those that have not started when the pool ends are dropped.
class WorkerPool {
public:
    /// One thread for each core that this process may run on.
    WorkerPool() : WorkerPool(coreCount()) {}
    explicit WorkerPool(int threads);
    /// Waits for the jobs that are running.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void submit(std::function<void()> job);
    int size() const { return static_cast<int>(threads_.size()); }

    /// The cores that this process may run on, at least one.
    static int coreCount();

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> jobs_;
    // Last, so that the threads end before what they use.
    std::vector<std::jthread> threads_;
};

/// Hands back to the system the memory that a burst of jobs has left free, which would otherwise stay with the process.
void handBackFreeMemory();

}  // namespace engine
