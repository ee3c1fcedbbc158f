#include "server/Registry.h"

#include <fmt/format.h>

namespace server {
namespace {

using engine::Json;

/// The game uses about thirty; the limit keeps one client from filling the disk.
constexpr int mostDocuments = 200;

Json GetTime(Call& call) {
    return engine::ToJson(platform::TimeResult{call.now});
}

Json GetTitleData(Call& call) {
    const std::vector<std::string> keys = call.args.Texts("keys");
    Json data = Json::object();
    for (const auto& [key, text] : call.content.TitleTexts()) {
        if (keys.empty() || std::ranges::find(keys, key) != keys.end()) {
            data[key] = text;
        }
    }
    return {{"data", std::move(data)}};
}

Json GetTitleNews(Call& call) {
    return engine::ToJson(platform::NewsResult{call.content.News()});
}

Json ReadDocuments(Call& call, Scope scope) {
    const std::vector<std::string> keys = call.args.Texts("keys");
    platform::Documents documents = call.player.Documents(scope);
    if (!keys.empty()) {
        std::erase_if(documents, [&](const auto& entry) {
            return std::ranges::find(keys, entry.first) == keys.end();
        });
    }
    return {{"data", std::move(documents)}};
}

Json GetPlayerData(Call& call) {
    return ReadDocuments(call, Scope::Player);
}

Json GetReadOnlyData(Call& call) {
    return ReadDocuments(call, Scope::ReadOnly);
}

Json UpdatePlayerData(Call& call) {
    for (const auto& [key, value] : call.args.Object("data").items()) {
        if (key.empty() || key.size() > Arguments::longestName) {
            Arguments::Reject("data", fmt::format("keyed by texts of 1 to {} characters",
                                                  Arguments::longestName));
        }
        if (value.is_null()) {
            call.player.Erase(Scope::Player, key);
        } else if (value.is_string()) {
            call.player.WriteText(Scope::Player, key, value.get_ref<const std::string&>());
        } else {
            Arguments::Reject(key, "a text or null");
        }
    }
    if (call.storage.DocumentCount(call.player.Key(), Scope::Player) > mostDocuments) {
        throw Refusal("TooManyKeys",
                      fmt::format("A player's data may have at most {} keys", mostDocuments));
    }
    return nullptr;
}

Json WritePlayerEvent(Call& call) {
    const std::string body = call.args.Has("body") ? call.args.Object("body").dump() : "{}";
    call.player.Record(JournalKind::PlayerEvent, call.args.Name("name"), body);
    return nullptr;
}

const Endpoint endpoints[] = {
    {"GetTime", GetTime},
    {"GetTitleData", GetTitleData},
    {"GetTitleNews", GetTitleNews},
    {"GetPlayerData", GetPlayerData},
    {"GetReadOnlyData", GetReadOnlyData},
    {"UpdatePlayerData", UpdatePlayerData},
    {"WritePlayerEvent", WritePlayerEvent},
};

} // namespace
} // namespace server
