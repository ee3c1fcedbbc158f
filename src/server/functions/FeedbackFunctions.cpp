#include "server/Registry.h"

namespace server {
namespace {

/// The journal would cut a longer one short.
constexpr size_t longestMessage = 8000;

engine::Json StoreFeedback(Call& call) {
    const std::string& message = call.args.Text("msg");
    if (message.empty() || message.size() > longestMessage) {
        Arguments::Reject("msg", "a text of 1 to 8000 bytes");
    }
    call.player.Record(JournalKind::Feedback, "feedback", message);
    return TextSuccess();
}

const Function feedback("feedback", StatusStyle::Text, StoreFeedback);

} // namespace
} // namespace server
