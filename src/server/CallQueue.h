#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <semaphore>

namespace server {

/// Runs the calls that need the database one at a time, in the order they come. A thread that
/// finds a call running leaves its own to the thread that runs it and waits, so that the calls of
/// many connections follow each other on one core, with its caches warm, rather than each thread
/// being woken in turn to take a lock. That thread hands the work on after a while, so that no
/// caller waits long for its own answer.
class CallQueue {
public:
    /// Runs `work`, here or on another caller's thread, and returns when it is done; what it throws
    /// comes out here.
    void Run(const std::function<void()>& work);

private:
    struct Job {
        const std::function<void()>* work = nullptr;
        std::exception_ptr failure;
        /// Whether the thread that waits is to run the queue from now on.
        bool takeOver = false;
        std::binary_semaphore done{0};
    };

    static void Execute(Job& job);

    std::mutex mutex;
    std::deque<Job*> queued;
    bool running = false;
};

} // namespace server
