#include "server/DatedTitle.h"
#include "server/Registry.h"
#include "server/events/EventCalendar.h"
#include "server/social/Mail.h"

#include <fmt/format.h>

namespace server {
namespace {

using engine::Json;

/// The game uses about thirty documents, of 40 KB together at level 20; the limits keep one client
/// from filling the disk, and the answers that read them small.
constexpr int mostDocuments = 200;
constexpr std::int64_t mostDocumentBytes = 512 * 1024;
/// An answer is read whole into memory, on the server and in the game.
constexpr std::int64_t largestAnswerBytes = 1024 * 1024;

Json GetTime(ContentCall& call) {
    return engine::ToJson(platform::TimeResult{call.now});
}

/// The whole title data's keys, each as it stands in an answer: `"key":"text"`, in key order.
using TitleEntries = std::vector<std::pair<std::string, std::string>>;

TitleEntries WriteTitleEntries(const Content& content) {
    TitleEntries entries;
    for (const auto& [key, text] : content.TitleTexts()) {
        std::string entry;
        engine::detail::AppendQuoted(entry, key);
        entry += ':';
        engine::detail::AppendQuoted(entry, text);
        entries.emplace_back(key, std::move(entry));
    }
    return entries;
}

/// The calendar is dated from this clock; a fixed one in the title data takes precedence.
constexpr const char* scheduleKey = "EventScheduler";

/// The whole title data, as every start of the game asks for it. What comes from the content
/// alone is written once while the content stands; only the dated keys are written for each call.
std::string WholeTitleData(ContentCall& call) {
    const TitleEntries& entries =
        call.content.Derived<TitleEntries>("GetTitleData", WriteTitleEntries);
    const platform::Documents dated = DatedTitle::WriteLackingQuoted(call.content, call.now);
    // Room for the whole answer at once, the dated texts' escapes and the calendar included,
    // so that the large answer is not copied again each time it outgrows its room.
    constexpr std::size_t margin = 4096;
    std::size_t size = margin;
    for (const auto& [key, entry] : entries) {
        size += entry.size() + 1;
    }
    for (const auto& [key, value] : dated) {
        size += key.size() + value.size() + 8;
    }
    std::string text;
    text.reserve(size);
    text += R"({"data":{)";
    bool first = true;
    const auto separate = [&] {
        if (!std::exchange(first, false)) {
            text += ',';
        }
    };
    const auto writeQuoted = [&](const std::string& key, const std::string& quoted) {
        separate();
        engine::detail::AppendQuoted(text, key);
        text += ':';
        text += quoted;
    };
    const auto writeDated = [&](const std::string& key, const std::string& value) {
        separate();
        engine::detail::AppendQuoted(text, key);
        text += ':';
        engine::detail::AppendQuoted(text, value);
    };
    auto next = dated.begin();
    for (const auto& [key, entry] : entries) {
        for (; next != dated.end() && next->first < key; ++next) {
            writeQuoted(next->first, next->second);
        }
        separate();
        text += entry;
    }
    for (; next != dated.end(); ++next) {
        writeQuoted(next->first, next->second);
    }
    const engine::Json* plan = call.content.FindTable("EventPlan");
    if (plan && !call.content.TitleTexts().contains(scheduleKey) && !dated.contains(scheduleKey)) {
        writeDated(scheduleKey, engine::DumpJson(EventCalendar::Schedule(*plan, call.now)));
    }
    text += "}}";
    return text;
}

std::string GetTitleData(ContentCall& call) {
    const std::vector<std::string> keys = call.args.Texts("keys");
    if (keys.empty()) {
        return WholeTitleData(call);
    }
    // A client that asks for a few keys, as the game does every minute, is answered without a
    // copy of the whole title data, and only the keys asked for are dated. In key order, as the
    // whole is.
    Json data = Json::object();
    std::vector<std::string> asked = keys;
    std::ranges::sort(asked);
    const auto [last, end] = std::ranges::unique(asked);
    asked.erase(last, end);
    for (const std::string& key : asked) {
        const auto stored = call.content.TitleTexts().find(key);
        if (stored != call.content.TitleTexts().end()) {
            data[key] = stored->second;
        } else if (std::optional<std::string> dated =
                       DatedTitle::Write(call.content, call.now, key)) {
            data[key] = std::move(*dated);
        }
    }
    const engine::Json* plan = call.content.FindTable("EventPlan");
    if (plan && !data.contains(scheduleKey) && std::ranges::find(keys, scheduleKey) != keys.end()) {
        data[scheduleKey] = engine::DumpJson(EventCalendar::Schedule(*plan, call.now));
    }
    return engine::DumpJson({{"data", std::move(data)}});
}

Json GetTitleNews(ContentCall& call) {
    return engine::ToJson(platform::NewsResult{call.content.News()});
}

platform::Documents ReadDocuments(Call& call, Scope scope) {
    const std::vector<std::string> keys = call.args.Texts("keys");
    // Sized as it is read, so that an account stored before there were limits cannot take the
    // server's memory.
    std::optional<platform::Documents> documents =
        call.player.DocumentsWithin(scope, keys, largestAnswerBytes);
    if (!documents) {
        throw Refusal("AnswerTooLarge",
                      fmt::format("The documents asked for hold more than {} bytes; ask for fewer",
                                  largestAnswerBytes));
    }
    return std::move(*documents);
}

/// `{"data":{key:text,...}}` in key order, as the tree of the documents writes, with each text
/// escaped once for as long as it stands.
std::string WriteDocuments(Call& call, Scope scope, const platform::Documents& documents) {
    std::size_t size = 16;
    for (const auto& [key, text] : documents) {
        size += key.size() + text.size() + text.size() / 4 + 8;
    }
    std::string answer;
    answer.reserve(size);
    answer += R"({"data":{)";
    for (bool first = true; const auto& [key, text] : documents) {
        if (!std::exchange(first, false)) {
            answer += ',';
        }
        engine::detail::AppendQuoted(answer, key);
        answer += ':';
        call.player.AppendQuoted(answer, scope, key, text);
    }
    answer += "}}";
    return answer;
}

std::string GetPlayerData(Call& call) {
    if (call.content.FindTable("EventPlan")) {
        EventCalendar::SettleEndedEvent(call.storage, call.player, call.content, call.now);
    }
    const platform::Documents documents = ReadDocuments(call, Scope::Player);
    std::string answer = WriteDocuments(call, Scope::Player, documents);
    Mail::MarkDelivered(call.player, documents);
    return answer;
}

std::string GetReadOnlyData(Call& call) {
    return WriteDocuments(call, Scope::ReadOnly, ReadDocuments(call, Scope::ReadOnly));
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
    const DocumentSizes sizes = call.player.SizeOfDocuments(Scope::Player);
    if (sizes.count > mostDocuments) {
        throw Refusal("TooManyKeys",
                      fmt::format("A player's data may have at most {} keys", mostDocuments));
    }
    if (sizes.bytes > mostDocumentBytes) {
        throw Refusal("DataTooLarge",
                      fmt::format("A player's data may hold at most {} bytes", mostDocumentBytes));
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
