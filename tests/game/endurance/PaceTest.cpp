/*
 * Plays a new account to level 8 in stages and limits how long they take: under 1, 6 and 40
 * minutes of active play for the first three, and under three days on the server's clock up to
 * level 7.
 */
#include "support/GameTest.h"

#include "game/core/GameHandler.h"

namespace {

using Pace = GameTest;

TEST_F(Pace, ANewPlayerTapsThroughToLevelEightByWayOfFactoryAndTrain) {
    const engine::DateTime began = rig.serverClock.UtcNow();
    // Refers to the pointer itself, so it follows a handler that is replaced between stages.
    const auto& root = game::GameHandler::GH;
    Play("newcomer\nautoplay until CompletePanel/collectButton");
    EXPECT_LT(root->PlayerSave->ActiveTimePlayed, 60);
    Play("autoplay level 2");
    EXPECT_LT(root->PlayerSave->ActiveTimePlayed, 6 * 60);
    Play("autoplay level 4");
    EXPECT_LT(root->PlayerSave->ActiveTimePlayed, 40 * 60);
    Play("autoplay level 7");
    EXPECT_LT((rig.serverClock.UtcNow() - began).TotalDays(), 3);
    Play("autoplay level 8");
    EXPECT_THAT(rig.service->Journal(server::JournalKind::PlayerEvent),
                testing::Contains(testing::Field(&server::JournalRow::name,
                                                 "Factory_lane_production_completion_event")));
    EXPECT_GT(root->PlayerSave->ShipmentsCollected, 0);
    EXPECT_EQ(root->PlayerSave->LifetimePurchases, 0);
}

} // namespace
