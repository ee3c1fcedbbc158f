/*
 * Covers what a player gets from events that are running or over: how rewards are collated, how
 * the overview counts down, and how claims survive interruptions. The countdown tests pin a run to
 * the rig's server clock and move that clock by an absence. The claim tests seed rewards or a
 * statistic on the server, close or restart the game and press the main claim button. They then
 * compare the stored reward list, the balance and the count of super managers with the values from
 * before.
 */
#include "game/cards/supermanagers/SuperManagerHandler.h"
#include "game/core/GameHandler.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/features/claims/EventClaimRecords.h"
#include "game/event/features/standings/EventOverview.h"
#include "server/Player.h"
#include "support/GameTest.h"

namespace game {
namespace {

using EventClaims::EventRewardInfo;

TEST(EventClaims, CollatingSumsCurrenciesSplitsChestsAndDropsTheRest) {
    const std::vector<EventRewardInfo> rewards{
        {"cash", 100, "common"}, {"epic_chest", 2, "epic"}, {"cardRandomOne", 1, "common"},
        {"diamonds", 5, "rare"}, {"cash", 50, "common"},    {"common_chest", 1, "common"}};
    // Cash is summed to 100 + 50 = 150, and currencies come out as legendary whatever rarity went
    // in. Two epic chests become two entries of one each. Chests follow the currencies, here
    // common before epic although the input has them the other way round. The card is dropped.
    const std::vector<EventRewardInfo> expected{{"cash", 150, "legendary"},
                                                {"diamonds", 5, "legendary"},
                                                {"common_chest", 1, "common"},
                                                {"epic_chest", 1, "epic"},
                                                {"epic_chest", 1, "epic"}};
    const auto collated = EventClaims::CollateRewards(rewards);
    ASSERT_EQ(collated.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(collated[i].ItemName, expected[i].ItemName) << i;
        EXPECT_EQ(collated[i].Quantity, expected[i].Quantity) << i;
        EXPECT_EQ(collated[i].Rarity, expected[i].Rarity) << i;
    }
    // A list of nothing but dropped items collates to an empty list, not to an entry with quantity
    // 0.
    EXPECT_TRUE(EventClaims::CollateRewards({{"cardRandomOne", 3, "epic"}}).empty());
}

/// A level-7 player and a run pinned to the rig's clock.
class EventStandings : public GameTest {
protected:
    void SetUp() override { Play("include parts/past-the-tutorial.txt"); }

    // The run began an hour ago on the server's clock, so it is already open and hoursLeft alone
    // decides when it ends. Call this before Enter, which needs the event's access button.
    void Schedule(double hoursLeft) {
        const engine::DateTime now = rig.serverClock.UtcNow();
        const engine::Json run{{"EventID", 1},
                               {"DataName", "EventOneData"},
                               {"EventInstanceID", 41},
                               {"StartTime", now.AddHours(-1).ToUsText()},
                               {"EndTime", now.AddHours(hoursLeft).ToUsText()}};
        rig.service->OverrideTitleData("EventScheduler", engine::DumpJson({{"Schedules", {run}}}));
    }
    void Enter() {
        Play("store PlayerSave/PlayerLevel 7\n"
             "until mainEventAccessButton\n"
             "tap mainEventAccessButton\n"
             "tap EventEntry/enterButton");
        // Overview() dereferences Instance and the tests read its clocks, so entering is complete
        // only when the overview exists and its times are set.
        ASSERT_TRUE(rig.WaitUntil([] {
            const auto& overview = EventOverview::Instance;
            return overview && overview->timeSet;
        }));
    }
    static EventOverview& Overview() { return *EventOverview::Instance; }
};

TEST_F(EventStandings, TheCountdownKeepsToTheEndAcrossATimeAwayAndLeavesOnce) {
    Schedule(10);
    Enter();
    // Ten hours less a second are 35,999 s; the tolerance of 30 s leaves room for the time spent
    // entering.
    EXPECT_NEAR(Overview().eventTimeLeft, 10 * 3600 - 1, 30);
    EXPECT_NEAR(Overview().timeleft, Overview().eventTimeLeft, 2);

    // The frames stand still while the player is away; the return lowers both clocks.
    const double before = Overview().eventTimeLeft;
    rig.Away(600);
    ASSERT_TRUE(EventGameHandler::eGameHandler);
    EXPECT_NEAR(Overview().eventTimeLeft, before - 600, 5);
    EXPECT_NEAR(Overview().timeleft, before - 600, 5);

    // Once its own clock has run out, the overview takes the player home.
    Overview().eventTimeLeft = 1;
    // Leaving takes two things: the event's root is gone and the main game is playing again.
    // Either one alone could hold in the middle of the change.
    ASSERT_TRUE(
        rig.WaitUntil([this] { return !EventGameHandler::eGameHandler && rig.IsPlaying(); }, 30));
}

TEST_F(EventStandings, ANewClaimKeepsTheTilesNotYetCollected) {
    // Only the progress rewards are open in this summary, since the rank rewards are marked as
    // claimed. The claim can therefore add the diamonds and nothing else.
    const engine::Json summaries = engine::Json::parse(R"([{"InstanceId": 41, "PlayerLevel": 3,
        "ProgressRewards": [{"ItemName": "diamonds", "Quantity": 5, "Rarity": "legendary"}],
        "RankRewards": [], "ProgressRewardsClaimed": false, "RankRewardsClaimed": true}])");
    rig.WithPlayer([&](server::Player& player) {
        player.Write(server::Scope::ReadOnly, "EventSummaries", summaries);
    });
    // MainProgressRewards is a string that itself holds a JSON list, hence the escaped quotes.
    Play(
        R"(store PlayerSave/RuntimeVariables {"TitleNewsItems": "[\"welcome\"]", "MainProgressRewards": "[{\"ItemName\":\"epic_chest\",\"Quantity\":1,\"Rarity\":\"epic\"}]"})");
    // The chest left from before comes back at the start; closed, it stays stored.
    Play("until \"eventRewardClaimWindow/dropsPanel/Reward epic_chest\"\n"
         "escape\n"
         "until eventClaimEntry/mainClaimButton\n"
         "tap eventClaimEntry/mainClaimButton\n"
         "until \"eventRewardClaimWindow/dropsPanel/Reward diamonds\"\n"
         "expect \"eventRewardClaimWindow/dropsPanel/Reward epic_chest\"");
    const auto stored = EventClaims::StoredList(EventClaims::progressListKey);
    // The new claim is added behind the older chest. Had it replaced the list, the chest that was
    // closed without being collected would be lost.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].ItemName, "epic_chest");
    EXPECT_EQ(stored[1].ItemName, "diamonds");

    // Collecting one tile removes that entry alone from the stored list.
    Play("tap \"dropsPanel/Reward diamonds/tileButton\"");
    const auto left = EventClaims::StoredList(EventClaims::progressListKey);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].ItemName, "epic_chest");
}

/// A player who came first in an ended export race, with no live event running.
class EventClaimsOfARace : public GameTest {
protected:
    void SetUp() override {
        Play("rivals 0\ninclude parts/level-7.txt\ntitle EventScheduler {\"Schedules\": []}\n"
             "close 4h\nuntil WelcomeBack\nescape");
        // The score goes in after the first absence and before the seven days in which the race
        // ends. The claim button is awaited only after that.
        rig.WithPlayer([](server::Player& player) { player.SetStatistic("Export Race 1", 700); });
        Play("close 7d\nuntil WelcomeBack\nescape\nuntil eventClaimEntry/mainClaimButton");
    }
    static std::size_t Managers() {
        return engine::Find<SuperManagerHandler>()->superManagersList.size();
    }
};

/// The event's claim button claims the race first, and its super manager is built as the race's
/// own claim builds it, also when the first answer was lost.
TEST_F(EventClaimsOfARace, TheClaimButtonTakesTheRaceFirstAndItsSuperManagerArrives) {
    const int before = Balance("DM");
    const std::size_t managers = Managers();
    // Only the first answer is lost. The game then cannot know what it was granted, so the count
    // of managers must stay as it was.
    rig.Line().DropAnswer("ClaimTrainEventRewards", 1);
    Play("tap eventClaimEntry/mainClaimButton\nwait 2s");
    EXPECT_EQ(Managers(), managers);

    Play("restart\nuntil eventClaimEntry/mainClaimButton\ntap eventClaimEntry/mainClaimButton\n"
         "until grantedRewards\nescape\nuntil ManagerReveal\nescape");
    // Exactly 500 more after two claims: the repeated one delivers the reward without granting it
    // twice.
    EXPECT_EQ(Balance("DM"), before + 500);
    EXPECT_EQ(Managers(), managers + 1);
    // Another restart shows that the claim is settled for good and the button does not come back.
    Play("restart\nwait 8s\nabsent eventClaimEntry/mainClaimButton");
}

} // namespace
} // namespace game
