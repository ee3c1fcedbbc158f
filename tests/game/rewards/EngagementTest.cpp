/*
 * Checks the rewards that bring players back: the drops left by a flying visitor, video ads, the
 * daily calendar and the prize wheel. Most tests run scripts of taps, waits and restarts from a
 * common starting point, and compare a balance taken just before a claim with the one after it.
 * Lost answers, failed calls and restarts are put between the claim and the check, so that a prize
 * paid twice or not at all shows up. Two tests need no running game and check the interval, prize
 * and sector calculations directly.
 */
#include "support/GameTest.h"

#include "engine/Numbers.h"
#include "game/core/GameHandler.h"
#include "game/rewards/daily/DailyLoginHandler.h"
#include "game/rewards/puff/EngagementReward.h"
#include "game/rewards/wheel/GameController.h"
#include "platform/AdNetwork.h"
#include "platform/Services.h"

namespace {

using game::GameHandler;

TEST(Engagement, IntervalsAndPrizesFollowTheLevel) {
    // Each row holds the stored interval, the level, the research factor and the expected seconds.
    // At level 3 the stored 300 gives just 60, at level 4 it gives 240, and at level 9 a factor of
    // 1.25 brings 120 down to 90.
    const std::tuple<double, int, float, double> intervals[] = {
        {300, 3, 1, 60}, {300, 4, 1, 240}, {120, 9, 1.25f, 90}};
    for (const auto& [stored, level, research, seconds] : intervals) {
        EXPECT_DOUBLE_EQ(game::PuffInterval(stored, level, research), seconds);
    }
    EXPECT_EQ(game::FortuneWheel::PrizeQuantity("diamonds", 4), 5);
    EXPECT_EQ(game::FortuneWheel::PrizeQuantity("diamonds", 5), 10);
}

class EngagementTest : public GameTest {
protected:
    void SetUp() override { Play("include parts/level-5.txt"); }

    // Leaves a single row in the drop table, so the draw has one possible outcome. The size is
    // pasted into the row as it stands and must be JSON members without braces, such as "amount":
    // 7.
    void OnlyDrop(const char* type, const char* drop, const char* size) {
        const auto table = engine::ParseJson(
            fmt::format(R"([{{"type": "{}", "drop": "{}", "weight": 1, {}}}])", type, drop, size));
        rig.service->EditContent(
            [&](server::Content& content) { content.SetTable("PuffDrops", table); });
    }
    static platform::AdNetwork& Ads() { return engine::Shared<platform::AdNetwork>(); }
};

TEST(PrizeWheel, NeverStopsPastItsSectorsAndItsTableMustRiseToTheTopDraw) {
    using namespace game::FortuneWheel;
    const std::vector<int> shortOfTheTop{10, 50, 90};
    // A draw of 95 lies past the last limit of 90 and falls to the last sector, index 2, not to an
    // index outside the wheel.
    EXPECT_EQ(SectorOfDraw(shortOfTheTop, 95), 2);
    // Limits belong to their own sector: 10 is still in the first, and 11 starts the second.
    EXPECT_EQ(SectorOfDraw(shortOfTheTop, 10), 0);
    EXPECT_EQ(SectorOfDraw(shortOfTheTop, 11), 1);
    EXPECT_TRUE(FaultOfChances(shortOfTheTop));
    // Two equal limits would leave a sector that no draw can reach, so this counts as a fault, as
    // does a limit lower than the one before it.
    EXPECT_TRUE(FaultOfChances(std::vector{10, 50, 50, highestDraw}));
    EXPECT_TRUE(FaultOfChances(std::vector{60, 50, highestDraw}));
    EXPECT_FALSE(FaultOfChances(SectorChances()));
    // Runs up to and including the highest draw, the value most likely to step over the end.
    for (int draw = 0; draw <= highestDraw; ++draw) {
        EXPECT_LT(SectorOfDraw(SectorChances(), draw),
                  game::FortuneWheel::GameController::sectorCount);
    }
}

TEST_F(EngagementTest, ADropIsGrantedOnceThroughARestartAndAFailedCall) {
    OnlyDrop("Normal", "diamonds", R"("amount": 7)");
    const int before = Balance("DM");
    // The restart comes after the drop has appeared and before it is taken, so the drop itself has
    // to be stored.
    Play("wait 30s\nuntil DragonBody\ntap DragonBody\nrestart\nexpect PuffDrop x7");
    Play("fail GrantPuffRewards 1\ntap PuffDrop/tileButton");
    // The one grant call has failed, so nothing may be paid yet. After the next start the tile is
    // gone but the claim is still pending, and it goes through during the wait.
    EXPECT_EQ(Balance("DM"), before);
    Play("restart\nabsent PuffDrop\nwait 70s\nrestart");
    EXPECT_EQ(Balance("DM"), before + 7);
}

TEST_F(EngagementTest, AVideoDropNeedsTheWholeVideoOrOneThatFails) {
    OnlyDrop("Video", "workers", R"("minutes": 1, "amount": 50000)");
    Play("wait 30s\nuntil DragonBody\ntap DragonBody\ntap videoAdWatchButton\ntap "
         "HouseAd/closeButton\nabsent PuffDrop");
    // A video that cannot be shown is not the player's doing, so the drop is given anyway, whereas
    // closing a running video early gave nothing.
    Ads().showFailures = 1;
    Play("tap videoAdWatchButton\nexpect PuffDrop x50,000");
    const double before = GameHandler::GH->PlayerSave->WorkerUnits;
    Play("tap PuffDrop/tileButton");
    // Allows for the workers that change by themselves while the script runs.
    EXPECT_NEAR(GameHandler::GH->PlayerSave->WorkerUnits, before + 50000, 10);
}

// The offer must replace the video button with a claim button and leave out the promotion. The
// drop still has to be tapped before it pays.
TEST_F(EngagementTest, ThePassTakesAVideoDropWithoutTheVideo) {
    OnlyDrop("Video", "diamonds", R"("amount": 7)");
    Play("grant rarorozozedu 1\nwait 30s\nuntil DragonBody\ntap DragonBody");
    const int before = Balance("DM");
    Play("absent videoAdWatchButton\nabsent passPromotion\nexpect PuffVideoOffer Expires");
    Play("tap passClaimButton\ntap PuffDrop/tileButton");
    EXPECT_EQ(Balance("DM"), before + 7);
}

TEST_F(EngagementTest, TheNetworkGetsFiveAttemptsAndAPlacementThree) {
    rig.Launch();
    Ads().initializeFailures = 9;
    Play("until AdErrorPopup\nwait 20s");
    // Nine failures were set and four remain, so five attempts were made.
    EXPECT_EQ(Ads().initializeFailures, 4);

    rig.Launch();
    Ads().loadFailures = 20;
    Play("wait 40s");
    // Three attempts for each of three placements use up nine of the twenty failures.
    EXPECT_EQ(Ads().loadFailures, 20 - 3 * 3);
}

TEST_F(EngagementTest, ADayIsGrantedOnceEvenIfTheAnswerIsLost) {
    Play("close 6d\nwait 1s\nescape\nexpect bottomDailyCTA 7\ntap bottomDailyButton\nabsent "
         "Day8/ClaimButton");
    const int before = Balance("DM");
    rig.Line().DropAnswer("ClaimDailyLoginReward", 1);
    // The answer to the first tap is lost after the server has done its work, so the second tap
    // repeats a claim already granted. The balance may rise by 25 just once.
    Play("tap Day7/ClaimButton\ntap Day7/ClaimButton\nexpect ItemDropsLarge/epic_chest");
    EXPECT_EQ(Balance("DM"), before + 25);

    Play("restart\ntap bottomDailyButton\nabsent Day7/ClaimButton\ntap "
         "epic_chest/tileButton\nrestart\nexpect OpenBtn");
    rig.Line().ClearCalls();
    // Calls the server directly, past the buttons: day 7 is already claimed, day 8 is not yet due
    // and day 99 is not in the calendar. An unanswered call fails as well, because the flag starts
    // out false.
    for (const int day : {7, 8, 99}) {
        bool refused = false;
        platform::Backend().ExecuteFunction(
            engine::Owner::Forever(), "ClaimDailyLoginReward", {{"number", day}},
            [&](const platform::FunctionResult& answer) { refused = !answer.HasResult(); }, {});
        rig.Frame();
        EXPECT_TRUE(refused) << day;
    }
}

TEST_F(EngagementTest, TheCalendarShowsTheSameAtItsFirstOpeningAfterALoadAndAfterAReload) {
    // Two days claimed, one of them a chest's, the rest due up to the seventh, and later ones not.
    Play("close 6d\nwait 1s\nescape\ntap bottomDailyButton\ntap Day1/ClaimButton\nwait 1s\ntap "
         "Day7/ClaimButton\nwait 1s\nrestart\nexpect bottomDailyCTA 5");
    // Finds the days anew at each call, so the second description is taken from the calendar in
    // place after the reload.
    const auto calendar = [] {
        return DescribeWidgets(*engine::Find<game::DailyLoginHandler>()->FindChild("days"));
    };
    Play("tap bottomDailyButton");
    const std::string firstLoad = calendar();
    for (const char* shown : {"Day1/Check 11", "Day2/ClaimButton 11", "Day6/ClaimButton 11",
                              "Day7/Check 11", "Day8/ClaimButton 0", "Day28/Check 0"}) {
        EXPECT_THAT(firstLoad, testing::HasSubstr(shown));
    }
    Play("escape\nwait 1s");

    GameHandler::GH->FullReload();
    ASSERT_TRUE(rig.WaitUntil([this] { return rig.IsPlaying(); }));
    Play("wait 1s\nexpect bottomDailyCTA 5\ntap bottomDailyButton");
    EXPECT_EQ(calendar(), firstLoad);
    // Claims a day after the reload to show that the buttons work and do not merely look the same.
    // The count of days due falls from 5 to 4.
    Play("escape\ntap Day2/ClaimButton\nwait 1s\nabsent Day2/ClaimButton\nescape\nwait 1s\nexpect "
         "bottomDailyCTA 4");
}

TEST_F(EngagementTest, TheWheelPaysWhatItShowsOnceADay) {
    int currencyPrizes = 0;
    // A chest prize ends the loop, because the checks below compare currency balances.
    for (int day = 0; day < 4; ++day) {
        Play("until wheelButton\ntap wheelButton\ntap turnButton\nuntil PrizePopup");
        const std::string icon = static_cast<ui::Image&>(drive::RequireShown("popupIcon")).Sprite();
        if (icon.starts_with("chests/")) {
            break;
        }
        std::string amount = TextOf("PrizePopup/quantityText");
        std::erase(amount, ',');
        const char* currency = icon == "resources/cash" ? "CS" : "DM";
        const int before = Balance(currency);
        // The prize has been won but not collected when the game restarts. The wheel must stay
        // away for the rest of the day while the prize waits as a tile.
        Play("tap spinAdButton\nwait 6s\nrestart\nwait 2s\nabsent wheelButton");
        // The first collect reaches the server but its answer is lost, and the next one fails
        // outright. The taps that follow must still lead to a single payment.
        rig.Line().DropAnswer("CollectReward", 1);
        Play("tap Wheel/tileButton\nrestart\nfail CollectReward 1\ntap Wheel/tileButton");
        Play("tap Wheel/tileButton\nrestart\nabsent Wheel/tileButton");
        // The video taken after the spin doubles the amount shown in the pop-up.
        EXPECT_EQ(Balance(currency), before + 2 * engine::ParseInt(amount).value());
        Play("close 1d\nwait 1s\nescape");
        ++currencyPrizes;
    }
    // Without this, a chest on the first day would let the test pass with no payment checked.
    EXPECT_GT(currencyPrizes, 0);
}

} // namespace
