/*
 * Turns typed calls into JSON requests for the transport and hands the answers back as records.
 * The endpoint methods lead into `SendText`, which binds reading, owner check and callbacks into
 * one handler. A successful answer is offered first to a text reader, where the call has one, so
 * that kept documents and catalogs are reused; otherwise `Interpret` parses it. `Transmit` sends
 * under the current session, and a 401 may pass through `Retried` and `LogInAgain` to
 * `LoggedInAgain`, which sends or fails the calls parked in `waiting`. `CallAs` takes no part in
 * that renewal.
 */
#include "platform/backend/BackendClient.h"

#include "engine/JsonParser.h"

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

using engine::Json;
using engine::Owner;

namespace {

/// Hands a successful answer to `read`, and returns the error for any other.
std::optional<BackendError> Interpret(const BackendResponse& response,
                                      const std::string& requiredKey,
                                      const std::function<void(const Json&)>& read) {
    const bool succeeded = response.status == BackendResponse::okStatus;
    // A failure must carry a `code`, whatever the call itself required. With an empty required
    // key, any JSON object counts as a success.
    const std::string key = succeeded ? requiredKey : "code";
    try {
        // `answer` refers into this local tree, so a reader has to copy out whatever should
        // outlast the call.
        const engine::detail::ParsedTree parsed(response.body);
        const Json& answer = parsed.tree;
        if (!answer.is_object() || (!key.empty() && !answer.contains(key))) {
            throw std::runtime_error("it is not the expected record");
        }
        // Null would be read as an empty list. Only a server function may have nothing to say.
        if (!key.empty() && key != "result" && answer[key].is_null()) {
            throw std::runtime_error("\"" + key + "\" is null");
        }
        if (!succeeded) {
            return engine::FromJson<BackendError>(answer);
        }
        // An exception from the reader ends in the catch below, so a record of the wrong form
        // becomes a failure even with a good status. Readers therefore convert first and change
        // the client's state afterwards.
        read(answer);
        return std::nullopt;
    } catch (const std::exception& error) {
        BackendError failure;
        failure.code = "MalformedAnswer";
        failure.message = std::string("The server's answer cannot be read: ") + error.what();
        return failure;
    }
}

/// Where the text that begins after the opening quote at `from` ends, at its closing quote.
std::optional<std::size_t> ClosingQuote(std::string_view body, std::size_t from) {
    // When the quote just found is an escaped one, the loop's increment steps past it and the
    // search goes on.
    for (std::size_t at = from;; ++at) {
        at = body.find('"', at);
        if (at == std::string_view::npos) {
            return std::nullopt;
        }
        std::size_t backslashes = 0;
        // A quote is escaped if an odd number of backslashes stands before it: in `a\"b"` the
        // quote at 2 has one and is passed over, so 4 is returned; in `a\\"` the quote at 3 has
        // two and closes the text. The bound at `from` keeps the count inside the text.
        while (at - backslashes > from && body[at - backslashes - 1] == '\\') {
            ++backslashes;
        }
        if (backslashes % 2 == 0) {
            return at;
        }
    }
}

/// Reads `{"data":{"key":"text",...}}`, written as the service writes it, without a tree in
/// between, and takes a text from `kept` where its escaped form is the same. Nothing for an
/// answer of any other shape or with a malformed text, which the general reading then takes.
/// `changed` receives the escaped form of each text that was not kept as it stands.
std::optional<SharedDocuments>
ReadDocuments(std::string_view body, std::map<std::string, std::string, std::less<>>& changed,
              const auto& kept) {
    // The match is exact. A single space after the colon is enough to send the answer to the
    // general reading.
    constexpr std::string_view head = R"({"data":{)";
    if (!body.starts_with(head)) {
        return std::nullopt;
    }
    SharedDocuments result;
    std::size_t at = head.size();
    // Moves on by one character even if it is not the expected one, which does no harm because a
    // mismatch always ends this reading.
    const auto next = [&](char expected) { return at < body.size() && body[at++] == expected; };
    // No documents at all: in `{"data":{}}` the head takes 9 characters and the two braces bring
    // `at` to 11, the full length.
    if (at < body.size() && body[at] == '}') {
        ++at;
        return next('}') && at == body.size() ? std::optional(std::move(result)) : std::nullopt;
    }
    for (;;) {
        if (!next('"')) {
            return std::nullopt;
        }
        const std::size_t keyStart = at;
        const std::optional<std::size_t> keyEnd = ClosingQuote(body, keyStart);
        if (!keyEnd) {
            return std::nullopt;
        }
        const std::string_view key = body.substr(keyStart, *keyEnd - keyStart);
        at = *keyEnd + 1;
        // A key is plain text as the service writes it; any other is left to the general reading.
        if (std::ranges::any_of(key, [](char c) { return c < ' ' || c > '~' || c == '\\'; }) ||
            !next(':') || !next('"')) {
            return std::nullopt;
        }
        // In `{"data":{"a":"x"}}` the key starts at 10 and the text at 14; its closing quote is at
        // 15 and the two braces at 16 and 17. If a key comes twice, `try_emplace` returns the
        // entry already there and the later text replaces the earlier.
        const std::size_t textStart = at;
        // The service writes the keys in order, so each goes at the end.
        SharedText& text = result.try_emplace(result.end(), std::string(key))->second;
        // The order of the tests below matters: once the kept form has matched, that many
        // characters are known to follow, so the second `substr` starts at the end of the body at
        // the latest. Past the end it would throw.
        std::string_view escaped;
        // A kept text is whole, so that a quote right after it in the answer closes it: the
        // answer need not be searched for its end.
        if (const auto found = kept.find(key);
            found != kept.end() &&
            body.substr(textStart, found->second.written.size()) == found->second.written &&
            body.substr(textStart + found->second.written.size(), 1) == "\"") {
            escaped = body.substr(textStart, found->second.written.size());
            text = found->second.text;
            // A key that came earlier in this answer with another text left its escaped form here.
            // Without this removal, that form would be kept next to the later text, and the two
            // would not belong together.
            if (const auto earlier = changed.find(key); earlier != changed.end()) {
                changed.erase(earlier);
            }
        } else {
            // Decoding the text finds its closing quote as well.
            std::optional<engine::LeadingText> read =
                engine::ReadLeadingText(body.substr(textStart - 1));
            if (!read) {
                return std::nullopt;
            }
            // The reading began at the opening quote, so its length counts both quotes: for `"ab"`
            // it is 4, and 2 characters remain.
            escaped = body.substr(textStart, read->length - 2);
            text = std::make_shared<const std::string>(std::move(read->text));
            changed.insert_or_assign(std::string(key), std::string(escaped));
        }
        at = textStart + escaped.size() + 1;
        // At the end of the body the zero character stands in; it is neither a brace nor a comma,
        // so a cut-off answer is refused.
        const char after = at < body.size() ? body[at++] : '\0';
        if (after == '}') {
            return next('}') && at == body.size() ? std::optional(std::move(result)) : std::nullopt;
        }
        if (after != ',') {
            return std::nullopt;
        }
    }
}

} // namespace

bool BackendClient::WaitForPendingCalls(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The first poll runs even with a limit of zero. Callbacks run inside `Poll` and may send
    // further calls, which are then waited for as well, as are calls parked behind a new login.
    for (Poll(); PendingCalls() > 0 && std::chrono::steady_clock::now() < deadline; Poll()) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return PendingCalls() == 0;
}

void BackendClient::LoginWithDevice(Owner owner, const std::string& deviceId, bool createAccount,
                                    OnSuccess<LoginResult> onSuccess, OnFailure onFailure) {
    auto result = std::make_shared<LoginResult>();
    // Runs before the handler asks whether the owner is alive, so the session is taken over even
    // if nobody is left to hear of the login. The session and the device are set together, and
    // only after the record has been read without error.
    const auto read = [this, result, deviceId](const Json& answer) {
        *result = engine::FromJson<LoginResult>(answer);
        session = result->session;
        this->deviceId = deviceId;
    };
    Send(std::move(owner), "LoginWithDevice",
         {{"deviceId", deviceId}, {"createAccount", createAccount}}, "session", read,
         Bind(std::move(onSuccess), result), std::move(onFailure));
}

void BackendClient::UnlinkDevice(Owner owner, const std::string& deviceId,
                                 OnSuccess<EmptyResult> onSuccess, OnFailure onFailure) {
    CallForNothing(std::move(owner), "UnlinkDevice", {{"deviceId", deviceId}}, std::move(onSuccess),
                   std::move(onFailure));
}

void BackendClient::LinkGamesServices(Owner owner, const std::string& authCode,
                                      OnSuccess<EmptyResult> onSuccess, OnFailure onFailure) {
    CallForNothing(std::move(owner), "LinkGamesServices", {{"authCode", authCode}},
                   std::move(onSuccess), std::move(onFailure));
}

void BackendClient::GetAccountInfo(Owner owner, OnSuccess<AccountInfo> onSuccess,
                                   OnFailure onFailure) {
    CallFor(std::move(owner), "GetAccountInfo", Json::object(), "playerId", std::move(onSuccess),
            std::move(onFailure));
}

void BackendClient::GetProfile(Owner owner, OnSuccess<PlayerProfile> onSuccess,
                               OnFailure onFailure) {
    CallFor(std::move(owner), "GetProfile", Json::object(), "playerId", std::move(onSuccess),
            std::move(onFailure));
}

void BackendClient::GetTime(Owner owner, OnSuccess<TimeResult> onSuccess, OnFailure onFailure) {
    CallFor(std::move(owner), "GetTime", Json::object(), "time", std::move(onSuccess),
            std::move(onFailure));
}

void BackendClient::GetTitleData(Owner owner, const Keys& keys, OnSuccess<DataResult> onSuccess,
                                 OnFailure onFailure) {
    CallForDocuments(std::move(owner), "GetTitleData", keys, std::move(onSuccess),
                     std::move(onFailure));
}

// Uses the same endpoint name as `GetTitleData`, so both draw on the same kept texts and either
// one's answer spares the other the decoding.
void BackendClient::GetSharedTitleTexts(Owner owner, const Keys& keys,
                                        OnSuccess<SharedDocuments> onSuccess, OnFailure onFailure) {
    CallForSharedDocuments(std::move(owner), "GetTitleData", keys, std::move(onSuccess),
                           std::move(onFailure));
}

void BackendClient::GetTitleNews(Owner owner, OnSuccess<NewsResult> onSuccess,
                                 OnFailure onFailure) {
    CallFor(std::move(owner), "GetTitleNews", Json::object(), "news", std::move(onSuccess),
            std::move(onFailure));
}

void BackendClient::GetCatalog(Owner owner, const std::string& version,
                               std::function<void(const CatalogResult&)> onSuccess,
                               OnFailure onFailure) {
    // The reference is only sure to hold during the callback. A reader that needs the catalog for
    // longer must copy it or call `GetSharedCatalog` itself.
    GetSharedCatalog(
        std::move(owner), version,
        [onSuccess = std::move(onSuccess)](const std::shared_ptr<const CatalogResult>& catalog) {
            if (onSuccess) {
                onSuccess(*catalog);
            }
        },
        std::move(onFailure));
}

void BackendClient::GetSharedCatalog(
    Owner owner, const std::string& version,
    std::function<void(std::shared_ptr<const CatalogResult>)> onSuccess, OnFailure onFailure) {
    // Filled by the reading of the answer; it stays whole while the callback runs, even if a
    // later answer replaces what is kept.
    auto result = std::make_shared<std::shared_ptr<const CatalogResult>>();
    // Carries the answer's text from `readText`, which sees only the text, to `read`, which sees
    // only the tree but has to keep both.
    auto body = std::make_shared<std::string>();
    // The game asks for the same catalog at every load; an answer of the same text as the last
    // of that version reads as that one did.
    const auto readText = [this, version, result, body](std::string_view text) {
        // The whole text is compared, under the version that was asked for; an empty version is a
        // key like any other.
        if (const auto kept = keptCatalogs.find(version);
            kept != keptCatalogs.end() && kept->second.first == text) {
            *result = kept->second.second;
            return true;
        }
        *body = text;
        // Sends the handler on to `read`, for which the text has just been put aside.
        return false;
    };
    const auto read = [this, version, result, body](const Json& answer) {
        *result = std::make_shared<const CatalogResult>(engine::FromJson<CatalogResult>(answer));
        // Reached only if the catalog was read without error, so a malformed answer leaves the
        // earlier entry in place. The kept catalog and the one handed to the callback are the same
        // object.
        keptCatalogs.insert_or_assign(version, std::pair{std::move(*body), *result});
    };
    const auto delivered = [onSuccess = std::move(onSuccess), result] {
        if (onSuccess) {
            onSuccess(*result);
        }
    };
    Send(std::move(owner), "GetCatalog", {{"catalogVersion", version}}, "catalog", read, delivered,
         std::move(onFailure), nullptr, readText);
}

// `UpdatePlayerData` stores what it wrote under this endpoint's name. The two names must stay the
// same, or a reload would decode every written document again.
void BackendClient::GetPlayerData(Owner owner, const Keys& keys, OnSuccess<DataResult> onSuccess,
                                  OnFailure onFailure) {
    CallForDocuments(std::move(owner), "GetPlayerData", keys, std::move(onSuccess),
                     std::move(onFailure));
}

void BackendClient::GetReadOnlyData(Owner owner, const Keys& keys, OnSuccess<DataResult> onSuccess,
                                    OnFailure onFailure) {
    CallForDocuments(std::move(owner), "GetReadOnlyData", keys, std::move(onSuccess),
                     std::move(onFailure));
}

void BackendClient::UpdatePlayerData(Owner owner, const DocumentChanges& changes,
                                     OnSuccess<EmptyResult> onSuccess, OnFailure onFailure) {
    // The same text as the tree of the changes would give, written here so that each document's
    // escaped form is at hand: the service stores what it is sent, and answers the next read of
    // those documents with the same escaped texts, so a reload need not decode what the game
    // wrote as it left. A text mended in the writing does not read back as itself and is not
    // kept; a removed document is forgotten.
    using Written = std::vector<std::pair<std::string, std::optional<KeptDocument>>>;
    auto written = std::make_shared<Written>();
    written->reserve(changes.size());
    // Setting `a` to `x` and removing `b` gives `{"data":{"a":"x","b":null}}`.
    std::string body = R"({"data":{)";
    for (const auto& [key, text] : changes) {
        // Only the first entry finds the opening brace at the end. A document that itself ends in
        // a brace is followed by its closing quote, so it cannot be mistaken for that.
        if (body.back() != '{') {
            body += ',';
        }
        engine::detail::AppendQuoted(body, key);
        body += ':';
        if (!text) {
            body += "null";
            written->emplace_back(key, std::nullopt);
            continue;
        }
        // Taken after the key and before the text, so that the comparison below speaks of this
        // text alone.
        const std::uint64_t mended = engine::detail::MendedTexts();
        // The position of the opening quote. For the text `ab`, 4 characters are appended, and the
        // `substr` below takes the 2 between the quotes.
        const std::size_t from = body.size();
        engine::detail::AppendQuoted(body, *text);
        if (engine::detail::MendedTexts() == mended) {
            written->emplace_back(key, KeptDocument{body.substr(from + 1, body.size() - from - 2),
                                                    std::make_shared<const std::string>(*text)});
        } else {
            // Recorded in the same way as a removal: when the write succeeds, the older kept form
            // of this document is dropped, and the next answer is decoded.
            written->emplace_back(key, std::nullopt);
        }
    }
    body += "}}";
    // Only a write that the service took is kept; one whose answer was lost may have been
    // taken too, and is then read from the answer.
    const auto read = [this, written](const Json&) {
        // Runs when the answer arrives, not when the call is made, so until then reads still
        // compare against the earlier texts. Documents that this write did not touch stay kept.
        KeptDocuments& kept = keptDocuments["GetPlayerData"];
        for (auto& [key, document] : *written) {
            if (document) {
                kept.insert_or_assign(key, std::move(*document));
                // Taken once; a second reading of the answer would forget the key.
                document.reset();
            } else if (const auto found = kept.find(key); found != kept.end()) {
                kept.erase(found);
            }
        }
    };
    // The required key is empty, since a successful write needs no more than an object as its
    // answer.
    SendText(std::move(owner), "UpdatePlayerData", std::move(body), "", read,
             Bind(std::move(onSuccess), std::make_shared<EmptyResult>()), std::move(onFailure));
}

void BackendClient::GetInventory(Owner owner, OnSuccess<InventoryResult> onSuccess,
                                 OnFailure onFailure) {
    CallFor(std::move(owner), "GetInventory", Json::object(), "items", std::move(onSuccess),
            std::move(onFailure));
}

void BackendClient::PurchaseItem(Owner owner, const PurchaseRequest& request,
                                 OnSuccess<PurchaseResult> onSuccess, OnFailure onFailure) {
    CallFor(std::move(owner), "PurchaseItem", engine::ToJson(request), "items",
            std::move(onSuccess), std::move(onFailure));
}

void BackendClient::ConsumeItem(Owner owner, const std::string& instanceId, int count,
                                OnSuccess<ConsumeResult> onSuccess, OnFailure onFailure) {
    CallFor(std::move(owner), "ConsumeItem", {{"instanceId", instanceId}, {"count", count}},
            "remainingUses", std::move(onSuccess), std::move(onFailure));
}

void BackendClient::GetStatistics(Owner owner, const Keys& names,
                                  OnSuccess<StatisticsResult> onSuccess, OnFailure onFailure) {
    CallFor(std::move(owner), "GetStatistics", {{"names", names}}, "statistics",
            std::move(onSuccess), std::move(onFailure));
}

void BackendClient::GetLeaderboardAroundPlayer(Owner owner, const std::string& statistic,
                                               int maxRows, OnSuccess<LeaderboardResult> onSuccess,
                                               OnFailure onFailure) {
    CallFor(std::move(owner), "GetLeaderboardAroundPlayer",
            {{"statistic", statistic}, {"maxRows", maxRows}}, "rows", std::move(onSuccess),
            std::move(onFailure));
}

void BackendClient::WritePlayerEvent(Owner owner, const std::string& name, const Json& body,
                                     OnSuccess<EmptyResult> onSuccess, OnFailure onFailure) {
    CallForNothing(std::move(owner), "WritePlayerEvent", {{"name", name}, {"body", body}},
                   std::move(onSuccess), std::move(onFailure));
}

// `result` is the one key that `Interpret` lets be null: `{"result":null}` goes on to the reader,
// while `{}` fails as a malformed answer.
void BackendClient::ExecuteFunction(Owner owner, const std::string& name, const Json& argument,
                                    OnSuccess<FunctionResult> onSuccess, OnFailure onFailure) {
    CallFor(std::move(owner), "ExecuteFunction", {{"name", name}, {"argument", argument}}, "result",
            std::move(onSuccess), std::move(onFailure));
}

void BackendClient::Call(Owner owner, const std::string& endpoint, const Json& request,
                         OnSuccess<Json> onSuccess, OnFailure onFailure) {
    // The tree is copied into this result because the parsed one is gone when `Interpret` returns.
    auto result = std::make_shared<Json>();
    Send(
        std::move(owner), endpoint, request, "", [result](const Json& answer) { *result = answer; },
        Bind(std::move(onSuccess), result), std::move(onFailure));
}

void BackendClient::CallAs(Owner owner, const std::string& otherSession,
                           const std::string& endpoint, const Json& request,
                           OnSuccess<Json> onSuccess, OnFailure onFailure) {
    auto result = std::make_shared<Json>();
    // The session is passed as a pointer, which `SendText` reads before it returns and does not
    // put into the handler, so the caller's string need not outlive this call. A 401 goes straight
    // to `onFailure`.
    Send(
        std::move(owner), endpoint, request, "", [result](const Json& answer) { *result = answer; },
        Bind(std::move(onSuccess), result), std::move(onFailure), &otherSession);
}

// The content of the answer is ignored, but it must still be a JSON object; anything else reaches
// `onFailure`.
void BackendClient::CallForNothing(Owner owner, const std::string& endpoint, const Json& request,
                                   OnSuccess<EmptyResult> onSuccess, OnFailure onFailure) {
    Send(
        std::move(owner), endpoint, request, "", [](const Json&) {},
        Bind(std::move(onSuccess), std::make_shared<EmptyResult>()), std::move(onFailure));
}

void BackendClient::CallForDocuments(Owner owner, const std::string& endpoint, const Keys& keys,
                                     OnSuccess<DataResult> onSuccess, OnFailure onFailure) {
    // The reader has the texts to itself, each a copy of the one that the client keeps.
    const auto copied = [onSuccess = std::move(onSuccess)](SharedDocuments& documents) {
        // Without a callback the texts are not copied, though the client has by then kept them for
        // the next read.
        if (!onSuccess) {
            return;
        }
        DataResult result;
        for (const auto& [key, text] : documents) {
            result.data.try_emplace(result.data.end(), key, *text);
        }
        onSuccess(result);
    };
    CallForSharedDocuments(std::move(owner), endpoint, keys, copied, std::move(onFailure));
}

void BackendClient::CallForSharedDocuments(Owner owner, const std::string& endpoint,
                                           const Keys& keys, OnSuccess<SharedDocuments> onSuccess,
                                           OnFailure onFailure) {
    auto result = std::make_shared<SharedDocuments>();
    // The general reading, used when `readText` declined the answer. It forgets everything kept
    // for this endpoint, so the next answer is decoded in full and fills the store again.
    const auto read = [this, endpoint, result](const Json& answer) {
        DataResult documents = engine::FromJson<DataResult>(answer);
        result->clear();
        for (auto& [key, text] : documents.data) {
            result->try_emplace(result->end(), key,
                                std::make_shared<const std::string>(std::move(text)));
        }
        // What the kept texts were written from is not known.
        keptDocuments.erase(endpoint);
    };
    const auto readText = [this, endpoint, result](std::string_view body) {
        // Changes are gathered in `changed` first, so an answer that is given up halfway leaves
        // the kept documents as they were.
        KeptDocuments& kept = keptDocuments[endpoint];
        std::map<std::string, std::string, std::less<>> changed;
        std::optional<SharedDocuments> documents = ReadDocuments(body, changed, kept);
        if (!documents) {
            return false;
        }
        // The others are kept as they stand.
        for (auto& [key, escaped] : changed) {
            // The kept entry and the result share one string, so the next answer with the same
            // escaped form hands out that very object. `at` finds every key, because
            // `ReadDocuments` enters a key into its result before it marks it as changed. Kept
            // keys that this answer lacks stay, since a call may ask for only some.
            kept.insert_or_assign(key, KeptDocument{std::move(escaped), documents->at(key)});
        }
        *result = std::move(*documents);
        return true;
    };
    Send(std::move(owner), endpoint, {{"keys", keys}}, "data", read,
         Bind(std::move(onSuccess), result), std::move(onFailure), nullptr, readText);
}

void BackendClient::Send(Owner owner, const std::string& endpoint, const Json& request,
                         const std::string& requiredKey, Reader read,
                         std::function<void()> onSuccess, OnFailure onFailure,
                         const std::string* otherSession, TextReader readText) {
    SendText(std::move(owner), endpoint, engine::DumpJson(request), requiredKey, std::move(read),
             std::move(onSuccess), std::move(onFailure), otherSession, std::move(readText));
}

void BackendClient::SendText(Owner owner, const std::string& endpoint, std::string body,
                             const std::string& requiredKey, Reader read,
                             std::function<void()> onSuccess, OnFailure onFailure,
                             const std::string* otherSession, TextReader readText) {
    // Owns all that it needs, as it runs in a later poll, when the arguments of this call are
    // gone.
    auto handler = [owner = std::move(owner), endpoint, requiredKey, read = std::move(read),
                    readText = std::move(readText), onSuccess = std::move(onSuccess),
                    onFailure = std::move(onFailure)](const BackendResponse& response) {
        std::optional<BackendError> error;
        // The text reader sees successful answers only. If it returns true, no tree is built and
        // `error` stays empty; if it returns false, or there is none, `Interpret` decides.
        if (!readText || response.status != BackendResponse::okStatus || !readText(response.body)) {
            error = Interpret(response, requiredKey, read);
        }
        // Checked after the reading on purpose of its effects: a new session and the kept
        // documents are taken in even for a dead owner, and only the callbacks are left out.
        if (!owner.IsAlive()) {
            return;
        }
        if (!error) {
            // Needs no test for an empty function, as the callers pass a wrapper that tests the
            // caller's own callback.
            onSuccess();
        } else if (onFailure) {
            // `Interpret` does not know the endpoint, so it is added here. A malformed answer to a
            // successful call arrives with the code `MalformedAnswer` and the successful status.
            error->endpoint = endpoint;
            error->status = response.status;
            onFailure(*error);
        }
    };
    // Another account's call goes out as it is: a new login could only be of this device's own.
    if (otherSession) {
        transport->Send({endpoint, *otherSession, std::move(body)}, std::move(handler));
        return;
    }
    // The numbers rise with each call, and `waiting` is sorted by them, which is how the calls
    // keep their order through a new login.
    auto call = std::make_shared<Outgoing>(
        Outgoing{++sentCalls, endpoint, std::move(body), std::move(handler)});
    // The session is known to have lapsed at this point, so sending now would only earn another
    // 401.
    if (loggingInAgain) {
        waiting.emplace(call->number, std::move(call));
    } else {
        Transmit(std::move(call));
    }
}

void BackendClient::Transmit(std::shared_ptr<Outgoing> call) {
    // The session is read at the moment of sending, so a call that is sent again carries the
    // renewed one. The body is copied because it may be needed a second time.
    BackendRequest request{call->endpoint, session, call->body};
    // The session it was sent with is captured, since `session` may have changed by the time the
    // answer arrives. The shared pointer keeps the call alive until then.
    transport->Send(std::move(request),
                    [this, call, sentSession = session](BackendResponse&& response) {
                        if (!Retried(call, sentSession, response)) {
                            call->deliver(std::move(response));
                        }
                    });
}

bool BackendClient::Retried(const std::shared_ptr<Outgoing>& call, const std::string& sentSession,
                            const BackendResponse& response) {
    constexpr int notAuthenticated = 401;
    // Without a session or a known device there is nothing to renew. A call gets one second
    // chance, so a service that keeps answering 401 cannot cause an endless round, and a refused
    // login is itself the final answer.
    if (response.status != notAuthenticated || sentSession.empty() || deviceId.empty() ||
        call->resent || call->endpoint == "LoginWithDevice") {
        return false;
    }
    call->resent = true;
    // Say two calls went out under session A. The 401 of the first brings a login and session B;
    // the 401 of the second comes after that, sees that A is no longer current, and is sent again
    // without a second login.
    if (!loggingInAgain && sentSession != session) {
        // A login after this call was sent has already renewed the session.
        Transmit(call);
        return true;
    }
    // Parked under its first number: if call 3 is turned away and call 5 was made during the
    // login, 3 still goes out before 5.
    waiting.emplace(call->number, call);
    // Several calls may be turned away during one login. The first starts it, and the others only
    // join the queue.
    if (!loggingInAgain) {
        LogInAgain();
    }
    return true;
}

void BackendClient::LogInAgain() {
    // Set before anything is sent, so that calls made from here on are parked until
    // `LoggedInAgain` clears it.
    loggingInAgain = true;
    // No account may be created here: if the device is no longer known, the login has to fail
    // rather than continue the game in a new, empty account.
    const Json request = {{"deviceId", deviceId}, {"createAccount", false}};
    // Goes to the transport directly, with no session. Through `SendText` it would be parked
    // behind itself, and nothing would ever release the queue.
    transport->Send({"LoginWithDevice", "", engine::DumpJson(request)},
                    [this](const BackendResponse& response) { LoggedInAgain(response); });
}

void BackendClient::LoggedInAgain(const BackendResponse& response) {
    // Cleared before the queue is worked off, because callbacks run below may make new calls,
    // which would otherwise be parked with no login under way.
    loggingInAgain = false;
    std::optional<LoginResult> login;
    const std::optional<BackendError> error =
        Interpret(response, "session",
                  [&](const Json& answer) { login = engine::FromJson<LoginResult>(answer); });
    if (!error) {
        session = login->session;
    }
    // A login answer with a good status that cannot be read must not be passed on as it is: `{}`
    // lacks a session, yet `UpdatePlayerData` would take it for a successful write. It is replaced
    // by a failure; a real failure is passed on unchanged.
    const BackendResponse failure =
        response.status == BackendResponse::okStatus
            ? BackendResponse::Unavailable("The answer to a new login cannot be read")
            : response;
    // The calls go out or fail in their order; a failure reaches each as that of its own call.
    for (auto calls = std::exchange(waiting, {}); auto& [number, call] : calls) {
        if (error) {
            // Each call gets a copy of its own, as the handler may take the response apart. It
            // bypasses `Retried`, so a login refused with 401 does not start another one for these
            // calls. The queue was emptied before the loop, so a callback that parks new calls
            // does not disturb it.
            call->deliver(BackendResponse(failure));
        } else {
            Transmit(call);
        }
    }
}

} // namespace platform
