/*
 * Checks research from its number and text helpers up to the grid that the player sees. The
 * helpers are called directly, while the other tests start a game, several of them on a research
 * table published beforehand so that the controller builds its grid from it. The grid is reached
 * through the static Controller, which must be read again after a restart or reload. Statuses,
 * remaining time and balances then show what the game made of it.
 */
#include "support/GameTest.h"

#include "engine/ui/RichText.h"
#include "game/core/GameHandler.h"
#include "game/progression/research/ResearchController.h"
#include "game/progression/research/VrdResearch.h"

namespace {

using game::ResearchController;
using game::ResearchStatus;

// Small shares are added and a share of 1 doubles the total so far: (1 + 0.1 + 0.2) x 2 = 2.6. The
// order therefore matters: 1 and then 0.1 gives 2 + 0.1 = 2.1, but the reverse gives 1.1 x 2 =
// 2.2. Plain amounts are summed.
TEST(ResearchTotals, SmallPercentagesAddAndLargeOnesMultiply) {
    const std::tuple<bool, std::vector<float>, float> cases[] = {{true, {0.1f, 0.2f, 1}, 2.6f},
                                                                 {true, {1, 0.1f}, 2.1f},
                                                                 {true, {0.1f, 1}, 2.2f},
                                                                 {false, {5, 3}, 8}};
    for (const auto& [percentage, amounts, total] : cases) {
        std::vector<game::ResearchTargetInfo> totals{{.TargetCategory = 12}};
        for (const float amount : amounts) {
            game::AddToTargetInfo(totals, {3, percentage}, amount);
        }
        EXPECT_FLOAT_EQ(totals.front().Amount, total);
    }
}

// The full text leaves out units that are zero, so no time at all is empty. The compact one keeps
// at most the two largest units and shows a zero minute: 90061 seconds are 1D1H1M1S in full and
// 1D1H in short.
TEST(ResearchTexts, TimesNameTheirUnits) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "", "0S"}, {59, "59S", "59S"}, {3600, "1H", "1H0M"}, {90061, "1D1H1M1S", "1D1H"}};
    for (const auto& [seconds, full, compact] : cases) {
        const auto span = engine::TimeSpan::FromSeconds(seconds);
        EXPECT_EQ(ui::PlainText(ResearchController::FormatTimeSpan(span)), full);
        EXPECT_EQ(ui::PlainText(ResearchController::FormatTimeSpanCompact(span)), compact);
    }
}

class ResearchTest : public GameTest {
protected:
    /// Opens the page with two minutes' research before the player.
    void Open() {
        Start();
        ResearchController::Controller->Show();
    }
    // Searches the present controller on each call, so it also works after a restart. The id must
    // be in the grid, because the result is dereferenced without a check.
    static game::VrdResearch& First() {
        return **std::ranges::find(ResearchController::Controller->AllResearches, 10001,
                                   [](const auto* each) { return each->Info.ID; });
    }
};

TEST_F(ResearchTest, CurrencyBuysTimeOnlyWhenTheServerTakesIt) {
    Play("grant research 1");
    Open();
    Play("tap ResearchBtn\nexpect InstantCompleteBtn Use 1\nfail SpendResearch 1\ntap "
         "InstantCompleteBtn");
    // The failed call costs neither currency nor time: nearly all of the 120 seconds are still to
    // run.
    EXPECT_EQ(Balance("RS"), 1);
    EXPECT_GT(First().Remaining().TotalSeconds(), 110);

    Play("tap InstantCompleteBtn\nrestart");
    EXPECT_EQ(Balance("RS"), 0);
    // One unit buys a minute, so 120 - 60 leaves 60, less the few seconds that went by. The
    // restart shows that the purchase was saved.
    EXPECT_NEAR(First().Remaining().TotalSeconds(), 58, 2);
}

TEST_F(ResearchTest, WithoutServerTimeItRunsFromTheLastTimeKnown) {
    Open();
    Play("fail GetTime 4\ntap ResearchBtn\nwait 6s\nrestart");
    EXPECT_EQ(First().Info.Status, ResearchStatus::Researching);
    // About six of the 120 seconds have gone, so the research runs on although the time calls
    // fail.
    EXPECT_NEAR(First().Remaining().TotalSeconds(), 113, 3);
}

TEST_F(ResearchTest, OneThatFitsNoCellOrCategoryIsSkipped) {
    // Listed out of the grid's order, and the last in a cell that an earlier one holds.
    Play(
        R"(title VerdonaResearches {"Researches": [{"ID": 1, "Row": 9, "Col": 1, "TargetCategory": 1},)"
        R"({"ID": 2, "Row": 1, "Col": 1, "TargetCategory": 99, "Status": 104},)"
        R"({"ID": 4, "Row": 1, "Col": 3, "TargetCategory": 1, "Prerequisites": [3], "ResearchTimeInSec": 1000},)"
        R"({"ID": 3, "Row": 1, "Col": 2, "TargetCategory": 20, "TargetPercentage": 0.5, "Status": 104},)"
        R"({"ID": 5, "Row": 1, "Col": 3, "TargetCategory": 1}]})");
    Start();
    const auto& grid = ResearchController::Controller->AllResearches;
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_EQ(grid[0]->Info.ID, 3);
    EXPECT_EQ(grid[1]->Info.ID, 4);
    EXPECT_EQ(grid[1]->Info.Status, ResearchStatus::Unlocked);
    // Research 3 is done and shortens the time by its 0.5: 1000 / 1.5 is 666.67, cut to 666.
    EXPECT_EQ(grid[1]->Info.ResearchTimeInSec, 666);
}

TEST_F(ResearchTest, OneUnlocksOnceEachResearchThatItNamesIsDone) {
    // Named out of the grid's order, twice, or not in the grid at all.
    Play(
        R"(title VerdonaResearches {"Researches": [{"ID": 1, "Row": 1, "Col": 1, "TargetCategory": 1, "Status": 104},)"
        R"({"ID": 2, "Row": 1, "Col": 2, "TargetCategory": 1, "Prerequisites": [1]},)"
        R"({"ID": 3, "Row": 1, "Col": 3, "TargetCategory": 1, "Prerequisites": [2, 1, 1]},)"
        R"({"ID": 4, "Row": 2, "Col": 1, "TargetCategory": 1, "Prerequisites": [1, 77, 1]}]})");
    Start();
    const auto& grid = ResearchController::Controller->AllResearches;
    ASSERT_EQ(grid.size(), 4u);
    const auto statusOf = [&grid](int id) {
        return (*std::ranges::find(grid, id, [](const auto* each) { return each->Info.ID; }))
            ->Info.Status;
    };
    EXPECT_EQ(statusOf(2), ResearchStatus::Unlocked);
    EXPECT_EQ(statusOf(3), ResearchStatus::Locked);
    EXPECT_EQ(statusOf(4), ResearchStatus::Unlocked);
}

TEST_F(ResearchTest, TheGridShowsTheSameAtItsFirstOpeningAfterALoadAndAfterAReload) {
    // Done, running with its lines, waiting for it, and locked behind that one.
    Play(
        R"(title VerdonaResearches {"Researches": [{"ID": 1, "Name": "Longer Days", "Description": "Greenhouse: lines run {0} faster.", "Row": 1, "Col": 1, "TargetCategory": 1, "Status": 104, "LinesFromThisTalent": [3]},)"
        R"({"ID": 2, "Name": "Longer Days", "Description": "Greenhouse: lines run {0} faster.", "Row": 1, "Col": 2, "TargetCategory": 1, "Prerequisites": [1], "LinesFromThisTalent": [3, 4], "ResearchTimeInSec": 9000},)"
        R"({"ID": 3, "Row": 1, "Col": 3, "TargetCategory": 1, "Prerequisites": [2]},)"
        R"({"ID": 4, "Row": 2, "Col": 3, "TargetCategory": 1, "Prerequisites": [3]}]})");
    Start();
    auto& controller = *ResearchController::Controller;
    // Index 1 is research 2, as the grid is sorted by row and column. Its only prerequisite is
    // done, so it can start.
    ASSERT_TRUE(controller.StartResearch(*controller.AllResearches[1]));
    // Long enough for the grid's save.
    rig.Wait(6);
    // The controller of the scene at the time.
    const auto grid = [] {
        return DescribeWidgets(
            *ResearchController::Controller->ResearchCanvas.FindChild("mainScrollRect"));
    };
    controller.Show();
    const std::string firstLoad = grid();
    // These two make sure that the running bar and the lit line are really in the description that
    // the reload is compared with.
    EXPECT_THAT(firstLoad, testing::HasSubstr("research2/ProgressBar 11 0"));
    EXPECT_THAT(firstLoad, testing::HasSubstr("research1/lines/line 11 1 dx=1 dy=0"));
    controller.Hide();

    game::GameHandler::GH->FullReload();
    ASSERT_TRUE(rig.WaitUntil([this] { return rig.IsPlaying(); }));
    rig.Wait(2);
    ResearchController::Controller->Show();
    EXPECT_EQ(grid(), firstLoad);
    rig.Wait(1);
    // 9000 seconds are two and a half hours, so the time left still has an hour part after these
    // short waits.
    EXPECT_THAT(TextOf("research2/ProgressBarTxt"), testing::HasSubstr("H"));
}

} // namespace
