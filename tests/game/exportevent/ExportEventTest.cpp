#include "support/GameTest.h"

#include "engine/World.h"
#include "game/cards/supermanagers/SuperManagerHandler.h"
#include "server/Player.h"

namespace {

/// A level-7 player who scored in the first race and comes back the day after it ended.
class ExportEventTest : public GameTest {
protected:
    void SetUp() override {
        Play("include parts/level-7.txt\nclose 4h\nuntil WelcomeBack\nescape");
        rig.WithPlayer([](server::Player& player) { player.SetStatistic("Export Race 1", 700); });
        Play("close 7d\nuntil WelcomeBack\nescape\nuntil claimButton");
    }
    static std::size_t Managers() {
        return engine::Find<game::SuperManagerHandler>()->superManagersList.size();
    }
};

TEST_F(ExportEventTest, AClaimWhoseAnswerIsLostIsOfferedAgainAfterARestartAndGrantsOnce) {
    const int before = Balance("DM");
    const std::size_t managers = Managers();
    rig.Line().DropAnswer("ClaimTrainEventRewards", 1);
    Play("tap trainEventActiveButton\ntap claimRewardsButton\nwait 2s");
    EXPECT_EQ(Balance("DM"), before + 500); // granted, though the game never heard of it
    EXPECT_EQ(Managers(), managers);

    Play("restart\nuntil claimButton\ntap trainEventActiveButton\ntap claimRewardsButton\nuntil "
         "grantedRewards\nescape\nuntil ManagerReveal\nescape");
    EXPECT_EQ(Balance("DM"), before + 500);
    EXPECT_EQ(Managers(), managers + 1);

    Play("restart\nwait 8s\nabsent claimButton");
    EXPECT_EQ(Managers(), managers + 1);
}

TEST_F(ExportEventTest, AGameThatStopsBeforeTheRewardsArePutAwayIsOfferedTheClaimAgain) {
    const int before = Balance("DM");
    Play("tap trainEventActiveButton\ntap claimRewardsButton\nuntil grantedRewards\nrestart\nuntil "
         "claimButton\ntap trainEventActiveButton\ntap claimRewardsButton\nuntil "
         "grantedRewards\nescape\nuntil ManagerReveal\nescape\nrestart\nwait 8s\nabsent "
         "claimButton");
    EXPECT_EQ(Balance("DM"), before + 500);
}

} // namespace
