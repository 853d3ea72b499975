#include "engine/worker_pool.h"

#include <fmt/core.h>
#include <sched.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/platform/startup_error.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
WorkerPool::WorkerPool(int threads, std::function<void()> handBack) : handBack_(std::move(handBack)) {
    try {
        for (int i = 0; i < std::max(threads, 1); ++i) {
            threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
        }
    } catch (const std::system_error& error) {
        // The system refuses a thread when it is short of memory or of processes. Those that did start end here, while
        // everything that they use is still there.
        endThreads();
        throw StartupError(
            fmt::format("the game cannot start its worker threads ({}); close some programs, or raise "
                        "the limits on processes and memory",
                        error.code().message()));
    }
}

WorkerPool::~WorkerPool() {
    endThreads();
}

void WorkerPool::endThreads() {
    for (std::jthread& thread : threads_) thread.request_stop();
    threads_.clear();
}

void WorkerPool::submit(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        ++submitted_;
    }
    wake_.notify_one();
}

void WorkerPool::stepWhileQuiet(bool othersBusy) {
    {
        const std::scoped_lock lock(mutex_);
        if (std::exchange(seen_, submitted_) != submitted_) quietSteps_ = 0;
        if (quietSteps_ < 0) return;
        if (othersBusy || running_ > 0 || !jobs_.empty()) {
            quietSteps_ = 0;
            return;
        }
        if (++quietSteps_ < kQuietStepsBeforeHandingBack) return;
        quietSteps_ = -1;
        jobs_.push_back(handBack_);
    }
    wake_.notify_one();
}

int WorkerPool::coreCount() {
    // Unlike the count of the machine's cores, this one heeds `taskset`.
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0) return std::max<int>(std::thread::hardware_concurrency(), 1);
    return std::max(CPU_COUNT(&cores), 1);
}

void WorkerPool::work(const std::stop_token& stop) {
    // A frame that is being drawn goes first; workers have the time between frames. Unlike a lower priority, which
    // still lets a worker finish its share of the core, this gives way the moment the frame's threads wake. On Linux
    // the policy is the thread's own.
    const sched_param lowest{};
    sched_setscheduler(0, SCHED_IDLE, &lowest);
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, stop, [this] { return !jobs_.empty(); });
            if (stop.stop_requested()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            ++running_;
        }
        job();
        const std::scoped_lock lock(mutex_);
        --running_;
    }
}

void handBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
