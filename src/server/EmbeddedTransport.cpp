#include "server/EmbeddedTransport.h"

#include "server/Service.h"

#include <chrono>

namespace server {

void EmbeddedTransport::Send(platform::BackendRequest request, Handler handler) {
    // The clock of the processor's time of a thread is a call into the system, a microsecond or
    // more in some machines, where the steady clock is read without one; the answer is made on
    // this thread and seldom lets it wait, so the time that passes is its processor's time.
    const auto before = std::chrono::steady_clock::now();
    answers.emplace_back(std::move(handler), service->Handle(request));
    answering += std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
}

void EmbeddedTransport::Poll() {
    for (std::size_t due = answers.size(); due > 0 && !answers.empty(); --due) {
        auto [handler, answer] = std::move(answers.front());
        answers.pop_front();
        handler(std::move(answer));
    }
}

} // namespace server
