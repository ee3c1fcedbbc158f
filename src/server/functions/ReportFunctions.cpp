#include "server/Registry.h"

namespace server {
namespace {

using engine::Json;

/// The game's error reports. They are kept in the journal and go nowhere else.
Json ReportError(Call& call) {
    call.player.Record(JournalKind::ErrorReport, call.args.TextOr("type", ""),
                       call.args.Text("msg"));
    return TextSuccess();
}

Json Feedback(Call& call) {
    call.player.Record(JournalKind::Feedback, "", call.args.Text("msg"));
    return TextSuccess();
}

const Function functions[] = {
    {"errorToDiscord", StatusStyle::Text, ReportError},
    {"feedback", StatusStyle::Text, Feedback},
};

} // namespace
} // namespace server
