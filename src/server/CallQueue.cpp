/*
 * Lets one caller at a time run the queued jobs, which live on the stacks of callers blocked on
 * their semaphores. `running` stays true while the role passes to another caller, so newcomers
 * keep queueing.
 */
#include "server/CallQueue.h"

namespace server {

namespace {

/// How many others' calls a caller runs before it hands the queue on.
constexpr int mostRunForOthers = 32;

} // namespace

void CallQueue::Run(const std::function<void()>& work) {
    Job own;
    own.work = &work;
    std::unique_lock lock(mutex);
    if (running) {
        queued.push_back(&own);
        lock.unlock();
        own.done.acquire();
        // A caller told to take over has not had its own work run yet.
        if (!own.takeOver) {
            if (own.failure) {
                std::rethrow_exception(own.failure);
            }
            return;
        }
        lock.lock();
    }
    running = true;
    lock.unlock();
    Execute(own);
    lock.lock();
    for (int ran = 0; !queued.empty() && ran < mostRunForOthers; ++ran) {
        Job* next = queued.front();
        queued.pop_front();
        lock.unlock();
        Execute(*next);
        // The waiting caller may now return and destroy its job, so `next` must not be touched
        // after this.
        next->done.release();
        lock.lock();
    }
    if (queued.empty()) {
        running = false;
    } else {
        Job* next = queued.front();
        queued.pop_front();
        next->takeOver = true;
        next->done.release();
    }
    lock.unlock();
    // Rethrown last, so that a failing call still leaves the queue served or handed on.
    if (own.failure) {
        std::rethrow_exception(own.failure);
    }
}

void CallQueue::Execute(Job& job) {
    try {
        (*job.work)();
    } catch (...) {
        job.failure = std::current_exception();
    }
}

} // namespace server
