#include "platform/backend/WorkerTransport.h"

#include <csignal>
#include <utility>

namespace platform {

namespace {

/// Writing to a connection that the server has closed must fail the call, not end the game.
void BlockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

template <typename T> T TakeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

WorkerTransport::WorkerTransport(Exchange exchange)
    : exchange(std::move(exchange)), worker([this](const std::stop_token& stop) { Work(stop); }) {}

WorkerTransport::~WorkerTransport() = default;

void WorkerTransport::Send(BackendRequest request, Handler handler) {
    handlers.push_back(std::move(handler));
    const std::scoped_lock lock(mutex);
    calls.push_back({std::move(request), std::chrono::steady_clock::now()});
    wake.notify_one();
}

void WorkerTransport::Poll() {
    std::unique_lock lock(mutex);
    for (std::size_t due = answers.size(); due > 0 && !answers.empty(); --due) {
        BackendResponse answer = TakeFirst(answers);
        lock.unlock();
        TakeFirst(handlers)(std::move(answer));
        lock.lock();
    }
}

void WorkerTransport::WakeWhenAnswered(std::function<void()> action) {
    const std::scoped_lock lock(mutex);
    answered = std::move(action);
}

void WorkerTransport::Work(const std::stop_token& stop) {
    BlockBrokenPipeSignal();
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return !calls.empty(); })) {
        const QueuedCall call = TakeFirst(calls);
        lock.unlock();
        BackendResponse answer = exchange(call.request, call.sent);
        lock.lock();
        answers.push_back(std::move(answer));
        // Run under the lock, so that no call comes after the action has been taken away.
        if (calls.empty() && answered) {
            answered();
        }
    }
}

} // namespace platform
