#include "server/Registry.h"
#include "server/social/Mail.h"

namespace server {
namespace {

using engine::Json;

/// The game's error reports. They are kept in the journal and go nowhere else.
Json ReportError(Call& call) {
    call.player.Record(JournalKind::ErrorReport, call.args.TextOr("type", ""),
                       call.args.Text("msg"));
    return TextSuccess();
}

/// An answer to a mail, which has no address line, is kept with the mail, which it retires.
Json Feedback(Call& call) {
    const std::string& message = call.args.Text("msg");
    const bool isAnswer = message.find("\nEmail:") == std::string::npos;
    const std::string answered = isAnswer ? Mail::TakeAnswered(call.player) : std::string();
    call.player.Record(JournalKind::Feedback, answered.empty() ? "" : "Mail",
                       answered.empty() ? message : message + "\nIn answer to: " + answered);
    return TextSuccess();
}

const Function functions[] = {
    {"errorToDiscord", StatusStyle::Text, ReportError},
    {"feedback", StatusStyle::Text, Feedback},
};

} // namespace
} // namespace server
