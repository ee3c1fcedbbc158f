/*
 * Runs one set of tests over three set-ups: calls made within the process, calls over HTTP, and
 * calls within the process to a service on Postgres. The fixture builds a service with a small
 * catalog and a clock that moves only when told, then logs `client` in as the device "first";
 * `other` starts without a session. A test makes its calls through Await, which blocks until the
 * answer is in, and reaches into the service directly for what a client cannot do, such as banning
 * or setting a statistic.
 */
#include "platform/backend/HttpTransport.h"
#include "server/Await.h"
#include "server/EmbeddedTransport.h"
#include "server/HttpServer.h"
#include "server/Registry.h"
#include "server/Service.h"
#include "server/TestDatabase.h"

#include <gmock/gmock.h>

// What the game may rely on, whichever way its calls travel and whichever database keeps them.
namespace server {
namespace {

using namespace platform;
using engine::Json;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;
using Client = BackendClient;
using Keys = Client::Keys;

/// Changes something of every kind, then ends as the argument says.
Json Meddle(Call& call) {
    // The changes come before the ending is looked at, so a refusal or a crash has something to
    // undo.
    call.player.AddCurrency(currency::cash, 1);
    call.player.GrantItem("card");
    call.player.Write(Scope::ReadOnly, "Meddled", true);
    if (call.args.Text("end") == "refuse") {
        throw Refusal("No");
    }
    // Asking an empty object for a missing key throws an exception that is not a Refusal, which
    // stands for a fault in a function. Any other text ends well, with null as the result.
    return call.args.Text("end") == "crash" ? Json::object().at("missing") : Json();
}

// One body under three names, since only the form of a refusal differs: the status is "Error" as
// text, 0 as a number, or there is no result at all.
const Function functions[] = {
    {"MeddleText", StatusStyle::Text, Meddle},
    {"MeddleNumber", StatusStyle::Number, Meddle},
    {"MeddleNone", StatusStyle::None, Meddle},
};

class Contract : public testing::TestWithParam<std::string> {
protected:
    // The content is set before the login, because that login creates the account, which receives
    // the starting goods: 100 CS and 50 DM.
    Contract() {
        service->EditContent([](Content& content) {
            content.SetTable("StartingGoods", {{"currencies", {{"CS", 100}, {"DM", 50}}}});
            // Puts the items into the catalog version that Buy asks for.
            const auto add = [&](CatalogItem item) {
                item.catalogVersion = "Test";
                content.SetItem(item);
            };
            add({.itemId = "card",
                 .prices = {{"DM", 5}, {"CS", 60}},
                 .tags = {"Card"},
                 .stackable = true});
            add({.itemId = "box", .prices = {{"RM", 99}}});
            // The next three carry one rule each: a house can be owned once, a pass runs out after
            // 100 seconds, and a voucher does not stay in the inventory.
            add({.itemId = "house", .prices = {{"CS", 10}}, .unique = true});
            add({.itemId = "pass", .prices = {{"DM", 1}}, .lifetimeSeconds = 100});
            add({.itemId = "voucher", .transient = true});
            // Card and box are both listed twice: the cards join one stack, while the boxes, not
            // being stackable, become two instances.
            add({.itemId = "offer",
                 .prices = {{"DM", 10}},
                 .bundle = Bundle{{"card", "box", "card", "box", "voucher"}, {{"RS", 7}}}});
            // The unknown item comes after a good one, so the purchase has to fail without leaving
            // the card, the RS or the payment behind.
            add({.itemId = "broken",
                 .prices = {{"DM", 10}},
                 .bundle = Bundle{{"card", "gone"}, {{"RS", 7}}}});
        });
        playerId = LogIn(client, "first")->playerId;
    }

    // Without a Postgres database the constructor has already run on the embedded one; skipping
    // here keeps the test body from passing as a Postgres run.
    void SetUp() override {
        if (GetParam() == "Postgres" && database.Url().empty()) {
            GTEST_SKIP() << TestDatabase::Missing();
        }
    }

    // Runs while the members are being initialised, as both clients are built from it. It reads
    // `http` and `service`, so these must be declared before the clients.
    std::unique_ptr<BackendTransport> Connect() {
        if (http) {
            return OpenHttpTransport(http->Url(), std::chrono::seconds(60));
        }
        return std::make_unique<EmbeddedTransport>(service);
    }

    static Outcome<LoginResult> LogIn(Client& who, const std::string& device, bool create = true) {
        return Await(who, &Client::LoginWithDevice, device, create);
    }

    // The price is what the buyer expects to pay; if it differs from the catalog's, the purchase
    // is refused.
    Outcome<PurchaseResult> Buy(const std::string& itemId, const std::string& code, int price) {
        return Await(client, &Client::PurchaseItem, PurchaseRequest{"Test", itemId, code, price});
    }

    // Throws if the call failed, so a test cannot go on with an empty inventory by mistake.
    InventoryResult Inventory() { return Await(client, &Client::GetInventory).result.value(); }

    std::vector<std::pair<std::string, int>> Items() {
        std::vector<std::pair<std::string, int>> items;
        for (const ItemInstance& item : Inventory().items) {
            items.emplace_back(item.itemId, item.remainingUses);
        }
        return items;
    }

    // The order of the members matters from here on: the service keeps a pointer to the clock, the
    // server refers to the service, and the clients connect to either. They are built in this
    // order and destroyed in reverse.
    engine::ManualClock clock;
    /// The shared database, for the calls of one test; without it, the embedded one.
    TestDatabase database{GetParam() == "Postgres"};
    std::shared_ptr<Service> service =
        std::make_shared<Service>(ServiceOptions{.database = database.Url(), .clock = &clock});
    // Port 0 lets the system choose a free one, which Connect learns from the server's URL. For
    // the other two set-ups this stays null.
    std::unique_ptr<HttpServer> http =
        GetParam() == "Http" ? std::make_unique<HttpServer>(*service, "127.0.0.1", 0) : nullptr;
    Client client{Connect()};
    Client other{Connect()};
    std::string playerId;
};

INSTANTIATE_TEST_SUITE_P(Transports, Contract, testing::Values("Embedded", "Http", "Postgres"),
                         [](const auto& info) { return info.param; });

TEST_P(Contract, ADeviceKeepsItsAccountUntilItIsUnlinked) {
    const engine::DateTime created = clock.UtcNow();
    // Time moves on before the second login, so the check below can tell the first login's time
    // from the latest one's.
    clock.Advance(500);
    const auto again = LogIn(client, "first");
    EXPECT_EQ(again->playerId, playerId);
    EXPECT_FALSE(again->newlyCreated);
    EXPECT_EQ(Await(client, &Client::GetAccountInfo)->firstLogin, created);
    EXPECT_EQ(Await(client, &Client::GetProfile)->playerId, playerId);
    EXPECT_THAT(Inventory().currencies,
                ElementsAre(Pair("CS", 100), Pair("DM", 50), Pair("RS", 0)));
    EXPECT_THAT(Await(client, &Client::GetPlayerData, Keys())->data, IsEmpty());

    EXPECT_TRUE(Await(client, &Client::UnlinkDevice, "first").result);
    // With creation turned off, the unlinked device finds no account; with it on, the same device
    // gets a new one.
    EXPECT_EQ(LogIn(client, "first", false).error.code, "AccountNotFound");
    const auto fresh = LogIn(client, "first");
    EXPECT_TRUE(fresh->newlyCreated);
    EXPECT_NE(fresh->playerId, playerId);
}

TEST_P(Contract, ABanStopsLoginsAndRunningSessions) {
    service->SetBanned(playerId, true);
    const BackendError error = LogIn(other, "first").error;
    EXPECT_EQ(error.message, "The account making this request is currently banned");
    EXPECT_EQ(error.endpoint, "LoginWithDevice");
    EXPECT_EQ(error.status, 403);
    // The session opened before the ban is refused too, and works again once the ban is lifted,
    // without another login.
    EXPECT_EQ(Await(client, &Client::GetTime).error.code, "AccountBanned");

    service->SetBanned(playerId, false);
    EXPECT_EQ(Await(client, &Client::GetTime)->time, clock.UtcNow());
}

TEST_P(Contract, ASessionReachesOnlyItsOwnPlayer) {
    Await(client, &Client::UpdatePlayerData, DocumentChanges{{"Save", "mine"}});
    const std::string card = Buy("card", "DM", 5)->items.at(0).instanceId;
    EXPECT_TRUE(Await(client, &Client::LinkGamesServices, "gamer").result);
    EXPECT_EQ(Await(client, &Client::LinkGamesServices, "second gamer").error.code,
              "AccountAlreadyLinked");

    // This client has not logged in yet, so the call is refused for want of a session; the login
    // below makes the later refusals about ownership.
    EXPECT_EQ(Await(other, &Client::GetPlayerData, Keys()).error.code, "NotAuthenticated");
    LogIn(other, "second");
    EXPECT_THAT(Await(other, &Client::GetPlayerData, Keys())->data, IsEmpty());
    // The card exists but belongs to the first player; the answer is the same as for an item that
    // does not exist.
    EXPECT_EQ(Await(other, &Client::ConsumeItem, card, 1).error.code, "ItemNotFound");
    EXPECT_EQ(Await(other, &Client::UnlinkDevice, "first").error.code, "DeviceNotLinked");
    EXPECT_EQ(Await(other, &Client::LinkGamesServices, "gamer").error.code,
              "LinkedAccountAlreadyClaimed");
}

TEST_P(Contract, WritesMergeAndTouchOnlyTheSave) {
    // The read-only document has the same key "A" as the save, so a write or removal that mixed up
    // the two would show.
    service->WithPlayer(playerId, [](Player& player) {
        player.WriteText(Scope::ReadOnly, "A", "read-only");
        player.WriteText(Scope::Private, "Secret", "private");
    });
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The 39 bytes count the accented letter as two.
    const std::string awkward("'); DROP TABLE documents; -- \"\\ é\0 {{{", 39);
    Await(client, &Client::UpdatePlayerData, DocumentChanges{{"A", "1"}, {"B", "2"}, {"C", "3"}});
    // An empty value removes "A", "B" is replaced, and "C", not being named, stays.
    Await(client, &Client::UpdatePlayerData, DocumentChanges{{"A", std::nullopt}, {"B", awkward}});

    EXPECT_THAT(Await(client, &Client::GetPlayerData, Keys())->data,
                ElementsAre(Pair("B", awkward), Pair("C", "3")));
    // A private document asked for by name is left out of the answer without an error.
    EXPECT_THAT(Await(client, &Client::GetPlayerData, Keys{"C", "Secret"})->data,
                ElementsAre(Pair("C", "3")));
    EXPECT_THAT(Await(client, &Client::GetReadOnlyData, Keys())->data,
                ElementsAre(Pair("A", "read-only")));
}

TEST_P(Contract, ContentIsServedByKeyAndVersion) {
    service->OverrideTitleData("Extra", "[1]");
    service->EditContent([&](Content& content) {
        content.SetNews(
            {{"old", "", "", clock.UtcNow()}, {"new", "", "", clock.UtcNow().AddDays(1)}});
    });
    EXPECT_THAT(Await(client, &Client::GetTitleData, Keys{"Extra", "Missing"})->data,
                ElementsAre(Pair("Extra", "[1]")));
    EXPECT_TRUE(Await(client, &Client::GetTitleData, Keys())->data.contains("Settings"));
    // The news was set with the older entry first, so the answer is ordered by date; an entry
    // dated a day ahead is served as well.
    EXPECT_EQ(Await(client, &Client::GetTitleNews)->news.at(0).newsId, "new");

    const CatalogItem card = Await(client, &Client::GetCatalog, "Test")->catalog.at(0);
    EXPECT_THAT(card.prices, ElementsAre(Pair("DM", 5), Pair("CS", 60)));
    EXPECT_THAT(card.tags, ElementsAre("Card"));
    EXPECT_THAT(Await(client, &Client::GetCatalog, "")->catalog,
                testing::Each(Field(&CatalogItem::catalogVersion, "Main")));
    EXPECT_EQ(Await(client, &Client::GetCatalog, "Other").error.code, "CatalogNotFound");
}

TEST_P(Contract, PurchasesStackUnpackAndAreConsumed) {
    const std::string card = Buy("card", "CS", 60)->items.at(0).instanceId;
    EXPECT_EQ(Buy("offer", "DM", 10)->items.at(0).itemId, "offer");
    // One card bought and two from the offer make a stack of 3; the offer itself and its voucher
    // are not among the items. The currencies are 100 - 60 CS, 50 - 10 DM and the offer's 7 RS.
    EXPECT_THAT(Items(), ElementsAre(Pair("card", 3), Pair("box", 1), Pair("box", 1)));
    EXPECT_THAT(Inventory().currencies, ElementsAre(Pair("CS", 40), Pair("DM", 40), Pair("RS", 7)));

    // Taking 4 from a stack of 3 is refused whole, so 2 and then 1 can still be taken, after which
    // the stack is gone.
    EXPECT_EQ(Await(client, &Client::ConsumeItem, card, 4).error.code, "InsufficientUses");
    EXPECT_EQ(Await(client, &Client::ConsumeItem, card, -1).error.code, "InvalidParams");
    EXPECT_EQ(Await(client, &Client::ConsumeItem, card, 2)->remainingUses, 1);
    EXPECT_EQ(Await(client, &Client::ConsumeItem, card, 1)->remainingUses, 0);
    // Here the item's id is given instead of an instance's, and one of the two boxes goes.
    service->WithPlayer(playerId, [](Player& player) { player.ConsumeItem("box", 1); });
    EXPECT_THAT(Items(), ElementsAre(Pair("box", 1)));
}

TEST_P(Contract, ARefusedPurchaseChangesNothing) {
    Buy("house", "CS", 10);
    Buy("card", "CS", 60);
    // The two purchases leave 30 CS, too little for another card, and 50 DM, enough for the broken
    // bundle, so that one fails for its missing item and not for its price.
    const Json before = engine::ToJson(Inventory());

    EXPECT_EQ(Buy("card", "CS", 60).error.code, "InsufficientFunds");
    EXPECT_EQ(Buy("card", "DM", 4).error.code, "WrongPrice");
    EXPECT_EQ(Buy("card", "RS", 0).error.code, "WrongCurrency");
    EXPECT_EQ(Buy("box", "RM", 99).error.code, "WrongCurrency");
    EXPECT_EQ(Buy("house", "CS", 10).error.code, "ItemAlreadyOwned");
    EXPECT_EQ(Buy("nothing", "CS", 0).error.code, "ItemNotFound");
    EXPECT_EQ(Buy("broken", "DM", 10).error.code, "ItemNotFound");
    EXPECT_EQ(engine::ToJson(Inventory()), before);
}

TEST_P(Contract, APassIsExtendedByAnotherAndThenExpires) {
    const engine::DateTime start = clock.UtcNow();
    Buy("pass", "DM", 1);
    clock.Advance(60);
    Buy("pass", "DM", 1);
    // The second pass, bought at 60 seconds, adds its 100 to the end of the first, which gives 200
    // and not 160. It is now second 199, and there is still one instance, with the first purchase
    // date.
    clock.Advance(139);
    EXPECT_THAT(Inventory().items, ElementsAre(testing::AllOf(
                                       Field(&ItemInstance::purchaseDate, start),
                                       Field(&ItemInstance::expiration, start.AddSeconds(200)))));
    // At second 200 exactly the pass is gone, so the expiration is the first moment without it. A
    // pass bought now starts afresh and ends at 300.
    clock.Advance(1);
    EXPECT_THAT(Items(), IsEmpty());
    EXPECT_EQ(Buy("pass", "DM", 1)->items.at(0).expiration, start.AddSeconds(300));
}

TEST_P(Contract, TheLeaderboardIsAWindowAroundThePlayer) {
    for (const int value : {10, 50, 30, 30, 20, 40, 30}) {
        // Being static, the counter keeps its value from one round to the next, so each score goes
        // to an account of its own.
        static int rival = 0;
        service->WithPlayer(service->EnsureAccount(std::to_string(++rival)),
                            [&](Player& player) { player.SetStatistic("Score", value); });
    }
    // Checks that positions follow one another from the first given, and that the player stands at
    // the expected one and at no other.
    const auto expectBoard = [&](int maxRows, int firstPosition, int ownPosition,
                                 const std::vector<int>& values) {
        const auto board = Await(client, &Client::GetLeaderboardAroundPlayer, "Score", maxRows);
        std::vector<int> shown;
        for (const LeaderboardRow& row : board->rows) {
            EXPECT_EQ(row.position, firstPosition++);
            EXPECT_EQ(row.playerId == playerId, row.position == ownPosition);
            shown.push_back(static_cast<int>(row.value));
        }
        EXPECT_EQ(shown, values);
    };
    const auto score = [&](int value) {
        service->WithPlayer(playerId, [&](Player& player) { player.SetStatistic("Score", value); });
    };

    // The player has no score yet and counts as 0, last of eight at position 7. The window moves
    // up to 5, 6 and 7 instead of running past the end.
    expectBoard(3, 5, 7, {20, 10, 0});
    score(30);
    // Three rivals also have 30, yet the player comes before them at position 2: in a tie the
    // older account goes first, not the older score.
    expectBoard(5, 0, 2, {50, 40, 30, 30, 30});
    // More rows asked for than there are players gives the eight there are.
    expectBoard(20, 0, 2, {50, 40, 30, 30, 30, 30, 20, 10});
    score(99);
    expectBoard(3, 0, 0, {99, 50, 40});
    EXPECT_THAT(Await(client, &Client::GetStatistics, Keys{"Score", "Unset"})->statistics,
                ElementsAre(Pair("Score", 99)));
    EXPECT_THAT(Await(client, &Client::GetStatistics, Keys{"Unset"})->statistics, IsEmpty());

    // Both helpers read `playerId`, so from here on they act for the new account. As the youngest
    // of the four with 30 it comes last among them, at position 6.
    playerId = LogIn(client, "latecomer")->playerId;
    score(30);
    expectBoard(3, 5, 6, {30, 30, 20});
}

TEST_P(Contract, ARefusedOrCrashedFunctionChangesNothing) {
    // The call itself succeeds even if the function refuses or crashes; how the function ended is
    // told within the result.
    const auto run = [&](const char* name, const char* end) {
        return Await(client, &Client::ExecuteFunction, name, Json{{"end", end}}).result.value();
    };
    EXPECT_EQ(run("MeddleText", "refuse").result, Json({{"Status", "Error"}, {"Message", "No"}}));
    EXPECT_EQ(run("MeddleNumber", "refuse").result, Json({{"Status", 0}, {"Message", "No"}}));
    EXPECT_FALSE(run("MeddleNone", "refuse").HasResult());
    EXPECT_EQ(run("MeddleText", "crash").error.value().code, "ScriptError");
    EXPECT_EQ(Inventory().currencies["CS"], 100);
    EXPECT_THAT(Items(), IsEmpty());
    EXPECT_THAT(Await(client, &Client::GetReadOnlyData, Keys())->data, IsEmpty());

    // "well" is neither of the special endings, so the changes stay. The single card also shows
    // that the four runs before left none.
    const FunctionResult silent = run("MeddleText", "well");
    EXPECT_FALSE(silent.HasResult() || silent.error);
    EXPECT_THAT(Items(), ElementsAre(Pair("card", 1)));
}

TEST_P(Contract, EventsAndErrorReportsAreRecorded) {
    Await(client, &Client::WritePlayerEvent, "level_up", Json{{"Level", 2}});
    Await(client, &Client::ExecuteFunction, "errorToDiscord",
          Json{{"msg", "It broke"}, {"type", "Quests"}});
    // The journal keeps the player's key, so the public id is converted before comparing, and the
    // event's body is kept as JSON text without spaces.
    EXPECT_THAT(service->Journal(JournalKind::PlayerEvent),
                ElementsAre(testing::FieldsAre(KeyOfPublicId(playerId), clock.UtcNow(), "level_up",
                                               R"({"Level":2})")));
    EXPECT_THAT(service->Journal(JournalKind::ErrorReport),
                ElementsAre(testing::FieldsAre(testing::_, testing::_, "Quests", "It broke")));
}

TEST_P(Contract, BadRequestsGetAClearErrorAndTheServiceGoesOn) {
    // Makes a save with one key more than asked for, as "last" closes the list without a trailing
    // comma: 200 gives 201 keys.
    const auto saveOf = [](int keys) {
        std::string data;
        for (int key = 0; key < keys; ++key) {
            data += "\"" + std::to_string(key) + "\":\"\",";
        }
        return "{\"data\":{" + data + "\"last\":\"\"}}";
    };
    // The bodies are raw text, since much of this could not be built as JSON: a byte that is not
    // UTF-8, an object cut short, or brackets nested 100,000 deep.
    const std::tuple<const char*, std::string, const char*> requests[] = {
        {"Nowhere", "{}", "EndpointNotFound"},
        {"ExecuteFunction", R"({"name": "Nothing"})", "FunctionNotFound"},
        {"ExecuteFunction", R"({"name": "SpendCash", "argument": 5})", "InvalidParams"},
        {"GetTime", "", "InvalidRequest"},
        {"GetTime", "[]", "InvalidRequest"},
        {"GetTime", "{\"a\": \"\xff\"}", "InvalidRequest"},
        {"GetTime", "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         "InvalidRequest"},
        {"GetTime", "{}" + std::string(3'000'000, ' '), "RequestTooLarge"},
        {"GetPlayerData", R"({"keys": [1]})", "InvalidParams"},
        {"UpdatePlayerData", R"({"data": {"A": "1")", "InvalidRequest"},
        {"UpdatePlayerData", R"({"data": {"A": "1", "B": 2}})", "InvalidParams"},
        {"UpdatePlayerData", saveOf(200), "TooManyKeys"},
        {"UpdatePlayerData", saveOf(50'000), "InvalidRequest"},
        {"LoginWithDevice", R"({"deviceId": "", "createAccount": true})", "InvalidParams"},
    };
    // A valid session, so that the refusals are about the request and not about a missing login.
    const std::string session = LogIn(client, "first")->session;
    const auto transport = Connect();
    for (const auto& [endpoint, body, code] : requests) {
        BackendResponse response;
        transport->Send({endpoint, session, body},
                        [&](const BackendResponse& answer) { response = answer; });
        // The answer is handed over by Poll on this thread, so `response` needs no lock.
        while (transport->PendingCalls() > 0) {
            std::this_thread::yield();
            transport->Poll();
        }
        // Whole division by 100 accepts any status from 400 to 499.
        EXPECT_EQ(response.status / 100, 4) << body.substr(0, 50);
        EXPECT_EQ(Json::parse(response.body)["code"], code) << body.substr(0, 50);
    }
    // One of the refused saves had a good "A" beside a bad "B"; neither may have been written.
    EXPECT_THAT(Await(client, &Client::GetPlayerData, Keys())->data, IsEmpty());
}

TEST_P(Contract, AnswersComeFromPollInOrderAndOnlyToTheLiving) {
    std::vector<int> answered;
    const engine::Lifetime alive;
    auto dying = std::make_unique<engine::Lifetime>();
    // Numbers 2 and 5 belong to the lifetime that ends before any answer is polled.
    for (int number = 0; number < 6; ++number) {
        client.UpdatePlayerData(
            number % 3 == 2 ? *dying : alive, {{"Last", std::to_string(number)}},
            [&answered, number](EmptyResult) { answered.push_back(number); }, nullptr);
    }
    dying.reset();
    EXPECT_THAT(answered, IsEmpty());
    // Ending the lifetime does not withdraw its calls: six are still pending.
    EXPECT_EQ(client.PendingCalls(), 6u);

    // The last save came from the ended lifetime and was still carried out; only its callback is
    // dropped. Waiting for this call also delivers the earlier answers, in the order sent.
    EXPECT_EQ(Await(client, &Client::GetPlayerData, Keys())->data.at("Last"), "5");
    EXPECT_THAT(answered, ElementsAre(0, 1, 3, 4));
}

} // namespace
} // namespace server
