#pragma once

#include "engine/Lifetime.h"
#include "platform/backend/BackendRecords.h"
#include "platform/backend/BackendTransport.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace platform {

/// The game's calls to the backend service. Each returns at once; exactly one of its callbacks
/// (either may be empty) runs in a later `Poll`, unless its owner has died by then. When a session
/// lapses, the client logs in again with the device of the last login and sends the calls that
/// were turned away once more, in their order.
class BackendClient {
public:
    /// The result is the callback's own: nothing reads it after the call, so it may be taken.
    template <typename Result> using OnSuccess = std::function<void(Result&)>;
    using OnFailure = std::function<void(const BackendError&)>;
    using Keys = std::vector<std::string>;

    explicit BackendClient(std::unique_ptr<BackendTransport> transport)
        : transport(std::move(transport)) {}

    /// Delivers the answers that have arrived. Call it once a frame.
    void Poll() { transport->Poll(); }
    /// See `BackendTransport::WakeWhenAnswered`.
    void WakeWhenAnswered(std::function<void()> answered) {
        transport->WakeWhenAnswered(std::move(answered));
    }
    std::size_t PendingCalls() const { return transport->PendingCalls() + waiting.size(); }
    /// Polls until every call is answered or the time is up, for closing the game. True if none is
    /// left.
    bool WaitForPendingCalls(std::chrono::milliseconds limit);

    // The account. A login's session goes with all later calls.
    void LoginWithDevice(engine::Owner owner, const std::string& deviceId, bool createAccount,
                         OnSuccess<LoginResult> onSuccess, OnFailure onFailure);
    void UnlinkDevice(engine::Owner owner, const std::string& deviceId,
                      OnSuccess<EmptyResult> onSuccess, OnFailure onFailure);
    void LinkGamesServices(engine::Owner owner, const std::string& authCode,
                           OnSuccess<EmptyResult> onSuccess, OnFailure onFailure);
    void GetAccountInfo(engine::Owner owner, OnSuccess<AccountInfo> onSuccess, OnFailure onFailure);
    void GetProfile(engine::Owner owner, OnSuccess<PlayerProfile> onSuccess, OnFailure onFailure);

    // What is the same for every player. No keys means all; no version, the primary catalog.
    void GetTime(engine::Owner owner, OnSuccess<TimeResult> onSuccess, OnFailure onFailure);
    void GetTitleData(engine::Owner owner, const Keys& keys, OnSuccess<DataResult> onSuccess,
                      OnFailure onFailure);
    /// The same, each text shared with the client: a text that the last answer held as well is
    /// handed over as the same text, not copied. The title data is large, every reload asks for
    /// all of it again, and most of it is as it was.
    void GetSharedTitleTexts(engine::Owner owner, const Keys& keys,
                             OnSuccess<SharedDocuments> onSuccess, OnFailure onFailure);
    void GetTitleNews(engine::Owner owner, OnSuccess<NewsResult> onSuccess, OnFailure onFailure);
    /// The catalog is handed over as the client keeps it, to be looked at or copied: the game
    /// asks for the same one at every load, from more than one reader.
    void GetCatalog(engine::Owner owner, const std::string& version,
                    std::function<void(const CatalogResult&)> onSuccess, OnFailure onFailure);
    /// The same, shared with the client, for a reader that holds on to it: the same answer gives
    /// the same catalog, and none is copied.
    void GetSharedCatalog(engine::Owner owner, const std::string& version,
                          std::function<void(std::shared_ptr<const CatalogResult>)> onSuccess,
                          OnFailure onFailure);

    // The player's documents.
    void GetPlayerData(engine::Owner owner, const Keys& keys, OnSuccess<DataResult> onSuccess,
                       OnFailure onFailure);
    void GetReadOnlyData(engine::Owner owner, const Keys& keys, OnSuccess<DataResult> onSuccess,
                         OnFailure onFailure);
    void UpdatePlayerData(engine::Owner owner, const DocumentChanges& changes,
                          OnSuccess<EmptyResult> onSuccess, OnFailure onFailure);

    // The player's goods.
    void GetInventory(engine::Owner owner, OnSuccess<InventoryResult> onSuccess,
                      OnFailure onFailure);
    void PurchaseItem(engine::Owner owner, const PurchaseRequest& request,
                      OnSuccess<PurchaseResult> onSuccess, OnFailure onFailure);
    void ConsumeItem(engine::Owner owner, const std::string& instanceId, int count,
                     OnSuccess<ConsumeResult> onSuccess, OnFailure onFailure);

    // Standings and analytics.
    void GetStatistics(engine::Owner owner, const Keys& names,
                       OnSuccess<StatisticsResult> onSuccess, OnFailure onFailure);
    void GetLeaderboardAroundPlayer(engine::Owner owner, const std::string& statistic, int maxRows,
                                    OnSuccess<LeaderboardResult> onSuccess, OnFailure onFailure);
    void WritePlayerEvent(engine::Owner owner, const std::string& name, const engine::Json& body,
                          OnSuccess<EmptyResult> onSuccess, OnFailure onFailure);

    /// Runs a server function; a null `argument` sends none.
    void ExecuteFunction(engine::Owner owner, const std::string& name, const engine::Json& argument,
                         OnSuccess<FunctionResult> onSuccess, OnFailure onFailure);

    /// Any endpoint, such as one that a feature has added.
    void Call(engine::Owner owner, const std::string& endpoint, const engine::Json& request,
              OnSuccess<engine::Json> onSuccess, OnFailure onFailure);

    /// `Call` in the name of another session, such as an account that the player has logged in to
    /// without leaving their own.
    void CallAs(engine::Owner owner, const std::string& otherSession, const std::string& endpoint,
                const engine::Json& request, OnSuccess<engine::Json> onSuccess,
                OnFailure onFailure);

    /// `Call` with the answer read as a record. An answer without `requiredKey` is a failure rather
    /// than a record of defaults, which could pass for a new player's empty save.
    template <typename Result>
    void CallFor(engine::Owner owner, const std::string& endpoint, const engine::Json& request,
                 const std::string& requiredKey, OnSuccess<Result> onSuccess, OnFailure onFailure) {
        auto result = std::make_shared<Result>();
        Send(
            std::move(owner), endpoint, request, requiredKey,
            [result](const engine::Json& answer) { *result = engine::FromJson<Result>(answer); },
            Bind(std::move(onSuccess), result), std::move(onFailure));
    }

private:
    /// Takes in a successful answer and throws if it is malformed.
    using Reader = std::function<void(const engine::Json&)>;
    /// Takes in a successful answer from its text, or says that it cannot and leaves it to the
    /// `Reader`.
    using TextReader = std::function<bool(std::string_view body)>;

    /// A document as an answer held it, escaped, and as it was read from there.
    struct KeptDocument {
        std::string written;
        SharedText text;
    };
    using KeptDocuments = std::map<std::string, KeptDocument, std::less<>>;

    /// For the answers that hold documents by key: a document whose escaped text is the same as
    /// in the last answer of that endpoint is not read again. Title data and saves are large, and
    /// a reload asks for the same again.
    void CallForDocuments(engine::Owner owner, const std::string& endpoint, const Keys& keys,
                          OnSuccess<DataResult> onSuccess, OnFailure onFailure);
    /// The same, with the texts as the client keeps them.
    void CallForSharedDocuments(engine::Owner owner, const std::string& endpoint, const Keys& keys,
                                OnSuccess<SharedDocuments> onSuccess, OnFailure onFailure);

    template <typename Result>
    static std::function<void()> Bind(OnSuccess<Result> onSuccess, std::shared_ptr<Result> result) {
        return [onSuccess = std::move(onSuccess), result = std::move(result)] {
            if (onSuccess) {
                onSuccess(*result);
            }
        };
    }

    void CallForNothing(engine::Owner owner, const std::string& endpoint,
                        const engine::Json& request, OnSuccess<EmptyResult> onSuccess,
                        OnFailure onFailure);
    void Send(engine::Owner owner, const std::string& endpoint, const engine::Json& request,
              const std::string& requiredKey, Reader read, std::function<void()> onSuccess,
              OnFailure onFailure, const std::string* otherSession = nullptr,
              TextReader readText = {});
    /// The same for a request already written as text.
    void SendText(engine::Owner owner, const std::string& endpoint, std::string body,
                  const std::string& requiredKey, Reader read, std::function<void()> onSuccess,
                  OnFailure onFailure, const std::string* otherSession = nullptr,
                  TextReader readText = {});

    /// A call as it is sent, and again after a new login.
    struct Outgoing {
        std::uint64_t number = 0;
        std::string endpoint;
        std::string body;
        BackendTransport::Handler deliver;
        bool resent = false;
    };

    void Transmit(std::shared_ptr<Outgoing> call);
    /// Whether the answer was taken in to send the call again after a new login.
    bool Retried(const std::shared_ptr<Outgoing>& call, const std::string& sentSession,
                 const BackendResponse& response);
    void LogInAgain();
    void LoggedInAgain(const BackendResponse& response);

    std::unique_ptr<BackendTransport> transport;
    std::string session;
    /// The device of the last successful login, with which a lapsed session is renewed.
    std::string deviceId;
    std::uint64_t sentCalls = 0;
    bool loggingInAgain = false;
    /// Calls to send once the new login is done, by their order.
    std::map<std::uint64_t, std::shared_ptr<Outgoing>> waiting;
    /// By endpoint, the documents of its answers, each as the last answer that held it, or for
    /// the player's own documents as the last write that the service took.
    std::map<std::string, KeptDocuments, std::less<>> keptDocuments;
    /// By version, the text of the last catalog read and what was read from it.
    std::map<std::string, std::pair<std::string, std::shared_ptr<const CatalogResult>>, std::less<>>
        keptCatalogs;
};

} // namespace platform
