/*
 * Runs the backend client over an embedded service behind a layer that injects faults, over HTTP,
 * and over a backend kept in a folder, and tests the worker transport by itself. Most cases log a
 * client in, tell the fault layer how to treat the coming calls, and compare what the client
 * reports with what the service holds. The client owns its transport, so tests that steer faults
 * keep a reference to the layer beside it. Many loops reuse one client on purpose: what it kept
 * from an earlier answer must not show in a later one, which makes the order of their rows matter.
 */
#include "platform/Device.h"
#include "platform/backend/FaultyTransport.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/WorkerTransport.h"
#include "server/Await.h"
#include "server/EmbeddedTransport.h"
#include "server/HttpServer.h"
#include "server/OpenBackend.h"
#include "server/Service.h"
#include "server/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <latch>
#include <set>

namespace server {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using engine::Json;
using testing::ElementsAre;
using Client = BackendClient;

class Faults : public testing::Test {
protected:
    Faults() { Await(client, &Client::LoginWithDevice, "device", true); }

    // Returns just the error code, so an empty string stands for success.
    std::string Collect(int amount) {
        return Await(client, &Client::ExecuteFunction, "CloudCollectCash", Json{{"amount", amount}})
            .error.code;
    }
    int Cash() { return Await(client, &Client::GetInventory)->currencies.at("CS"); }

    // The order of these three members matters. `faults` is bound while `transport` still owns the
    // layer, and `client` then takes the ownership over, after which `transport` is null and must
    // not be used.
    std::unique_ptr<FaultyTransport> transport = std::make_unique<FaultyTransport>(
        std::make_unique<EmbeddedTransport>(std::make_shared<Service>(ServiceOptions())));
    FaultyTransport& faults = *transport;
    Client client{std::move(transport)};
};

TEST_F(Faults, OnlyACallWhoseAnswerIsDroppedReachesTheService) {
    const int start = Cash();
    faults.Fail("CloudCollectCash", 1);
    EXPECT_EQ(Collect(1), "ServiceUnavailable");
    EXPECT_EQ(Collect(10), "");
    faults.DropAnswer("ExecuteFunction");
    EXPECT_EQ(Collect(100), "ServiceUnavailable");
    faults.SetOffline(true);
    EXPECT_EQ(Collect(1000), "ServiceUnavailable");
    // Ends the offline state, without which the inventory below could not be read.
    faults.Heal();

    // The amounts are powers of ten, so the sum tells which calls took effect: 10 was answered
    // plainly and 100 was booked although its answer was dropped, while 1 and 1000 never arrived.
    EXPECT_EQ(Cash() - start, 110);
    // The layer counts a call even when it does not let it through, so all four are here.
    EXPECT_EQ(faults.Count("CloudCollectCash"), 4);
    EXPECT_EQ(faults.Calls("CloudCollectCash").back()["amount"], 1000);
}

TEST_F(Faults, LateAnswersAreOvertaken) {
    std::vector<std::string> answered;
    const auto send = [&](const std::string& endpoint) {
        // `endpoint` refers to a temporary string that is gone by the time an answer comes, so the
        // callback keeps a copy.
        client.Call(
            engine::Owner::Forever(), endpoint, nullptr,
            [&, endpoint](const Json&) { answered.push_back(endpoint); }, nullptr);
    };
    // A held answer waits for its release, while a delayed one misses a single poll. The calls go
    // out as time, profile, inventory and are answered in the reverse order.
    faults.Hold("GetTime");
    faults.Delay("GetProfile", 1);
    for (const char* endpoint : {"GetTime", "GetProfile", "GetInventory"}) {
        send(endpoint);
    }
    client.Poll();
    EXPECT_THAT(answered, ElementsAre("GetInventory"));
    // The wait runs out because the held GetTime is still pending.
    EXPECT_FALSE(client.WaitForPendingCalls(5ms));
    client.Poll();
    EXPECT_THAT(answered, ElementsAre("GetInventory", "GetProfile"));
    faults.Release("GetTime");
    client.Poll();
    EXPECT_EQ(answered.back(), "GetTime");
}

/// The rig hands each answer on as its own; a made-up answer or a lost one serves every call it
/// is given for, whole.
TEST_F(Faults, AnAnswerGivenForSeveralCallsReachesEachWhole) {
    const std::string time = "2024-03-14T17:07:09Z";
    faults.Answer("GetTime", R"({"time":")" + time + R"("})", 2);
    faults.DropAnswer("GetProfile", 2);
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(Await(client, &Client::GetTime)->time, engine::DateTime::Parse(time));
        EXPECT_EQ(Await(client, &Client::GetProfile).error.message, "The answer was lost");
    }
    // Both faults were set for two calls and the loop has used them up, so the service itself
    // answers here, with its own time.
    EXPECT_NE(Await(client, &Client::GetTime)->time, engine::DateTime::Parse(time));
    EXPECT_EQ(Await(client, &Client::GetProfile).error.code, "");
}

TEST_F(Faults, AMalformedAnswerNeverPassesForAnEmptySave) {
    // The bodies run from no text at all, through a wrong type at the root or under `data`, to a
    // text that is cut short. Even `{}` is malformed, since an answer without documents still
    // carries an empty `data`, as the next test shows.
    for (const char* body : {"", "<html>", "{}", "[]", R"({"data": null})", R"({"data": 5})",
                             R"({"data": {"A": "1")"}) {
        faults.Answer("GetPlayerData", body);
        EXPECT_EQ(Await(client, &Client::GetPlayerData, Client::Keys()).error.code,
                  "MalformedAnswer")
            << body;
    }
}

TEST_F(Faults, DocumentsReadFromAnEarlierAnswerAreTheSameAsReadAnew) {
    using Data = std::map<std::string, std::string>;
    // Each row is a step from the one above it, read by the same client: first the same text
    // again, then one value changed, then the keys in another order, and so on. Moving a row
    // changes what it tests. A row with nullopt is one that has to be refused, and the valid row
    // after it shows that a refused text leaves nothing behind.
    const std::pair<std::string, std::optional<Data>> answers[] = {
        {R"({"data":{"A":"1","B":"x\"y"}})", Data{{"A", "1"}, {"B", "x\"y"}}},
        {R"({"data":{"A":"1","B":"x\"y"}})", Data{{"A", "1"}, {"B", "x\"y"}}},
        {R"({"data":{"A":"2","B":"x\"y"}})", Data{{"A", "2"}, {"B", "x\"y"}}},
        {R"({"data":{"B":"\u00e9\\","A":"2"}})", Data{{"A", "2"}, {"B", "\u00e9\\"}}},
        {R"({"data":{"B":"\\\"","C":""}})", Data{{"B", "\\\""}, {"C", ""}}},
        {R"({"data": {"A": "3"}})", Data{{"A", "3"}}},
        {R"({"data":{"A":"2"}})", Data{{"A", "2"}}},
        {R"({"data":{"A":"1","A":"4"}})", Data{{"A", "4"}}},
        {R"({"data":{}})", Data{}},
        {"{\"data\":{\"A\":\"1\x01\"}}", std::nullopt},
        {R"({"data":{"A":"\x"}})", std::nullopt},
        {R"({"data":{"A":"1"})", std::nullopt},
        {R"({"data":{"A":"1"}}})", std::nullopt},
        {R"({"data":{"A":"1",}})", std::nullopt},
        {R"({"data":{"A":"1"}})", Data{{"A", "1"}}},
        // A text that begins as the one kept does but goes on.
        {R"({"data":{"A":"1\"2"}})", Data{{"A", "1\"2"}}},
        {R"({"data":{"A":"1\"2\\"}})", Data{{"A", "1\"2\\"}}},
        {R"({"data":{"A":"1\"2\\\"3"}})", Data{{"A", "1\"2\\\"3"}}},
        {R"({"data":{"A":"1\"2\\\"3"}})", Data{{"A", "1\"2\\\"3"}}},
        // A text whose last quote is escaped is not closed.
        {R"({"data":{"A":"1\"}})", std::nullopt},
        {R"({"data":{"A":"12345678\u00e9\"\\abcdefgh\t"}})",
         Data{{"A", "12345678\u00e9\"\\abcdefgh\t"}}},
        // Of equal keys the last counts, and only its text is kept for the next answer.
        {R"({"data":{"A":"1"}})", Data{{"A", "1"}}},
        {R"({"data":{"A":"4","A":"1"}})", Data{{"A", "1"}}},
        {R"({"data":{"A":"4"}})", Data{{"A", "4"}}},
        {R"({"data":{"A":"1","A":"4"}})", Data{{"A", "4"}}},
        {R"({"data":{"A":"1"}})", Data{{"A", "1"}}},
    };
    for (const auto& [body, data] : answers) {
        // Set for one call, so each row's body meets exactly one read.
        faults.Answer("GetTitleData", body, 1);
        const auto answer = Await(client, &Client::GetTitleData, Client::Keys());
        if (data) {
            EXPECT_EQ(answer->data, *data) << body;
        } else {
            EXPECT_EQ(answer.error.code, "MalformedAnswer") << body;
        }
    }
}

TEST_F(Faults, SharedTextsAreTheKeptOnesWhileTheirTextsAreAsTheyWere) {
    using Data = std::map<std::string, std::string>;
    struct Answer {
        std::string body;
        Data data;
        /// The keys whose text is the one that the shared answer before handed over.
        std::set<std::string> same;
    };
    // In the fourth row B keeps its text, while A goes from "2" back to "1" and counts as new: a
    // text is compared with the answer just before and not with older ones.
    const Answer answers[] = {
        {R"({"data":{"A":"1","B":"x\"y"}})", {{"A", "1"}, {"B", "x\"y"}}, {}},
        {R"({"data":{"A":"1","B":"x\"y"}})", {{"A", "1"}, {"B", "x\"y"}}, {"A", "B"}},
        {R"({"data":{"A":"2","B":"x\"y"}})", {{"A", "2"}, {"B", "x\"y"}}, {"B"}},
        {R"({"data":{"B":"x\"y","C":"","A":"1"}})", {{"A", "1"}, {"B", "x\"y"}, {"C", ""}}, {"B"}},
        // Read in general, after which nothing kept is trusted.
        {R"({"data": {"A": "1"}})", {{"A", "1"}}, {}},
        {R"({"data":{"A":"1"}})", {{"A", "1"}}, {}},
        {R"({"data":{"A":"1","A":"1"}})", {{"A", "1"}}, {"A"}},
    };
    SharedDocuments before;
    // Copies of the texts themselves, since `before` merely refers to them. A kept text that was
    // overwritten in place would differ from its copy here.
    Data readBefore;
    for (const auto& [body, data, same] : answers) {
        SCOPED_TRACE(body);
        // Two answers, one for the shared read and one for the copied read further down.
        faults.Answer("GetTitleData", body, 2);
        const SharedDocuments shared =
            Await(client, &Client::GetSharedTitleTexts, Client::Keys()).result.value();
        Data read;
        for (const auto& [key, text] : shared) {
            read.emplace(key, *text);
            const auto earlier = before.find(key);
            // This compares identity and not content. The fifth row has the same "1" under A as
            // the fourth, yet it expects no match because the text was made anew.
            EXPECT_EQ(earlier != before.end() && earlier->second == text, same.contains(key))
                << key;
        }
        EXPECT_EQ(read, data);
        // A copied answer of the same text reads the same, and leaves the kept texts as they are.
        EXPECT_EQ(Await(client, &Client::GetTitleData, Client::Keys())->data, data);
        // What a reader holds stays as it was read.
        for (const auto& [key, text] : before) {
            EXPECT_EQ(*text, readBefore.at(key)) << key;
        }
        before = shared;
        readBefore = read;
    }
}

TEST_F(Faults, DocumentsReadAfterTheGameWroteThemAreWhatTheServiceHolds) {
    using Data = std::map<std::string, std::string>;
    // What becomes of a write. Refused and AnswerLost look alike to the client, but after a lost
    // answer the service does hold the change. NeverSent is the reverse: the client is told of
    // success by a made-up answer, and the service holds what it held before.
    enum class Fate { Taken, Refused, AnswerLost, NeverSent };
    struct Write {
        DocumentChanges changes;
        Fate fate;
        // Everything the service holds after this write, including keys from earlier rows. A
        // removed key is absent from the answer rather than empty.
        Data holds;
    };
    // The last three bytes are U+FFFD in UTF-8, the replacement character, which takes the place
    // of the invalid byte \xff.
    const std::string mended = "broken \xef\xbf\xbd";
    const Write writes[] = {
        {{{"A", "plain"}, {"B", R"({"a":"x\"y","b":[1,2]})"}},
         Fate::Taken,
         Data{{"A", "plain"}, {"B", R"({"a":"x\"y","b":[1,2]})"}}},
        {{{"A", "tab\tnew\nline\x01 \u00e9 \u2603 \\"}},
         Fate::Taken,
         Data{{"A", "tab\tnew\nline\x01 \u00e9 \u2603 \\"}, {"B", R"({"a":"x\"y","b":[1,2]})"}}},
        // Mended as it is written, so the service holds the mended text and not the one sent.
        {{{"B", "broken \xff"}},
         Fate::Taken,
         Data{{"A", "tab\tnew\nline\x01 \u00e9 \u2603 \\"}, {"B", mended}}},
        {{{"A", "refused"}},
         Fate::Refused,
         Data{{"A", "tab\tnew\nline\x01 \u00e9 \u2603 \\"}, {"B", mended}}},
        {{{"A", "lost"}, {"B", std::nullopt}}, Fate::AnswerLost, Data{{"A", "lost"}}},
        {{{"A", "never sent"}}, Fate::NeverSent, Data{{"A", "lost"}}},
        {{{"A", "x\"y"}, {"C", "12345678\"\\abcdefgh"}},
         Fate::Taken,
         Data{{"A", "x\"y"}, {"C", "12345678\"\\abcdefgh"}}},
        {{{"C", std::nullopt}}, Fate::Taken, Data{{"A", "x\"y"}}},
        {{{"C", "12345678\"\\abcdefgh"}},
         Fate::Taken,
         Data{{"A", "x\"y"}, {"C", "12345678\"\\abcdefgh"}}},
    };
    for (const auto& [changes, fate, holds] : writes) {
        // Names the row by its first text, so each row needs at least one change.
        SCOPED_TRACE(changes.begin()->second.value_or("(removed)"));
        switch (fate) {
        case Fate::Taken:
            break;
        case Fate::Refused:
            faults.Fail("UpdatePlayerData", 1);
            break;
        case Fate::AnswerLost:
            faults.DropAnswer("UpdatePlayerData", 1);
            break;
        case Fate::NeverSent:
            // The layer answers in the service's place, so the write succeeds for the client
            // without reaching the service.
            faults.Answer("UpdatePlayerData", "{}", 1);
            break;
        }
        const auto write = Await(client, &Client::UpdatePlayerData, changes);
        EXPECT_EQ(write.error.code,
                  fate == Fate::Taken || fate == Fate::NeverSent ? "" : "ServiceUnavailable");
        Json sent = Json::object();
        for (const auto& [key, text] : changes) {
            // A removal is sent as null under its key.
            sent[key] = text ? Json(*text) : Json();
        }
        if (fate != Fate::NeverSent) {
            // As the tree of the changes would have been sent, broken texts mended.
            EXPECT_EQ(faults.Calls("UpdatePlayerData").back(),
                      engine::ParseJson(engine::DumpJson({{"data", sent}})));
        }
        // Read twice: once after the write, and once after a read.
        for (int read = 0; read < 2; ++read) {
            EXPECT_EQ(Await(client, &Client::GetPlayerData, Client::Keys{"A", "B", "C"})->data,
                      holds);
        }
    }
}

TEST(KeptCatalog, AChangedCatalogIsReadAnew) {
    const auto service = std::make_shared<Service>(ServiceOptions());
    Client client(std::make_unique<EmbeddedTransport>(service));
    Await(client, &Client::LoginWithDevice, "device", true);
    const auto firstName = [&](const std::string& version) {
        return Await(client, &Client::GetCatalog, version)->catalog.at(0).displayName;
    };
    const std::string name = firstName("");
    // Asked twice before the edit, so that a catalog from an earlier answer is there to go stale.
    EXPECT_EQ(firstName(""), name);
    service->EditContent([](Content& content) {
        // This is a copy, so its changes count only once SetItem stores them.
        CatalogItem item = content.Catalog().at(0);
        item.displayName = "Renamed";
        content.SetItem(item);
        // Under another version the item is a second entry beside the renamed one and does not
        // replace it.
        item.catalogVersion = "Other";
        item.displayName = "Other's";
        content.SetItem(item);
    });
    EXPECT_EQ(firstName(""), "Renamed");
    EXPECT_EQ(firstName("Other"), "Other's");
    // Reading the other version in between must not make its items the answer for this one.
    EXPECT_EQ(firstName(""), "Renamed");
}

TEST(KeptCatalog, TheSameAnswerIsSharedAndAChangedOneIsNot) {
    const auto service = std::make_shared<Service>(ServiceOptions());
    Client client(std::make_unique<EmbeddedTransport>(service));
    Await(client, &Client::LoginWithDevice, "device", true);
    // Returns the shared catalog itself, so that the test can compare addresses. It is null when
    // no answer came.
    const auto shared = [&](const std::string& version) {
        std::shared_ptr<const platform::CatalogResult> catalog;
        const engine::Lifetime waiting;
        client.GetSharedCatalog(
            waiting, version,
            [&](std::shared_ptr<const platform::CatalogResult> read) { catalog = std::move(read); },
            nullptr);
        // The callback writes to a local variable, so the answer has to be in before the lambda
        // returns.
        EXPECT_TRUE(client.WaitForPendingCalls(60s));
        return catalog;
    };
    const auto first = shared("");
    ASSERT_TRUE(first);
    const std::string name = first->catalog.at(0).displayName;
    // Equal pointers mean that the second answer handed over the very object of the first and
    // built no new one.
    EXPECT_EQ(shared("").get(), first.get());
    EXPECT_EQ(Await(client, &Client::GetCatalog, "")->catalog.size(), first->catalog.size());
    service->EditContent([](Content& content) {
        CatalogItem item = content.Catalog().at(0);
        item.displayName = "Renamed";
        content.SetItem(item);
    });
    const auto renamed = shared("");
    // `first` still owns the old catalog, so the new one cannot have been given the same address
    // by chance.
    EXPECT_NE(renamed.get(), first.get());
    EXPECT_EQ(renamed->catalog.at(0).displayName, "Renamed");
    // What a reader holds stays as it was read.
    EXPECT_EQ(first->catalog.at(0).displayName, name);
    EXPECT_EQ(shared("").get(), renamed.get());
}

TEST(LapsedSession, TheClientLogsInAgainAndSendsTheCallsInTheirOrder) {
    engine::ManualClock clock;
    const auto service = std::make_shared<Service>(ServiceOptions{.clock = &clock});
    auto owned = std::make_unique<FaultyTransport>(std::make_unique<EmbeddedTransport>(service));
    // Taken before the move, after which `owned` is null.
    FaultyTransport& faults = *owned;
    Client client(std::move(owned));
    const std::string player = Await(client, &Client::LoginWithDevice, "device", true)->playerId;

    // The session still serves after 23 hours. The 25 hours added next make it lapse, as the
    // second login counted below shows.
    clock.Advance(23 * 3600);
    EXPECT_EQ(Await(client, &Client::GetProfile)->playerId, player);
    clock.Advance(25 * 3600);
    std::vector<std::string> answered;
    // The three calls are sent without waiting in between, so all of them are under way when the
    // lapsed session is met.
    for (const char* endpoint : {"GetTime", "GetProfile", "GetInventory"}) {
        client.Call(
            engine::Owner::Forever(), endpoint, nullptr,
            [&, endpoint](const Json&) { answered.push_back(endpoint); }, nullptr);
    }
    ASSERT_TRUE(client.WaitForPendingCalls(5s));
    EXPECT_THAT(answered, ElementsAre("GetTime", "GetProfile", "GetInventory"));
    // One login is from the start of the test and one is for the three calls together, not one for
    // each.
    EXPECT_EQ(faults.Count("LoginWithDevice"), 2);

    clock.Advance(25 * 3600);
    service->SetBanned(player, true);
    // The session has lapsed again, but the player is now banned, so the call ends with that
    // reason and not with a profile.
    EXPECT_EQ(Await(client, &Client::GetProfile).error.code, "AccountBanned");
}

TEST(HttpTransport, ASilentOrAbsentServerIsUnavailable) {
    // Blocks whoever asks for the time until the test lets go, which keeps the server from
    // answering GetTime while the client's 100 ms run out.
    struct StuckClock : engine::Clock {
        engine::DateTime UtcNow() const override {
            released.wait();
            return {};
        }
        // A latch stays open once it is at zero, so later calls do not block.
        std::latch released{1};
    } clock;
    Service service({.clock = &clock});
    // Port 0 lets the system choose a free one, and Url() gives the address to use.
    auto http = std::make_unique<HttpServer>(service, "127.0.0.1", 0);
    Client client(OpenHttpTransport(http->Url(), 100ms));

    EXPECT_EQ(Await(client, &Client::GetTime).error.code, "ServiceUnavailable");
    // The stuck request is let go before the server is destroyed, so that no handler is left
    // waiting on the clock.
    clock.released.count_down();
    http.reset();
    // Now nothing listens at the address, and the client sees the same code as for the timeout.
    EXPECT_EQ(Await(client, &Client::GetTime).error.code, "ServiceUnavailable");
    // An address without a scheme is refused when the transport is opened, not at the first call.
    EXPECT_THROW(OpenHttpTransport("example.org:80"), std::invalid_argument);
}

TEST(OpenBackend, WritesStillQueuedAtClosingAreKept) {
    // Declared before the clients and so destroyed after them: the folder outlives whatever still
    // writes to it.
    const TemporaryFolder folder;
    const auto open = [&] {
        platform::Device device;
        auto client =
            std::make_unique<Client>(OpenBackend("", {.dataFolder = folder.path}, device));
        Await(*client, &Client::LoginWithDevice, "device", true);
        return client;
    };
    auto client = open();
    for (int number = 1; number <= 20; ++number) {
        // Nothing waits for these answers, so writes may still be queued when the client is
        // destroyed.
        client->UpdatePlayerData({}, {{"Last", std::to_string(number)}}, nullptr, nullptr);
    }
    client.reset();
    // A second client on the same folder logs in as the same device. Reading "20" shows that the
    // last write was kept and that no earlier one landed after it.
    EXPECT_EQ(Await(*open(), &Client::GetPlayerData, Client::Keys())->data.at("Last"), "20");
}

/// A frame loop that waits for answers is woken once all that it sent are in, and not after it
/// stopped listening.
TEST(WorkerTransport, WakesOnceEveryCallSentHasItsAnswer) {
    // Keeps answers back until three calls are sent. Otherwise the first could be answered before
    // the second is sent, and as nothing else would be pending, that would wake the listener
    // early.
    std::latch answering(1);
    WorkerTransport transport([&answering](const BackendRequest&, auto) {
        answering.wait();
        return BackendResponse{};
    });
    // Atomic because the wake may come from the worker's thread. `delivered` is a plain int, so
    // the answers' callbacks have to run on the thread that polls.
    std::atomic<int> wakes = 0;
    transport.WakeWhenAnswered([&wakes] { ++wakes; });
    int delivered = 0;
    const auto count = [&delivered](const BackendResponse&) { ++delivered; };
    for (int call = 0; call < 3; ++call) {
        transport.Send({}, count);
    }
    // `answers` is the running total, not the number still to come. The loop gives up after 2000
    // rounds of at least 1 ms, so a lost answer fails the test instead of hanging it.
    const auto pollUntil = [&](int answers) {
        for (int round = 0; round < 2000 && delivered < answers; ++round) {
            std::this_thread::sleep_for(1ms);
            transport.Poll();
        }
    };
    answering.count_down();
    pollUntil(3);
    EXPECT_EQ(delivered, 3);
    EXPECT_EQ(wakes, 1);

    // An empty function ends the listening, so the fourth answer leaves the count of wakes at 1.
    transport.WakeWhenAnswered({});
    transport.Send({}, count);
    pollUntil(4);
    EXPECT_EQ(delivered, 4);
    EXPECT_EQ(wakes, 1);
}

} // namespace
} // namespace server
