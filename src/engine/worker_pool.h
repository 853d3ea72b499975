#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Hands back to the system the memory that a burst of jobs has left free, which would otherwise stay with the process.
void handBackFreeMemory();

/// Threads that run jobs which touch nothing of the game's, such as decoding a file's bytes. Jobs start in the order
/// given; those that have not started when the pool ends are dropped.
class WorkerPool {
public:
    /// Calls of `stepWhileQuiet` between the last job and `handBack`.
    static constexpr int kQuietStepsBeforeHandingBack = 90;

    /// One thread for each core that this process may run on.
    WorkerPool() : WorkerPool(coreCount()) {}
    /// `handBack` runs as a job once the pool has been quiet for a while after other jobs. Throws `StartupError` when
    /// the system refuses a thread, having ended those that started.
    explicit WorkerPool(int threads, std::function<void()> handBack = handBackFreeMemory);
    /// Waits for the jobs that are running.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void submit(std::function<void()> job);
    int size() const { return static_cast<int>(threads_.size()); }
    /// Once a frame. Handing memory back slows the heap for a moment, so it waits until no job has run or waited, and
    /// `othersBusy` was false, for that many frames in a row since the last jobs.
    void stepWhileQuiet(bool othersBusy);

    /// The cores that this process may run on, at least one.
    static int coreCount();

private:
    /// Ends the threads, once the jobs that they run are done.
    void endThreads();
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> jobs_;
    int running_ = 0;
    std::function<void()> handBack_;
    /// Jobs given so far, and as many of them as `stepWhileQuiet` has seen.
    std::uint64_t submitted_ = 0;
    std::uint64_t seen_ = 0;
    /// Since the last jobs, or -1 once their memory has been handed back.
    int quietSteps_ = -1;
    // Last, so that the threads end before what they use.
    std::vector<std::jthread> threads_;
};

}  // namespace engine
