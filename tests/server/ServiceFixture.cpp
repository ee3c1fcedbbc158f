#include "server/ServiceFixture.h"

namespace server {

using engine::Json;

ServiceFixture::ServiceFixture(const std::string& database)
    : service({.database = database, .clock = &clock, .seed = 1}) {
    const Json login =
        Ask("LoginWithDevice", {{"deviceId", "test device"}, {"createAccount", true}});
    playerId = login.at("playerId");
    session = login.at("session");
    WithPlayer([](Player& player) {
        for (const char* code : currency::all) {
            player.SpendCurrency(code, player.Balance(code));
        }
    });
}

platform::FunctionResult ServiceFixture::Execute(const std::string& function,
                                                 const Json& argument) {
    const Json answer = Ask("ExecuteFunction", {{"name", function}, {"argument", argument}});
    EXPECT_TRUE(answer.contains("result")) << answer;
    return engine::FromJson<platform::FunctionResult>(answer);
}

Json ServiceFixture::ResultOf(const std::string& function, const Json& argument) {
    const platform::FunctionResult outcome = Execute(function, argument);
    EXPECT_FALSE(outcome.error) << function << ": " << outcome.error->message;
    return outcome.result;
}

void ServiceFixture::ExpectRefused(const std::string& function, const Json& argument) {
    SCOPED_TRACE(function + " " + argument.dump());
    const Json before = Snapshot();
    const platform::FunctionResult outcome = Execute(function, argument);
    if (outcome.error) {
        EXPECT_NE(outcome.error->code, "ScriptError") << outcome.error->message;
    } else {
        EXPECT_FALSE(outcome.Succeeded());
        EXPECT_NE(outcome.Message(), "") << outcome.result;
    }
    EXPECT_EQ(Snapshot(), before);
}

void ServiceFixture::LogInAgain() {
    session = Ask("LoginWithDevice", {{"deviceId", "test device"}}).at("session");
}

Json ServiceFixture::Ask(const std::string& endpoint, const Json& request) {
    return Json::parse(service.Handle({endpoint, session, request.dump()}).body);
}

void ServiceFixture::Give(const std::string& type, int quantity) {
    WithPlayer([&](Player& player) { player.GrantReward(type, quantity); });
}

int ServiceFixture::Held(const std::string& type) {
    const std::optional<std::string> code = currency::CodeOf(type);
    return WithPlayer(
        [&](Player& player) { return code ? player.Balance(*code) : player.CountOf(type); });
}

Json ServiceFixture::Stored(Scope scope, const std::string& key) {
    return WithPlayer([&](Player& player) { return player.Read(scope, key); });
}

void ServiceFixture::Store(Scope scope, const std::string& key, const Json& document) {
    WithPlayer([&](Player& player) { player.Write(scope, key, document); });
}

Json ServiceFixture::Snapshot() {
    Json snapshot = Json::array({Ask("GetInventory"), Ask("GetStatistics"), Ask("GetProfile")});
    WithPlayer([&](Player& player) {
        snapshot.push_back(player.Account().networth);
        for (const Scope scope : {Scope::Player, Scope::ReadOnly, Scope::Private}) {
            snapshot.push_back(player.Documents(scope));
        }
    });
    return snapshot;
}

} // namespace server
