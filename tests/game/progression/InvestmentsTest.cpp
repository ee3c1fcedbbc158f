/*
 * Checks the investment rules first as plain functions over hand-made data, then inside a running
 * game driven by text scripts. The formula tests need no game: they fill a rules::Data and a
 * rules::State, call one rule and compare the result. The fixture's usual path is to write the
 * save and the grants, start the game and open the investments window, in that order, so that the
 * game loads what the script has stored. Its tests then pass time, tap buttons or make service
 * calls fail, and read the outcome from live states, balances and the stored save.
 */
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/production/TimeTravel.h"
#include "game/progression/investments/Investment.h"
#include "game/progression/investments/InvestmentsHandler.h"
#include "game/progression/networth/Networth.h"
#include "support/GameTest.h"

namespace game {
namespace {

namespace rules = InvestmentRules;
using testing::HasSubstr;

// State 2 is what holding the item gives. An industry, which has Produces set, also depends on the
// pass: without it even state 2 falls back to 0 despite item and rank, and with the pass alone it
// is 1. A house already at 2 stays there on an empty standing. The mine, of type RM, is at 1
// although its UnlockLevel is 9 and no rank is given.
TEST(InvestmentFormulas, TheStateFollowsRankPassAndItem) {
    const rules::Data house{.UnlockLevel = 2};
    const rules::Data industry{.Produces = "Cards", .UnlockLevel = 9};
    const rules::Data mine{.DisplayName = "Diamond Mine", .PurchaseType = "RM", .UnlockLevel = 9};
    const std::tuple<rules::Data, int, rules::Standing, int> cases[] = {
        {house, 0, {.rank = 1}, 0},
        {house, 0, {.rank = 2}, 1},
        {house, 0, {.hasItem = true}, 2},
        {house, 2, {}, 2},
        {industry, 2, {.hasItem = true, .rank = 9}, 0},
        {industry, 0, {.hasPass = true}, 1},
        {industry, 0, {.hasItem = true, .hasPass = true}, 2},
        {mine, 0, {}, 1},
        {mine, 2, {}, 2},
    };
    for (int row = 0; const auto& [data, before, standing, after] : cases) {
        rules::State state{.State = before};
        rules::Evaluate(state, data, standing);
        EXPECT_EQ(state.State, after) << "row " << row++;
    }
}

// Five ticks of 1000 seconds span 5000 seconds, which hold one whole hour, and 25 holds two whole
// tens, so 100 x 1 x 2 x 1.5 gives 300. Fractions of an hour or of ten levels add nothing.
TEST(InvestmentFormulas, CashCountsWholeHoursAndTenLevels) {
    EXPECT_EQ(rules::CashPerTick({.MaxTicks = 5, .TickTime = 1000}, 100, 25, 1.5F), 300);
}

TEST(InvestmentFormulas, ElapsedTimeTakesWholeTicksUntilFull) {
    const rules::Data data{.MaxTicks = 6, .TickTime = 60};
    rules::State state{.CurrentProgress = 30};
    // 250 seconds hold four ticks of 60 with 10 left over, and 4 x 5 is 20 to collect. The earlier
    // progress of 30 is replaced, not added, since 280 seconds would have left 40.
    rules::AdvanceTicks(state, data, 250, 5);
    EXPECT_EQ(std::tuple(state.Ticks, state.ToCollect, state.CurrentProgress),
              std::tuple(4, 20, 10));
    // The count stops at MaxTicks, so the yield is 6 x 5 = 30, and a full investment keeps no
    // leftover progress.
    rules::AdvanceTicks(state, data, 1e7F, 5);
    EXPECT_EQ(std::tuple(state.Ticks, state.ToCollect, state.CurrentProgress),
              std::tuple(6, 30, 0));
}

// Seconds are cut, not rounded, so 59.7 reads 59s. From two minutes on only minutes show, and
// halves go to the even number: 150 seconds are 2.5 minutes and read 2m, 210 are 3.5 and read 4m.
// 3600 itself still counts as minutes.
TEST(InvestmentFormulas, TimerTextsHaveNoGaps) {
    const std::pair<float, const char*> cases[] = {
        {59.7F, "59s"}, {90, "1m30s"},  {120, "2m"},     {150, "2m"},     {210, "4m"},
        {3600, "60m"},  {3601, "1h0m"}, {7200, "2h 0m"}, {11100, "3h 5m"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(rules::TimerText(seconds), text);
    }
}

class Investments : public GameTest {
protected:
    /// A player of level 4 and that rank, with the investments window open.
    void Begin(int rank, const std::string& grants = "") {
        // The script runs before Open starts the game. Grants come last and may be several lines,
        // each a script step of its own.
        Play(fmt::format("include parts/past-the-tutorial.txt\nstore PlayerSave/PlayerLevel 4\n"
                         "store PlayerSave/NetworthLevel {}\n{}",
                         rank, grants));
        Open();
    }
    void Open() {
        Start();
        // List dereferences what it finds without a check, so the scene must be up before the
        // window is opened.
        rig.Wait(2);
        List().OpenInvestments();
    }
    static InvestmentsHandler& List() { return *engine::Find<InvestmentsHandler>(); }
    static Investment& The(std::string_view name) { return *List().FindInvestment(name); }
    static rules::State& StateOf(std::string_view name) { return The(name).InvestmentState; }
    // Moves the rig's time first and then raises the game's event with the same number of seconds,
    // so that clock and event agree. The wait afterwards gives the investments time to react
    // before a test reads them.
    void Pass(double seconds) {
        rig.PassTime(seconds);
        GameHandler::GH->TimeAwayPassed.Raise(seconds);
        rig.Wait(1.5);
    }
    void BeginWithPass(const std::string& grants) { Begin(1, "grant divozodidor 1\n" + grants); }
};

TEST_F(Investments, APurchaseTakesItsPriceAndRaisesTheNetWorth) {
    Begin(2, "grant cash 1500");
    const int cash = Balance("CS");
    // The first purchase call is made to fail, which must leave the investment purchasable, so
    // that the same two taps can succeed below.
    Play("fail PurchaseItem 1\ntap \"Smoke Shop/purchaseButton\"\ntap confirmButton");
    EXPECT_EQ(StateOf("Smoke Shop").State, rules::purchasable);

    Play("tap \"Smoke Shop/purchaseButton\"\ntap confirmButton\nwait 1s");

    EXPECT_EQ(StateOf("Smoke Shop").State, rules::owned);
    EXPECT_EQ(Balance("CS"), cash - 1500);
    EXPECT_EQ(engine::Find<Networth>()->currentNetworth, 1000);
    EXPECT_EQ(GameHandler::GH->PlayerSave->InvestmentsOwned, 1);
    // With the cash spent on the shop, tapping the next purchase must not even bring up the
    // confirmation.
    Play("tap \"Starter House/purchaseButton\"\nabsent confirmButton");
}

TEST_F(Investments, ADiamondPriceIsCheckedAgainstDiamonds) {
    engine::Json all = rig.service->CurrentContent()->TitleData("Investments");
    // The test relies on entry 0 being the Starter House that it taps below. The changed table is
    // published before Begin, so the game loads it at its start.
    all[0]["PurchaseType"] = "DM";
    Play("title Investments " + all.dump());
    // Plenty of cash is granted on purpose: a check against the wrong currency would let the
    // confirmation appear.
    Begin(1, "grant cash 9000");
    Play("tap \"Starter House/purchaseButton\"\nabsent confirmButton");
}

TEST_F(Investments, AFailedCollectionKeepsTheCashAndACrashDoesNotPayTwice) {
    Begin(1, "grant investmentStarterHouse 1");
    // 9000 seconds fill the house: its 840 is the same 120 x 7 that a whole day yields in the test
    // of collectAllButton.
    Pass(9000);
    const int cash = Balance("CS");
    EXPECT_EQ(TextOf("Starter House/timerText"), "Collect now");
    EXPECT_THAT(TextOf("Starter House/cardProgress"), HasSubstr("0 / 3"));

    // A failed call must leave the 840 in place, so that the second tap can still pay it in full.
    Play("fail ProcessPassiveInvestment 1\ntap \"Starter House/passiveCollectButton\"");
    EXPECT_EQ(StateOf("Starter House").ToCollect, 840);
    Play("tap \"Starter House/passiveCollectButton\"");
    EXPECT_EQ(Balance("CS"), cash + 840);

    // Killing the game right after the payment shows that the emptied state was already stored.
    // Were it not, the next start would offer the same cash again.
    rig.Kill();
    EXPECT_EQ(rig.Stored("StatesInvestments")[0]["ToCollect"], 0);
}

TEST_F(Investments, ACollectionWhoseAnswerIsLostPaysOnlyWhatHasComeSince) {
    Begin(1, "grant investmentStarterHouse 1");
    const int cash = Balance("CS");
    const int tickTime = The("Starter House").InvestmentData.TickTime;
    // Only the first answer is dropped. The second tap comes when another tick has passed, and the
    // total must be two ticks' production: paying the unanswered tick again would make it three.
    rig.Line().DropAnswer("ProcessPassiveInvestment", 1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Pass(tickTime);
        Play("tap \"Starter House/passiveCollectButton\"");
    }
    EXPECT_EQ(StateOf("Starter House").ToCollect, 0);
    EXPECT_EQ(Balance("CS"), cash + 2 * StateOf("Starter House").ProductionPerTick);
}

TEST_F(Investments, BonusesLastAsLongAsTheTimerAndGrowWithTheCard) {
    Begin(5, "grant cash 9000\ngrant investmentFertilizerIndustry 1\ngrant investmentSmokeShop 1\n"
             "grant investmentCampsite 1\ngrant CardFertilizerIndustry 3");
    for (const char* name : {"Fertilizer Industry", "Smoke Shop", "Campsite"}) {
        Play(fmt::format("tap \"{}/activateButton\"", name));
    }
    // These values hold while the timers run. After expiry the power goes back to 1, while the
    // other two go back to 0.
    EXPECT_EQ(List().B1InvestmentPower, 2);
    EXPECT_EQ(List().GreenhouseCashBonus, 50);
    EXPECT_EQ(List().WorkersShare(), 0.25);

    Play("tap \"Fertilizer Industry/upgradeCardButton\"\ntap CardUpgradeWindow/purchaseButton\n"
         "wait 2s");
    EXPECT_EQ(List().B1InvestmentPower, 3);

    // Raises the time travel event directly. Four hours outlast the timers activated above, the
    // Smoke Shop's being 7200 seconds.
    engine::Find<TimeTravel>()->OnTimeTravel.Raise(4 * 3600);
    rig.Wait(1.5);
    EXPECT_EQ(List().B1InvestmentPower, 1);
    EXPECT_EQ(List().GreenhouseCashBonus, 0);
    EXPECT_EQ(List().WorkersShare(), 0);
}

TEST_F(Investments, AHalfUsedTimerIsToppedUpForTheUsedShare) {
    Begin(2, "grant cash 1000\ngrant investmentSmokeShop 1");
    Play("tap \"Smoke Shop/activateButton\"");
    // Read after the first activation, so that only the price of the top-up is measured.
    const int cash = Balance("CS");
    // Six tenths of the 7200 seconds are used up, and the top-up costs 60 for them, as a full
    // price of 100 would give. The timer then stands at its full length again, give or take the
    // second that runs meanwhile.
    Pass(7200 * 0.6);
    Play("tap \"Smoke Shop/activateButton\"");
    EXPECT_EQ(Balance("CS"), cash - 60);
    EXPECT_NEAR(StateOf("Smoke Shop").CurrentProgress, 7200, 1);
}

TEST_F(Investments, TheMineCanBeEmptiedAfterItExpiresAndWorksAgainWhenBoughtAgain) {
    Begin(0, "grant diamondmine 1");
    // Time travel must not fill the mine, whereas the time passed below does.
    engine::Find<TimeTravel>()->OnTimeTravel.Raise(7200);
    EXPECT_EQ(StateOf("Diamond Mine").ToCollect, 0);
    const int diamonds = Balance("DM");

    Pass(15 * 86400);
    EXPECT_EQ(TextOf("Diamond Mine/remainingText"), "EXPIRED");
    Play("tap \"Diamond Mine/passiveCollectButton\"\nuntil \"Diamond Mine/purchaseButton\"");
    EXPECT_EQ(Balance("DM"), diamonds + 36);

    Play("grant diamondmine 1");
    // The grant happens on the service, so the inventory is fetched again for the running game to
    // learn of it.
    PlayFabController::PFC->GetPlayerInventory();
    Play("until \"Diamond Mine/remainingText\" remaining");
}

TEST_F(Investments, TheCardIndustryYieldsItsDropDespiteFailedCalls) {
    BeginWithPass("grant investmentUpgradeCardIndustry 1");
    Pass(6 * 3600);
    auto& variables = GameHandler::GH->PlayerSave->RuntimeVariables;
    // The drop is parsed into a value of its own before collecting, because the variable holds
    // another drop by the end of the test.
    const auto drop = engine::FromJsonText<DisplayRewardModel>(variables["CardIndustryDrop"]);
    const int held = Owned(drop.rewardType);

    Play("fail ProcessCardIndustryDrop 2\nfail GetCardIndustryDrop 1\ntap cardCollectButton");
    EXPECT_EQ(Owned(drop.rewardType), held);
    // Leaves time for the three failing calls to be repeated. The reward must then have arrived
    // exactly once, with the next drop in store.
    rig.Wait(12);

    EXPECT_EQ(Owned(drop.rewardType), held + std::stoi(drop.quantity));
    EXPECT_FALSE(IsShown("cardCollectButton"));
    EXPECT_NE(variables["CardIndustryDrop"], "{}");
}

TEST_F(Investments, CollectAllEmptiesEveryOneThatHasAYield) {
    BeginWithPass("grant investmentStarterHouse 1\ngrant investmentTrailerPark 1");
    Pass(86400);
    const int cash = Balance("CS");
    Play("tap collectAllButton");
    // After a full day the house gives 840 and the Trailer Park 1188, so one tap adds 2028.
    EXPECT_EQ(Balance("CS"), cash + 120 * 7 + 36 * 33);
}

TEST_F(Investments, MissingStatesAreRebuiltEvenWhenTheTitleDataCannotBeReadAgain) {
    // The stored list names an investment unknown to the other tests and lacks the granted one.
    // The line break before the grant sits in an ordinary literal, as a raw one would keep the
    // backslash.
    Play("include parts/past-the-tutorial.txt\nstore PlayerSave/PlayerLevel 4\n"
         R"(store StatesInvestments [{"Name": "Moon Base"}])"
         "\ngrant investmentStarterHouse 1");
    rig.Launch();
    // The failure is set as soon as the handler exists, while the game is still loading, instead
    // of after a completed start.
    rig.WaitUntil([] { return static_cast<bool>(GameHandler::GH); });
    Play("fail GetTitleData\nwait 65s");

    EXPECT_EQ(StateOf("Starter House").Ticks, 1);
    EXPECT_EQ(rig.Stored("StatesInvestments").size(), 22U);
}

/// The investments' cards.
std::string Cards() {
    // The handler is looked up on each call, so after a reload the text describes the new scene's
    // cards.
    std::ostringstream out;
    for (Investment* investment : engine::Find<InvestmentsHandler>()->Investments) {
        out << DescribeWidgets(*investment);
    }
    return out.str();
}

/// The net worth's ladder of ranks.
std::string Ladder() {
    return DescribeWidgets(*engine::Find<Networth>()->FindChild("rankList"));
}

TEST_F(Investments, TheCardsShowTheSameAtTheirFirstOpeningAfterALoadAndAfterAReload) {
    Play("include parts/past-the-tutorial.txt\nstore PlayerSave/PlayerLevel 4\n"
         "store PlayerSave/NetworthLevel 5\ngrant divozodidor 1\ngrant cash 9000\n"
         "grant investmentStarterHouse 1\ngrant investmentSmokeShop 1\n"
         "grant investmentUpgradeCardIndustry 1\ngrant CardFertilizerIndustry 3");
    Start();
    Pass(86400);
    List().OpenInvestments();
    rig.Wait(1);
    const std::string firstLoad = Cards();
    // Guards the comparisons below, which two empty descriptions would also pass.
    EXPECT_THAT(firstLoad, HasSubstr("[Collect now]"));
    List().CloseInvestments();

    GameHandler::GH->FullReload();
    // The reload takes some time, and what follows needs a playing game, so a timeout ends the
    // test here.
    ASSERT_TRUE(rig.WaitUntil([this] { return rig.IsPlaying(); }));
    rig.Wait(2);
    List().OpenInvestments();
    rig.Wait(1);
    EXPECT_EQ(Cards(), firstLoad);
    // Closed and opened again, they keep what they show.
    List().CloseInvestments();
    rig.Wait(1);
    List().OpenInvestments();
    EXPECT_EQ(Cards(), firstLoad);
    // Equal looks are not enough: the buttons of the reloaded cards must still work, and
    // collecting must restart the timer.
    Play("tap continueButton\ntap \"Starter House/passiveCollectButton\"\nwait 1s");
    EXPECT_THAT(TextOf("Starter House/timerText"), testing::Not(HasSubstr("Collect now")));
}

TEST_F(Investments, TheLadderShowsTheSameAtItsFirstOpeningAfterALoadAndAfterAReload) {
    Begin(2);
    // Begin leaves the investments window open, so it is closed before the net worth page is
    // opened.
    List().CloseInvestments();
    Play("tap networthButton\nwait 1s");
    const std::string firstLoad = Ladder();
    EXPECT_THAT(firstLoad, HasSubstr("Rank3/currentText 11"));
    EXPECT_THAT(firstLoad, HasSubstr("Rank2 00 rank=2\n"));
    Play("tap closeButton");

    GameHandler::GH->FullReload();
    ASSERT_TRUE(rig.WaitUntil([this] { return rig.IsPlaying(); }));
    rig.Wait(2);
    Play("tap networthButton\nwait 1s");
    EXPECT_EQ(Ladder(), firstLoad);
}

TEST_F(Investments, TheTopRankOffersNoRankUp) {
    // The net worth is made huge so that a missing readyButton can only come from the rank, not
    // from a goal out of reach.
    Begin(20, "grant networth 90000000");
    Play("tap networthButton\nwait 2s\nexpect Networth/titleText Magnor\nabsent readyButton");
    EXPECT_FALSE(List().IsEnabled());
}

TEST_F(Investments, RankGoalsMayHaveScaleWords) {
    // The cost under key 1 is the goal shown on Rank2. It is read as a number and written anew, so
    // 1.5 M appears as 1.50 M.
    Play(R"(title Networth {"Costs": {"1": "1.5 M"}})");
    Begin(1);
    Play("tap networthButton\nexpect Rank2/goalText 1.50 M");
}

} // namespace
} // namespace game
