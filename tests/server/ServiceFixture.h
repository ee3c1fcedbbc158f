#pragma once

#include "server/Service.h"
#include "server/TestDatabase.h"

#include <gmock/gmock.h>

namespace server {

/// For testing server functions: a service in memory with the real content, a clock that stands
/// still, and a logged-in player who has no currency.
class ServiceFixture : public testing::Test {
protected:
    /// On the shared database at `database`, if one is named.
    explicit ServiceFixture(const std::string& database = "");

    /// Runs a server function. A failure of the call itself fails the test.
    platform::FunctionResult Execute(const std::string& function,
                                     const engine::Json& argument = nullptr);
    /// The result of a server function that must not end in a script error.
    engine::Json ResultOf(const std::string& function, const engine::Json& argument = nullptr);
    /// Expects a refusal in any `StatusStyle` that gives a reason and changes nothing.
    void ExpectRefused(const std::string& function, const engine::Json& argument);
    /// Starts a new session, as the game does after a day away.
    void LogInAgain();
    /// Calls an endpoint. The answer to a failed call has its "code" and "message".
    engine::Json Ask(const std::string& endpoint, const engine::Json& request = nullptr);

    /// Reads or changes the player directly, and returns what `work` returns.
    template <typename Work> auto WithPlayer(Work work) {
        using Result = std::invoke_result_t<Work, Player&>;
        if constexpr (std::is_void_v<Result>) {
            service.WithPlayer(playerId, work);
        } else {
            Result result{};
            service.WithPlayer(playerId, [&](Player& player) { result = work(player); });
            return result;
        }
    }

    /// "cash", "diamonds", "research" or an item id.
    void Give(const std::string& type, int quantity);
    int Held(const std::string& type);
    engine::Json Stored(Scope scope, const std::string& key);
    void Store(Scope scope, const std::string& key, const engine::Json& document);
    /// All that the player has, for comparing before and after.
    engine::Json Snapshot();

    engine::ManualClock clock;
    Service service;
    std::string playerId;
    std::string session;
};

/// A `ServiceFixture` on each database: "Embedded", or "Postgres", which is skipped where there is
/// no PostgreSQL server for the tests.
class EachDatabase : public testing::WithParamInterface<std::string> {
protected:
    TestDatabase database{GetParam() == "Postgres"};
};

class ServiceFixtureOnEachDatabase : public EachDatabase, public ServiceFixture {
protected:
    ServiceFixtureOnEachDatabase() : ServiceFixture(database.Url()) {}

    void SetUp() override {
        if (GetParam() == "Postgres" && database.Url().empty()) {
            GTEST_SKIP() << TestDatabase::Missing();
        }
    }
};

} // namespace server
