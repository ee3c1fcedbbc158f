#include "server/EmbeddedTransport.h"

#include "server/Service.h"

namespace server {

void EmbeddedTransport::Send(platform::BackendRequest request, Handler handler) {
    answers.emplace_back(std::move(handler), service->Handle(request));
}

void EmbeddedTransport::Poll() {
    for (std::size_t due = answers.size(); due > 0 && !answers.empty(); --due) {
        auto [handler, answer] = std::move(answers.front());
        answers.pop_front();
        handler(std::move(answer));
    }
}

} // namespace server
