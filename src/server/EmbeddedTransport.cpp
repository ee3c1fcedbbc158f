#include "server/EmbeddedTransport.h"

#include "server/Service.h"

#include <ctime>

namespace server {

namespace {

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

} // namespace

void EmbeddedTransport::Send(platform::BackendRequest request, Handler handler) {
    const double before = ThreadSeconds();
    answers.emplace_back(std::move(handler), service->Handle(request));
    answering += ThreadSeconds() - before;
}

void EmbeddedTransport::Poll() {
    for (std::size_t due = answers.size(); due > 0 && !answers.empty(); --due) {
        auto [handler, answer] = std::move(answers.front());
        answers.pop_front();
        handler(std::move(answer));
    }
}

} // namespace server
