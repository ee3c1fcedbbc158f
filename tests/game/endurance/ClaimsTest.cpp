#include "support/GameTest.h"

#include "game/core/GameHandler.h"

namespace {

using Claims = GameTest;

int Count(const std::vector<server::JournalRow>& rows, const std::string& name) {
    return static_cast<int>(std::ranges::count(rows, name, &server::JournalRow::name));
}

/// A new account plays to level 8, then through the end of its first export race, whose claim's
/// first answer is lost: the race is reported once, claimed once, and no balance goes below zero.
TEST_F(Claims, ANewPlayerTapsThroughARaceToItsClaim) {
    const auto balancesHold = [this] {
        for (const char* currency : {"CS", "DM", "RS"}) {
            EXPECT_GE(Balance(currency), 0) << currency;
        }
    };
    Play("newcomer\nautoplay level 8");
    balancesHold();
    EXPECT_FALSE(game::GameHandler::GH->PlayerSave->PlayerLevel < 8);
    // The first race ends on the sixth day of play.
    Play("lose ClaimTrainEventRewards 1");
    for (int day = 0; day < 5 && printed.str().find("race 1:") == std::string::npos; ++day) {
        Play("autoplay days 1");
        balancesHold();
    }
    Play("autoplay days 0.5");
    balancesHold();

    EXPECT_THAT(printed.str(),
                testing::ContainsRegex("race 1: tier [^,]+, place [0-9]+ of [0-9]+\n"));
    EXPECT_EQ(printed.str().find("race 1:"), printed.str().rfind("race 1:"));
    const engine::Json results = rig.Stored("TrainEventRewards");
    ASSERT_EQ(results.size(), 1U);
    EXPECT_TRUE(results[0].value("Claimed", false));
    EXPECT_EQ(
        Count(rig.service->Journal(server::JournalKind::PlayerEvent), "train_event_reward_claimed"),
        1);
}

} // namespace
