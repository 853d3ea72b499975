#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include "engine/worker_pool.h"

namespace engine {

/// A value that a worker makes while the thread that needs it goes on. Whichever comes to it first makes it: asking
/// for a value that no worker has started makes it at once, and one that a worker is making is waited for. Copies share
/// the value.
template <class T>
class Later {
public:
    Later() : Later(T()) {}
    /// Already made.
    explicit Later(T value) : work_(std::make_shared<Work>()) {
        work_->value = std::move(value);
        work_->started = true;
        work_->done = true;
    }
    /// Made where it is asked for, until it is given to workers. `make` may run on a worker, so it must touch nothing
    /// that the main thread uses meanwhile.
    explicit Later(std::function<T()> make) : work_(std::make_shared<Work>()) { work_->make = std::move(make); }
    Later(WorkerPool& workers, std::function<T()> make) : Later(std::move(make)) { giveTo(workers); }

    void giveTo(WorkerPool& workers) const {
        workers.submit([work = work_] { work->run(); });
    }

    T& get() const {
        if (!isReady()) {
            work_->run();
            work_->done.wait(false, std::memory_order_acquire);
        }
        return work_->value;
    }
    bool isReady() const { return work_->done.load(std::memory_order_acquire); }

private:
    struct Work {
        std::function<T()> make;
        T value{};
        std::atomic<bool> started{false};
        std::atomic<bool> done{false};

        void run() {
            if (started.exchange(true, std::memory_order_acq_rel)) return;
            value = make();
            make = nullptr;
            done.store(true, std::memory_order_release);
            done.notify_all();
        }
    };

    std::shared_ptr<Work> work_;
};

}  // namespace engine
