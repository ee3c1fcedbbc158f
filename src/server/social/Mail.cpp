/*
 * Keeps at most one message per player, as an object of a body and a text flag. It is stored
 * unread, turns read on its first delivery and is erased once answered.
 */
#include "server/social/Mail.h"

namespace server::Mail {

using engine::Json;

namespace {

bool IsUnread(const Json& mail) {
    return mail.is_object() && mail.value("Read", "").find("false") != std::string::npos;
}

} // namespace

void Leave(Player& player, const std::string& body) {
    player.Write(Scope::Player, key, {{"Body", body}, {"Read", "false"}});
}

void MarkDelivered(Player& player, const platform::Documents& delivered) {
    if (!delivered.contains(key)) {
        return;
    }
    Json mail = player.Read(Scope::Player, key);
    if (IsUnread(mail)) {
        mail["Read"] = "true";
        player.Write(Scope::Player, key, mail);
    }
}

std::string TakeAnswered(Player& player) {
    const Json mail = player.Read(Scope::Player, key);
    if (!mail.is_object()) {
        return {};
    }
    // The erase comes before the body is checked, so a message whose body is not text goes too.
    player.Erase(Scope::Player, key);
    const Json body = mail.value("Body", Json());
    return body.is_string() ? body.get<std::string>() : std::string();
}

} // namespace server::Mail
