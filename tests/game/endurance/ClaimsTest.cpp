#include "support/GameTest.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/exportevent/TierTitles.h"
#include "server/export/ExportPlan.h"

#include <fmt/format.h>

namespace {

using engine::Json;

int Count(const std::vector<server::JournalRow>& rows, const std::string& name) {
    return static_cast<int>(std::ranges::count(rows, name, &server::JournalRow::name));
}

bool Said(const std::ostringstream& printed, const std::string& start) {
    return printed.str().find(start) != std::string::npos;
}

class ThroughTheClaims : public GameTest {
protected:
    void BalancesHold() {
        for (const char* currency : {"CS", "DM", "RS"}) {
            EXPECT_GE(Balance(currency), 0) << currency;
        }
    }
};

/// A new account plays to level 8, then through a short live event and across the end of its
/// first export race, the first answer of each claim lost: each end is reported once, each claim
/// taken in once, and no balance goes below zero.
TEST_F(ThroughTheClaims, ANewPlayerTapsThroughAnEventAndARaceToTheirClaims) {
    Play("newcomer\nautoplay level 8");
    BalancesHold();
    ASSERT_GE(game::GameHandler::GH->PlayerSave->PlayerLevel, 8);
    // The ranking's guide asked for a name on the way.
    EXPECT_THAT(game::PlayFabController::PFC->displayName,
                testing::MatchesRegex("[A-Za-z]+[0-9]+"));

    // The only live event begins now and lasts half a day: two of the player's visits.
    const engine::DateTime now = rig.serverClock.UtcNow();
    const Json run{{"EventID", 1},
                   {"DataName", "EventOneData"},
                   {"EventInstanceID", 61},
                   {"StartTime", now.AddHours(-1).ToUsText()},
                   {"EndTime", now.AddHours(12).ToUsText()}};
    rig.service->OverrideTitleData("EventScheduler",
                                   engine::DumpJson({{"Schedules", Json::array({run})}}));
    Play("restart\nlose ClaimTrainEventRewards 1\nlose ClaimEventProgressRewards 1\nlose "
         "ClaimEventRankRewards 1");
    // The event ends and is claimed within a day. The game stays closed through most of the race,
    // which ends while the player plays on.
    Play("autoplay days 1");
    BalancesHold();
    ASSERT_FALSE(Said(printed, "race 1:"));
    const auto plan = server::ExportPlan::Of(*rig.service->CurrentContent());
    const server::Race race = server::RaceNumbered(plan, 1);
    ASSERT_GT((race.end - rig.serverClock.UtcNow()).TotalHours(), 3);
    Play(fmt::format("close {}s",
                     std::floor((race.end - rig.serverClock.UtcNow()).TotalSeconds() - 7200)));
    Play("autoplay days 0.75");
    BalancesHold();

    const std::string report = printed.str();
    EXPECT_THAT(report, testing::ContainsRegex("event 1 \\(CandyEvent\\): level [0-9]+, place "
                                               "[0-9]+ of [0-9]+\n"));
    EXPECT_EQ(report.find("race 1:"), report.rfind("race 1:"));
    EXPECT_EQ(report.find("event 1 ("), report.rfind("event 1 ("));

    const Json results = rig.Stored("TrainEventRewards");
    ASSERT_EQ(results.size(), 1U);
    // As the claim showed them, and as many as stood on the board.
    EXPECT_THAT(report, testing::HasSubstr(
                            fmt::format("race 1: tier {}, place {} of {}\n",
                                        game::TierTitleText(results[0].value("FinalRank", "")),
                                        results[0].value("FinalPosition", 0),
                                        rig.service->PlayersRanked("Export Race 1"))));
    EXPECT_TRUE(results[0].value("Claimed", false));
    EXPECT_EQ(
        Count(rig.service->Journal(server::JournalKind::PlayerEvent), "train_event_reward_claimed"),
        1);
    EXPECT_EQ(
        game::GameHandler::GH->PlayerSave->RuntimeVariables.value_or("EventClaimsCredited", ""),
        R"(["Progress61","Rank61"])");
}

} // namespace
