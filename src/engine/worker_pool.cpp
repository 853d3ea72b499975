#include "engine/worker_pool.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

constexpr int kNiceness = 10;

}  // namespace

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < std::max(threads, 1); ++i) {
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

WorkerPool::~WorkerPool() {
    for (std::jthread& thread : threads_) thread.request_stop();
    threads_.clear();
}

void WorkerPool::submit(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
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
    // A frame that is being drawn goes first; workers have the time between frames. On Linux this is the thread's own.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, stop, [this] { return !jobs_.empty(); });
            if (stop.stop_requested()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

void handBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
