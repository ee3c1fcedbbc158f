/*
 * Checks quests from their table of states up to the cards, chests and level changes that the
 * player sees. The table test works on literals alone. The level tests publish quests of their
 * own, start the game again to load them, write progress straight into the live save and let game
 * time pass until the handler notices it. Quest states are texts in that same save: they go from
 * Pre to Active, which may carry a starting count after a comma, and on to Completed and
 * Collected.
 */
#include "engine/Numbers.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/production/Business.h"
#include "game/production/BusinessHandler.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/progression/quests/QuestStates.h"
#include "support/GameTest.h"

#include "engine/Paths.h"

namespace game {
namespace {

using MagnorClasses::QuestData;
using testing::ElementsAre;

// Goals are texts, read through ParseQuestGoal. The default of 0 suits quests where the goal's
// amount does not matter, and the fixed reward spares the tests from naming one.
QuestData Task(std::string type, std::string target, std::string goal = "0") {
    QuestData quest;
    quest.Type = std::move(type);
    quest.Target = std::move(target);
    quest.Goal = std::move(goal);
    quest.Reward = "Common";
    return quest;
}

TEST(QuestTables, FollowTheDefinitionsUpToTheFirstGap) {
    const QuestDefinitions quests{{1, {{1, {}}, {2, {}}, {4, {}}}}, {2, {{1, {}}}}, {4, {{1, {}}}}};
    QuestTable table{{1, {{2, "Active,1200"}, {4, "Collected"}}}, {9, {{1, "Completed"}}}};

    // The result counts the states added, here quest 1 of level 1 and quest 1 of level 2. Quest 4
    // is dropped because 3 is missing, and level 4 gets no row because level 3 is missing. Row 9,
    // which has no definitions, is kept.
    EXPECT_EQ(FitQuestTable(table, quests, "Pre"), 2);
    const std::string fitted =
        R"({"1":{"1":"Pre","2":"Active,1200"},"9":{"1":"Completed"},"2":{"1":"Pre"}})";
    // Comparing the text checks the order as well as the content: existing rows keep their places
    // and new ones follow them.
    EXPECT_EQ(engine::ToJsonText(table), fitted);
    // Fitting a fitted table must add nothing and change nothing, so it can be repeated at will.
    EXPECT_EQ(FitQuestTable(table, quests, "Pre"), 0);
    EXPECT_EQ(engine::ToJsonText(table), fitted);
    // A row that holds the right quests out of order, or one more, is fitted again.
    QuestTable shuffled{{1, {{2, "Collected"}, {1, "Completed"}}}, {2, {{1, "Pre"}, {2, "Pre"}}}};
    // Putting quests in order and removing a surplus one do not count as additions, so the result
    // is 0 although the table changes.
    EXPECT_EQ(FitQuestTable(shuffled, quests, "Pre"), 0);
    EXPECT_EQ(engine::ToJsonText(shuffled),
              R"({"1":{"1":"Completed","2":"Collected"},"2":{"1":"Pre"}})");

    // Definitions listed out of order give the rows in the order of their levels and quests.
    const QuestDefinitions unordered{{2, {{1, {}}}}, {1, {{2, {}}, {3, {}}, {1, {}}}}};
    QuestTable fresh{{2, {{1, "Completed"}}}};
    EXPECT_EQ(FitQuestTable(fresh, unordered, "Pre"), 3);
    EXPECT_EQ(engine::ToJsonText(fresh),
              R"({"2":{"1":"Completed"},"1":{"1":"Pre","2":"Pre","3":"Pre"}})");

    // Row 1 goes while 2 and 9 stay, which fits a lower bound of 4 - 2 = 2 that is itself still
    // kept.
    PruneDictionary(table, 4, 2);
    EXPECT_EQ(engine::ToJsonText(table), R"({"9":{"1":"Completed"},"2":{"1":"Pre"}})");
}

class Quests : public GameTest {
protected:
    /// Starts the game on a level that has just these quests.
    void StartLevel(int level, const std::vector<QuestData>& quests, int target) {
        // The game is started twice: this first start gives the script a game whose save and
        // content it can change, and the second one below loads the result.
        Start();
        Play(fmt::format("store PlayerSave/PlayerLevel {}", level));
        engine::Json table;
        // Ids beyond the given quests are written as null up to lastQuestId, so that none of the
        // level's usual quests remains.
        for (int id = 1; id <= lastQuestId; ++id) {
            table[std::to_string(id)] =
                id <= std::ssize(quests) ? engine::ToJson(quests[id - 1]) : engine::Json();
        }
        // Doubled braces stand for single ones in the published JSON, and {0} puts the same level
        // into both tables.
        Play(fmt::format("title Quests {{\"{0}\": {1}}}\ntitle QuestsPerLevel {{\"{0}\": {2}}}",
                         level, table.dump(), target));
        Start();
        rig.Wait(1);
    }

    // Takes a quest from its finished card through the recap to the opened chest. The quest must
    // be at its goal or about to be, since the script first waits for the button.
    void Collect(int id) {
        Play(fmt::format("until QuestPrefab{0}/collectButton\nwait 1.5s\n"
                         "tap QuestPrefab{0}/collectButton\ntap recapButton\n"
                         "include parts/open-chest.txt\nwait 1s",
                         id));
    }

    static MagnorClasses::PlayerSave& Save() { return *GameHandler::GH->PlayerSave; }
    static QuestHandler& Handler() { return *engine::Find<QuestHandler>(); }
    // Gives the live state, so a test can set units and the game goes on from there. The name must
    // be that of an existing line, as nothing is checked here.
    static MagnorClasses::BusinessState& Line(std::string_view name) {
        return *engine::Find<BusinessHandler>()->FindLine(name)->BusinessState;
    }
    // Looks in the row of the player's present level, so the same id means another quest once the
    // level has changed. The reference allows writing too.
    static std::string& StateOf(int id) { return Save().QuestStates[Save().PlayerLevel][id]; }
    // Keeps the handler's order, which the tests compare as well as the ids.
    static std::vector<int> CardIds() {
        std::vector<int> ids;
        for (const Quest* card : Handler().Cards()) {
            ids.push_back(card->currentQuestdata.Id);
        }
        return ids;
    }

    /// Brings what the quest asks for to `share` of its goal, where the game keeps it.
    static void Achieve(const QuestData& quest, double share) {
        // Rounded down so that a share below 1 stays short of the goal: 0.9 of 9 gives 8, and 0.9
        // of 1 gives 0. Yes-or-no deeds are done only from a share of 1.
        const double amount = std::floor(ParseQuestGoal(quest.Goal) * share);
        const int count = engine::ToInt(amount);
        const bool done = share >= 1;
        MagnorClasses::PlayerSave& save = Save();
        const std::map<std::string, std::function<void()>> deeds = {
            {"Own Business", [&] { Line(quest.Target).CurrentUnits = amount; }},
            {"Automate Business", [&] { Line(quest.Target).Automated = done; }},
            {"Unlock Business",
             [&] {
                 // A line is unlocked by the units of the line before it, so those are raised
                 // towards the UnlockCost, and the quest's own goal plays no part. The target must
                 // therefore have a previous line.
                 const Business& line = *engine::Find<BusinessHandler>()->FindLine(quest.Target);
                 line.previousBusiness->BusinessState->CurrentUnits =
                     ParseQuestGoal(line.ThisBusiness.UnlockCost) * share;
             }},
            {"Collect Buds", [&] { save.ResourceAUnits = amount; }},
            {"Collect Extracts", [&] { save.ResourceBUnits = amount; }},
            {"Collect Munchies", [&] { save.ResourceCUnits = amount; }},
            {"Collect Cash", [&] { save.CashCollected = amount; }},
            {"Collect Cards", [&] { save.CardsCollected = count; }},
            {"Collect Upgrades", [&] { save.UpgradesCollected = count; }},
            {"Collect Puffs", [&] { save.PuffsCollected = count; }},
            {"Collect FactoryGoods", [&] { save.FactoryGoodsCollected = count; }},
            {"Collect Shipments", [&] { save.ShipmentsCollected = count; }},
            {"Collect Investments", [&] { save.InvestmentsCashCollected = count; }},
            {"Invested Cash", [&] { save.InvestedCash = amount; }},
            {"Invested Workers", [&] { save.InvestedWorkers = amount; }},
            {"Unlock Extracts", [&] { save.ResourceBUnlocked = done; }},
            {"Unlock Munchies", [&] { save.ResourceCUnlocked = done; }},
            {"Unlock TrainOne", [&] { save.Train1Unlocked = done; }},
            {"Unlock TrainTwo", [&] { save.Train2Unlocked = done; }},
            {"Own Investments",
             [&] {
                 auto& investments = GlobalVariables::InvestmentStates();
                 // Grows the list if it is too short but never shrinks it, so states already there
                 // survive.
                 investments.resize(std::max<size_t>(investments.size(), count));
                 for (int i = 0; i < count; ++i) {
                     investments[i].State = 2;
                 }
             }},
        };
        // A kind without an entry makes at throw, so new content cannot pass unnoticed.
        deeds.at(KindOf(quest))();
    }

    // Quests on a business share one kind whatever line they name, while other targets are part of
    // the kind, as in Collect Puffs.
    static std::string KindOf(const QuestData& quest) {
        return quest.Type + " " + (quest.TargetType == "Business" ? "Business" : quest.Target);
    }
};

TEST_F(Quests, EveryKindInTheContentCompletesAtItsGoalAndNotBefore) {
    std::map<std::string, QuestData> kinds;
    const auto file = engine::ContentDirectory() / "title-data/Quests.json";
    for (const auto& level : engine::FromJson<QuestDefinitions>(engine::ReadJsonFile(file))) {
        for (const auto& [id, quest] : level.second) {
            // emplace keeps the first quest of a kind and ignores later ones, so each kind is
            // tried once.
            kinds.emplace(KindOf(quest), quest);
        }
    }
    EXPECT_EQ(kinds.size(), 20) << "every kind that has texts is used";
    StartLevel(8, {Task("Collect", "Puffs", "9")}, 1);

    for (auto& [kind, quest] : kinds) {
        SCOPED_TRACE(kind);
        // Cards and progress are cleared on each round, or counts left by the previous kind could
        // complete this one at once.
        Handler().DestroyActiveQuests();
        Handler().ResetPlayerProgress(true);
        quest.Level = 8;
        quest.Id = 1;
        // Level and id are set to match the entry that StateOf(1) reads, and Pre makes the quest
        // begin anew.
        StateOf(1) = "Pre";
        Handler().SpawnQuest(quest);
        rig.Frame();
        EXPECT_NE(TextOf("QuestDescriptionText"), "");

        Achieve(quest, 0.9);
        // Long enough for the handler to look at the progress, so finding Active means that it did
        // not complete, not that it was not yet checked.
        rig.Wait(2.5);
        EXPECT_EQ(StateOf(1), "Active");
        Achieve(quest, 1);
        rig.Wait(2.5);
        EXPECT_EQ(StateOf(1), "Completed");
        EXPECT_TRUE(IsShown("collectButton"));
    }
}

TEST_F(Quests, CountersStartAfreshUnlessAnotherCardFollowsThem) {
    const QuestData puffs = Task("Collect", "Puffs", "5");
    StartLevel(4,
               {puffs, Task("Collect", "Shipments", "1"), Task("Collect", "Shipments", "1"), puffs,
                Task("Collect", "Upgrades", "3")},
               5);
    Save().PuffsCollected = 3;
    Save().UpgradesCollected = 40;
    Save().ShipmentsCollected = 1;
    Collect(2);
    Collect(3);
    // Quest 4 counts puffs while card 1 still follows them, so the counter stays and the 3 already
    // there is noted as its start. No other card follows upgrades, so for quest 5 the 40 is set to
    // 0 and no start is noted.
    EXPECT_EQ(StateOf(4), "Active,3");
    EXPECT_EQ(StateOf(5), "Active");
    EXPECT_EQ(Save().UpgradesCollected, 0);

    // Five puffs complete quest 1, while quest 4 counts from its start: 5 - 3 = 2.
    Save().PuffsCollected = 5;
    Play("restart\nwait 1s");
    EXPECT_THAT(CardIds(), ElementsAre(1, 5, 4)) << "completed first, then running ones";
    EXPECT_EQ(TextOf("QuestPrefab4/QuestProgressText"), "2 / 5");
    EXPECT_EQ(TextOf("QuestBand/progressText"), "2 / 5");
}

TEST_F(Quests, AChestCannotBeCollectedUntilTheServerHasPreparedIt) {
    const QuestData waiting = Task("Collect", "Shipments", "9");
    StartLevel(
        4, {Task("Collect", "Upgrades", "1"), waiting, waiting, Task("Collect", "Upgrades", "1")},
        4);
    Play("fail RetrieveBufferedRewards 1000");
    Save().UpgradesCollected = 1;
    Collect(1);
    // Set again because the counter starts afresh for quest 4. The two waiting quests need 9
    // shipments, so they cannot be the ones to show a button.
    Save().UpgradesCollected = 1;
    rig.Wait(10);
    const ui::Button& button = Handler().Cards().back()->collectButton;
    EXPECT_TRUE(button.IsShown());
    EXPECT_FALSE(button.IsInteractable());

    // The button found before is asked again, so the same card must become collectable once calls
    // succeed, without being made anew.
    Play("online\nwait 4s");
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(Quests, EndingALevelEarlyPaysTheLinesCashAndRestartsProduction) {
    StartLevel(4,
               {Task("Collect", "Upgrades", "1"), Task("Collect", "Shipments", "1"),
                Task("Collect", "Shipments", "9")},
               1);
    EXPECT_FALSE(IsShown("earlyLevelCompleteButton"));
    Save().UpgradesCollected = 1;
    Save().ShipmentsCollected = 1;
    Collect(1);
    // Quest 2 is finished but its chest is uncollected, so the tap only points it out, and it must
    // be collected first. Quest 3 may stay unfinished.
    Play("tap earlyLevelCompleteButton\nexpect QuestPrefab2/questHighlight");
    Collect(2);

    Line("Plants").CurrentUnits = 5000;
    Line("Clones").CurrentUnits = 500;
    Save().ResourceAUnits = 1e6;
    rig.Wait(5);
    // Read right before the level ends. The assertion below keeps the payment check from passing
    // with nothing to pay.
    const int waiting = Line("Plants").CashToCollect + Line("Clones").CashToCollect;
    const int before = Balance("CS");
    ASSERT_GT(waiting, 0);
    Play("tap earlyLevelCompleteButton\nexpect collectingCashPanel\nwait 2s\nabsent newLevelText\n"
         "until LevelComplete/collectButton\nexpect newLevelText Level 5\n"
         "expect availableNowGroup Bakery\nabsent availableSoonGroup");
    EXPECT_EQ(Balance("CS"), before + waiting);

    Play("tap LevelComplete/collectButton\ninclude parts/open-chest.txt\nwait 1s");
    EXPECT_EQ(rig.Stored("PlayerSave")["PlayerLevel"], 5);
    // Plants starts over with one unit, while the other lines stand by with none.
    EXPECT_EQ(Line("Plants").CurrentUnits, 1);
    EXPECT_EQ(Line("Plants").CashToCollect, 0);
    for (const char* name : {"Clones", "Seeds", "Pots"}) {
        EXPECT_EQ(Line(name).CurrentUnits, 0) << name;
        EXPECT_EQ(Line(name).State, Business::StandingBy) << name;
    }
    EXPECT_THAT(CardIds(), ElementsAre(1, 2, 3));
}

TEST_F(Quests, BeyondTheLastLevelProductionStandsStill) {
    Start();
    // The level lies past the content, so there are no cards, and the five seconds' wait shows
    // that no workers are produced meanwhile.
    Play("store PlayerSave/PlayerLevel 31\nuntil noMoreContent\nexpect businessAreaBlocker\nwait "
         "5s");
    EXPECT_THAT(CardIds(), ElementsAre());
    EXPECT_EQ(Save().WorkerUnits, 0);
}

TEST_F(Quests, AnAchievementIsGrantedOncePerGoalAndOnlyWhenTheServerAnswers) {
    Start();
    // The line breaks inside this raw text separate the script's steps. Twelve chests pass the
    // first goal of 10, and the second, 1 K, is read as 1000.
    Play(R"(store PlayerSave/PlayerLevel 4
store PlayerSave/LifetimeChestsCollected 12
title Achievements {"Achievements": [{"Type": "LifetimeChests", "Breaks": {"10": {"rewardType": "diamonds", "quantity": "7"}, "1 K": {"rewardType": "timeTravel1h", "quantity": "2"}}}]}
until claimBadge)");
    const int diamonds = Balance("DM");
    // While the server does not answer, the claim must bring no diamonds, keep the progress at the
    // first goal and leave no loading sign behind.
    Play("tap achievementsButton\nfail CollectReward\ntap Achievements/claimButton\nwait 1s\n"
         "expect Achievements/ProgressText 12 / 10\nabsent loadingObj\nonline\nwait 35s");
    EXPECT_EQ(Balance("DM"), diamonds);

    Play("tap Achievements/claimButton\nuntil Achievements/ProgressText 12 / 1000\n"
         "absent Achievements/claimButton\nabsent loadingObj");
    Save().LifetimeChestsCollected = 1000;
    Play("wait 1s\ntap Achievements/claimButton\nuntil doneMark\nrestart\ntap achievementsButton\n"
         "expect doneMark\nexpect RewardQuantityext x2\nabsent Achievements/claimButton");
    // The failed claim and the repeated one together bring the 7 diamonds once, and the restart in
    // between brings no second reward.
    EXPECT_EQ(Balance("DM"), diamonds + 7);
    EXPECT_EQ(Owned("timeTravel1h"), 2);
}

} // namespace
} // namespace game
