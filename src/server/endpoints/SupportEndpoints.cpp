/*
 * Keeps a player's conversation with the support team: reading it, adding to it and counting what
 * is unread. All three calls work on the messages stored under the player's key, and reading the
 * conversation also marks it read.
 */
#include "server/Registry.h"

#include <fmt/format.h>

namespace server {
namespace {

using engine::Json;

constexpr std::size_t longestMessage = 2000;
constexpr std::size_t mostMessages = 200;

/// Reading the conversation reads the support team's answers in it.
Json GetSupportConversation(Call& call) {
    Json messages = Json::array();
    for (const SupportRow& message : call.storage.SupportMessages(call.player.Key())) {
        messages.push_back({{"time", engine::ToJson(message.time)},
                            {"fromSupport", message.fromOperator},
                            {"body", message.body}});
    }
    call.storage.MarkSupportRead(call.player.Key());
    return {{"messages", std::move(messages)}};
}

Json SendSupportMessage(Call& call) {
    const std::string& body = call.args.Text("body");
    // The size counts bytes, not characters, so a text in a script of several bytes per character
    // reaches the limit sooner.
    if (body.empty() || body.size() > longestMessage) {
        Arguments::Reject("body", fmt::format("a text of 1 to {} bytes", longestMessage));
    }
    // Messages of both sides count. With 199 stored one more is taken; with 200 it is refused.
    if (call.storage.SupportMessages(call.player.Key()).size() >= mostMessages) {
        throw Refusal("LimitExceeded", "The conversation is full; the support team will answer");
    }
    // The false marks the message as the player's own, which the conversation reports as
    // "fromSupport".
    call.storage.AddSupportMessage(call.player.Key(), {call.now, false, body});
    return nullptr;
}

Json GetSupportUnreadCount(Call& call) {
    return {{"count", call.storage.UnreadSupportMessages(call.player.Key())}};
}

const Endpoint endpoints[] = {
    {"GetSupportConversation", GetSupportConversation},
    {"SendSupportMessage", SendSupportMessage},
    {"GetSupportUnreadCount", GetSupportUnreadCount},
};

} // namespace
} // namespace server
