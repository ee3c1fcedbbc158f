/*
 * Races two Service objects against each other on one database and checks that the totals come out
 * as if the calls had run in turn. SetUp logs the same device in to both, so sessions[i] belongs
 * to services[i] while both act for one player. OnBoth starts the same work on threads of both
 * services, and Diamonds reads the outcome once they are done. With an empty database URL the
 * tests are skipped.
 */
#include "platform/TestReceipt.h"
#include "server/Currency.h"
#include "server/Service.h"
#include "server/TestDatabase.h"

#include <gmock/gmock.h>

#include <future>

// Two services on one shared database, as two servers are: what they do at once to one player
// still happens once.
namespace server {
namespace {

using engine::Json;

class SharedDatabase : public testing::Test {
protected:
    void SetUp() override {
        if (database.Url().empty()) {
            GTEST_SKIP() << TestDatabase::Missing();
        }
        for (auto& service : services) {
            service = std::make_unique<Service>(ServiceOptions{.database = database.Url()});
            // createAccount is set for both logins: the first makes the account if it is new, and
            // the second has to find it in the shared database, or the sessions would belong to
            // different players.
            sessions.push_back(Ask(*service, "", "LoginWithDevice",
                                   {{"deviceId", "racer"}, {"createAccount", true}})
                                   .at("session"));
        }
        playerId = services[0]->EnsureAccount("racer");
    }

    static Json Ask(Service& service, const std::string& session, const std::string& endpoint,
                    const Json& request) {
        return Json::parse(service.Handle({endpoint, session, request.dump()}).body);
    }

    /// Runs `work(service, session)` on `threads` threads of each service at once.
    template <typename Work> std::vector<Json> OnBoth(int threads, Work work) {
        std::vector<std::future<Json>> running;
        for (int thread = 0; thread < threads; ++thread) {
            for (std::size_t which = 0; which < std::size(services); ++which) {
                // launch::async starts a thread at once instead of waiting for get(). `which` is
                // captured by value because the loop changes it while threads run; references do
                // for the rest, as every future is waited for before this call returns.
                running.push_back(std::async(std::launch::async, [&, which] {
                    return work(*services[which], sessions[which]);
                }));
            }
        }
        std::vector<Json> answers;
        for (auto& answer : running) {
            answers.push_back(answer.get());
        }
        return answers;
    }

    int Diamonds() {
        int held = 0;
        services[1]->WithPlayer(playerId,
                                [&](Player& player) { held = player.Balance(currency::diamonds); });
        return held;
    }

    // Declared before the services, so it is destroyed after them.
    TestDatabase database;
    std::unique_ptr<Service> services[2];
    std::vector<std::string> sessions;
    std::string playerId;
};

TEST_F(SharedDatabase, AReceiptShownToBothServersAtOnceIsGrantedOnce) {
    const int before = Diamonds();
    const std::string json = engine::ToJsonText(
        platform::PurchaseData{"order", platform::storePackageName, "diamonds_999", 0, 0, "raced"});
    const Json receipt = {{"CatalogVersion", "Main"},
                          {"CurrencyCode", "USD"},
                          {"PurchasePrice", 999},
                          {"ReceiptJson", json},
                          {"Signature", platform::TestSignature(json)}};
    const auto answers = OnBoth(4, [&](Service& service, const std::string& session) {
        return Ask(service, session, "ValidateReceipt", receipt);
    });
    int granted = 0;
    for (const Json& answer : answers) {
        // Losing the race is no error: all 8 answers (4 threads on 2 services) must carry `items`,
        // and 7 of them carry it empty.
        ASSERT_TRUE(answer.contains("items")) << answer;
        granted += answer["items"].empty() ? 0 : 1;
    }
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(Diamonds(), before + 650);
}

TEST_F(SharedDatabase, SpendingOnBothServersAtOnceLosesNoUpdate) {
    constexpr int spendsEach = 25;
    constexpr int threads = 4;
    services[0]->WithPlayer(playerId,
                            [](Player& player) { player.AddCurrency(currency::diamonds, 1000); });
    const int before = Diamonds();
    OnBoth(threads, [&](Service& service, const std::string&) {
        for (int spend = 0; spend < spendsEach; ++spend) {
            service.WithPlayer(playerId,
                               [](Player& player) { player.SpendCurrency(currency::diamonds, 1); });
        }
        return Json();
    });
    // The spends add up to 2 * 4 * 25 = 200 diamonds. If two spends read the same balance and each
    // wrote it back less one, fewer would be missing.
    EXPECT_EQ(Diamonds(), before - 2 * threads * spendsEach);
}

} // namespace
} // namespace server
