#include "support/GameTest.h"

#include "engine/Json.h"
#include "engine/World.h"
#include "game/core/GameHandler.h"
#include "tools/rig/AutoPlayer.h"

#include <fmt/format.h>

namespace {

using engine::Json;
using testing::ContainsRegex;
using testing::HasSubstr;

/// A level-7 player and one run of the live event, instance 51, that began an hour ago and ends in
/// fourteen: three visits of the automatic player.
class EventAutoPlay : public GameTest {
protected:
    void SetUp() override {
        const engine::DateTime now = rig.serverClock.UtcNow();
        const Json run{{"EventID", 1},
                       {"DataName", "EventOneData"},
                       {"EventInstanceID", 51},
                       {"StartTime", now.AddHours(-1).ToUsText()},
                       {"EndTime", now.AddHours(14).ToUsText()}};
        rig.service->OverrideTitleData("EventScheduler",
                                       engine::DumpJson({{"Schedules", Json::array({run})}}));
        Play("include parts/past-the-tutorial.txt\nstore PlayerSave/PlayerLevel 7");
        Start();
    }

    Json Summary() {
        Json summaries;
        rig.WithPlayer([&summaries](server::Player& player) {
            summaries = player.Read(server::Scope::ReadOnly, "EventSummaries");
        });
        if (summaries.is_string()) {
            summaries = engine::ParseJson(summaries.get<std::string>());
        }
        return summaries.is_array() && summaries.size() == 1 ? summaries[0] : Json();
    }
};

TEST_F(EventAutoPlay, EntersPlaysLeavesComesBackAndClaimsOnceAfterTheEnd) {
    drive::AutoPlayer(rig, hands, printed).PlayToLevel(9);
    const std::string report = printed.str();

    // Played over several visits, each begun in the main game.
    const Json summary = Summary();
    ASSERT_TRUE(summary.is_object()) << report;
    EXPECT_GE(summary.value("Sessions", 0), 2);
    EXPECT_GE(summary.value("PlayerLevel", 0), 5);
    EXPECT_THAT(report, HasSubstr("event 1 level  5 after"));
    EXPECT_THAT(report, ContainsRegex("event 1 level +[0-9]+ after +[1-9][0-9.]* h"));

    // Both claims were taken in, once, and the end was told as the screen showed it.
    EXPECT_TRUE(summary.value("ProgressRewardsClaimed", false));
    EXPECT_TRUE(summary.value("RankRewardsClaimed", false));
    const std::string credited =
        game::GameHandler::GH->PlayerSave->RuntimeVariables.value_or("EventClaimsCredited", "");
    EXPECT_EQ(credited, R"(["Progress51","Rank51"])");
    const std::string ending = fmt::format(
        "event 1 (CandyEvent): level {}, place {} of {}\n", summary.value("PlayerLevel", 0),
        summary.value("FinalPosition", 0), summary.value("TotalPlayers", 0));
    EXPECT_THAT(report, HasSubstr(ending));
    EXPECT_EQ(report.find("event 1 ("), report.rfind("event 1 ("));
    EXPECT_EQ(report.find("event 2"), std::string::npos);
    EXPECT_EQ(engine::World::Current().ActiveSceneName(), "Game");
}

} // namespace
