/*
 * Tests the event's global upgrades first as bare rules on a save, then as the screen of the
 * running game. The rule tests use made-up tables in which no number repeats. The screen tests put
 * content and save fields in place before entering the event, because the screen builds its cards
 * from the catalog as the event loads, and then buy, or fail to buy, by tapping. The last two
 * write upgrades into the live save and watch the speed, output and magic of a production line
 * follow.
 */
#include "game/event/upgrades/globals/EventGlobalUpgrades.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/event/core/EventBusiness.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventWorkers.h"
#include "game/event/upgrades/globals/GlobalUpgradeRules.h"
#include "game/event/upgrades/globals/GlobalUpgradesCard.h"
#include "server/Content.h"
#include "server/Service.h"
#include "support/GameTest.h"

namespace game {
namespace {

namespace Rules = GlobalUpgradeRules;
using Family = Rules::Family;

/// Tables whose lists differ everywhere, so that a wrong list shows.
Rules::Tables Distinct() {
    Rules::Tables tables;
    // Counts on across all the lists, because fill holds it by reference: the first list is 1 to
    // 6, the second 7 to 12, and the fifteenth ends at 90.
    int next = 1;
    const auto fill = [&next] {
        std::vector<int> list;
        for (int level = 0; level < 6; ++level) {
            list.push_back(next++);
        }
        return list;
    };
    for (std::vector<int>* list :
         {&tables.EpicBreakpoints, &tables.EpicCosts, &tables.EpicPowerMultipliers,
          &tables.EpicSpeedMultipliers, &tables.EpicMagicModifier, &tables.EpicWorkersMultipliers,
          &tables.LegendaryBreakpoints, &tables.LegendaryCosts, &tables.LegendarySpeedMultipliers,
          &tables.LegendaryPowerMultipliers, &tables.LegendaryWorkersMultipliers,
          &tables.LegendaryMagicModifier, &tables.TrainDepotSpeedMultipliers,
          &tables.TrainDepotTrainBreakpoints, &tables.TrainDepotTrainCosts}) {
        *list = fill();
    }
    return tables;
}

TEST(GlobalUpgradeRules, EachFamilyReadsItsOwnLists) {
    const Rules::Tables tables = Distinct();
    // The lists are held as pointers into the tables of this test and compared by address, so that
    // it is the very list that counts. A null effect marks a kind that has no list of effects to
    // check.
    struct Case {
        std::string_view id;
        const std::vector<int>* cards;
        const std::vector<int>* cash;
        const std::vector<int>* effect;
        int top;
    };
    const Case cases[] = {
        {"buildingBSpeed", &tables.EpicBreakpoints, &tables.EpicCosts, &tables.EpicSpeedMultipliers,
         6},
        {"buildingCPower", &tables.EpicBreakpoints, &tables.EpicCosts, &tables.EpicPowerMultipliers,
         6},
        {"buildingAMagic", &tables.EpicBreakpoints, &tables.EpicCosts, &tables.EpicMagicModifier,
         6},
        {"buildingAWorkers", &tables.EpicBreakpoints, &tables.EpicCosts,
         &tables.EpicWorkersMultipliers, 6},
        {"globalSpeed", &tables.LegendaryBreakpoints, &tables.LegendaryCosts,
         &tables.LegendarySpeedMultipliers, 6},
        {"globalMagic", &tables.LegendaryBreakpoints, &tables.LegendaryCosts,
         &tables.LegendaryMagicModifier, 6},
        {"globalWorkers", &tables.LegendaryBreakpoints, &tables.LegendaryCosts,
         &tables.LegendaryWorkersMultipliers, 6},
        // The depot's two charge a price of their own lists, not the one last shown.
        {"depotSpeed", &tables.LegendaryBreakpoints, &tables.LegendaryCosts,
         &tables.TrainDepotSpeedMultipliers, 6},
        {"depotTrain", &tables.LegendaryBreakpoints, &tables.TrainDepotTrainCosts, nullptr, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.id));
        // Find gives null for an id that it does not know, so a misspelt id in the cases would
        // crash here and not fail politely.
        const Rules::Kind& kind = *Rules::Find(test.id);
        EXPECT_EQ(&Rules::Breakpoints(kind.family, tables), test.cards);
        EXPECT_EQ(&Rules::Costs(kind.family, tables), test.cash);
        EXPECT_EQ(Rules::TopLevel(kind.family), test.top);

        // From level 0 the effect takes the first entry; the level rises by one.
        EventPlayerSave save;
        // An entry is picked by the level before the step. For buildingBSpeed, whose list runs
        // from 19 to 24, the first step sets 19 and the second replaces it with 20, so after two
        // steps the effect is entry 1 and the level is 2.
        Rules::ApplyStep(kind, save, tables);
        Rules::ApplyStep(kind, save, tables);
        EXPECT_EQ(Rules::Level(kind, save), 2);
        // Most effects are reached through a pointer to a member of the save. A kind that has a
        // list but no such pointer keeps its effect in DepotSpeedModifier, a float, hence the
        // cast. With neither, the level is all there is to check.
        if (kind.effectField) {
            EXPECT_EQ(save.*kind.effectField, test.effect->at(1));
        } else if (test.effect) {
            EXPECT_EQ(save.DepotSpeedModifier, static_cast<float>(test.effect->at(1)));
        }
    }
    // The id of a chain card, which is a different set of upgrades with its own levels in the
    // save.
    EXPECT_EQ(Rules::Find("GSpeed"), nullptr);
}

TEST(GlobalUpgradeRules, WorkersMultiplyTheirBuildingAndEveryBuilding) {
    EventPlayerSave save;
    save.BuildingBWorkersMultiplier = 3;
    save.GlobalWorkersMultiplier = 2;
    // The index is the building's: 0 has no multiplier of its own here, so just the global 2
    // applies, while 1 gives 3 times 2.
    EXPECT_EQ(Rules::WorkersMultiplier(save, 0), 2);
    EXPECT_EQ(Rules::WorkersMultiplier(save, 1), 6);
    // Spending checks no balance: 2 cards taken from none leave -2, so whoever calls this has to
    // make sure first that the cards are there. An unknown id is ignored.
    Rules::SpendCards(save, "buildingBWorkers", 2);
    Rules::SpendCards(save, "nothing", 2);
    EXPECT_EQ(save.BuildingBWorkersUnits, -2);
    // A reward names its card within a longer id; a chain card's id is none of these.
    Rules::AddCards(save, "card_globalSpeed", 3);
    Rules::AddCards(save, "GSpeed", 3);
    EXPECT_EQ(save.GlobalSpeedUnits, 3);
}

/// A level-4 player of the candy business with cash and cards, and the event's catalog as the
/// content has it unless a test adds to it.
class GlobalUpgrades : public GameTest {
protected:
    void SetUp() override {
        // The event's window spans many decades, so that it is open whenever the tests run. The
        // level stored here is the main game's; the event has its own, which EnterWith sets.
        Play("title EventScheduler {\"Schedules\": [{\"EventID\": 1, \"DataName\": "
             "\"EventOneData\", \"EventInstanceID\": 7, \"StartTime\": \"1/1/2020 12:00:00 AM\", "
             "\"EndTime\": \"1/1/2100 12:00:00 AM\"}]}\n"
             "include parts/past-the-tutorial.txt\n"
             "store PlayerSave/PlayerLevel 7");
    }
    void Enter() {
        Play("until mainEventAccessButton\n"
             "tap mainEventAccessButton\n"
             "tap EventEntry/enterButton\n"
             "until \"Candy Kettles/tapButton\"");
        // The line's tap button can be there before the catalog has been dealt with, so the tests
        // wait for the screen's own sign that its upgrades are loaded.
        ASSERT_TRUE(rig.WaitUntil([] { return Screen().upgradesLoaded; }));
    }
    /// Enters once for a fresh save, then again with these fields of it.
    void EnterWith(const std::string& fields, int level = 4) {
        // The first entry is there to create an event save that the fields can be written into,
        // and the second loads it with them. An empty list of fields still goes through both.
        Enter();
        Play("store EventPlayerSave/PlayerLevel " + std::to_string(level) + "\n" + fields);
        Enter();
    }
    static EventGlobalUpgrades& Screen() { return *engine::Find<EventGlobalUpgrades>(); }
    static EventPlayerSave& Save() { return *EventGameHandler::eGameHandler->eventPlayerSave; }
    // Returns a pointer into the screen's own list, so that tests can change the upgrade itself,
    // or null where no card has the id. Do not keep it across a new entry, which builds the list
    // again.
    static EventGlobalUpgrades::GlobalUpgrade* Upgrade(std::string_view id) {
        for (auto& upgrade : Screen().GlobalUpgrades) {
            if (upgrade.ItemId == id) {
                return &upgrade;
            }
        }
        return nullptr;
    }
    // Changes the catalog on the server's side, so it has to be called before the event is
    // entered. An id that the catalog already has is replaced, not added a second time.
    void AddCard(const std::string& id, const std::string& customData) {
        platform::CatalogItem item;
        item.itemId = id;
        item.catalogVersion = "CandyEvent";
        item.itemClass = "card";
        item.displayName = "Global Upgrade Level";
        item.customData = customData;
        rig.service->EditContent([&item](server::Content& content) { content.SetItem(item); });
    }
};

TEST_F(GlobalUpgrades, BuildsFromTheCatalogWithoutTouchingTheSave) {
    AddCard("candyCannon", "");
    AddCard("buildingAPower", "{\"colour\": \"red\"}");
    EnterWith("store EventPlayerSave/BuildingASpeedLevel 2\n"
              "store EventPlayerSave/BuildingASpeedMultiplier 7");
    // Only class "card": the time travels of the same catalog are left out.
    EXPECT_EQ(Screen().GlobalUpgrades.size(), 19u);
    // An item of another class must not become an upgrade, and the null answer is what proves it.
    EXPECT_EQ(Upgrade("timeTravel1h"), nullptr);
    // Built from a save with a level, the level shows and nothing in the save moves.
    EXPECT_EQ(Upgrade("buildingASpeed")->CurrentLevel(), 2);
    EXPECT_EQ(Save().BuildingASpeedLevel, 2);
    // The stored multiplier has to stay at 7 and not be worked out again from the level.
    EXPECT_EQ(Save().BuildingASpeedMultiplier, 7);
    EXPECT_EQ(Upgrade("buildingASpeed")->Rarity, "epic");
    // The custom data given above has no rarity, which leaves it empty instead of failing the
    // load.
    EXPECT_EQ(Upgrade("buildingAPower")->Rarity, "");

    // An id outside the eighteen changes levels without writing anything.
    auto& stranger = *Upgrade("candyCannon");
    EXPECT_EQ(stranger.CurrentLevel(), 0);
    // The whole save is compared as JSON, so a write to any field that is saved would show, not
    // just one to a level.
    const engine::Json before = engine::ToJson(Save());
    stranger.SetCurrentLevel(3);
    EXPECT_EQ(stranger.CurrentLevel(), 3);
    EXPECT_EQ(engine::ToJson(Save()), before);
}

TEST_F(GlobalUpgrades, BuysExactlyOneLevelWithExactlyTheCashAndCards) {
    // Exactly the price of the first level, 5000 cash and one card, so that both must end at 0 and
    // any wrong charge shows.
    EnterWith("store EventPlayerSave/CashUnits 5000\n"
              "store EventPlayerSave/GlobalWorkersUnits 1\n"
              "store EventPlayerSave/ResourceATrades 4");
    // The workers per second are taken before the purchase: 4 now and 8 after it, since the first
    // level doubles them. This shows that the running total is refreshed and not just the save.
    EXPECT_EQ(EventGameHandler::eGameHandler->eWorkers->totalWPS, 4);
    Play("tap GlobalUpgradesBar/openButton\n"
         "tap globalWorkers/mainButton");
    EXPECT_EQ(TextOf("confirmTitleText"), "Confirm Upgrade?");
    EXPECT_EQ(TextOf("confirmPreText"), "x1");
    EXPECT_EQ(TextOf("confirmPostText"), "x2");
    // Read before the tap, because the counter need not start at 0 and only the step of one
    // matters.
    const int collected = Save().UpgradesCollected;
    Play("tap confirmWindow/upgradeButton");

    EXPECT_EQ(Upgrade("globalWorkers")->CurrentLevel(), 1);
    EXPECT_EQ(Save().GlobalWorkersLevel, 1);
    EXPECT_EQ(Save().GlobalWorkersMultiplier, 2);
    EXPECT_EQ(Save().GlobalWorkersUnits, 0);
    EXPECT_EQ(EventGameHandler::eGameHandler->eInventory->Cash(), 0);
    EXPECT_EQ(Save().UpgradesCollected, collected + 1);
    EXPECT_EQ(EventGameHandler::eGameHandler->eWorkers->totalWPS, 8);

    // With nothing left the next level is not for sale.
    Play("tap globalWorkers/mainButton");
    EXPECT_EQ(TextOf("confirmTitleText"), "Building Upgrade");
    EXPECT_EQ(Screen().upgradeCost, 50000);
    // The button is not there to be tapped, so the script itself throws. The level is then read
    // again to show that nothing was bought.
    EXPECT_THROW(Play("tap confirmWindow/upgradeButton"), std::exception);
    EXPECT_EQ(Save().GlobalWorkersLevel, 1);
}

TEST_F(GlobalUpgrades, ShowsFreeLockedAndMaxedCards) {
    engine::Json data = rig.service->CurrentContent()->TitleData("EventOneData");
    // Prices of 0 for all six levels, put in place before entering so that the screen loads them.
    // The cards are still needed, which is why two are stored below.
    data["BuildingUpgrades"]["EpicCosts"] = {0, 0, 0, 0, 0, 0};
    rig.service->OverrideTitleData("EventOneData", engine::DumpJson(data));
    EnterWith("store EventPlayerSave/BuildingBMagicLevel 6\n"
              "store EventPlayerSave/BuildingAMagicUnits 2\n"
              "store EventPlayerSave/GlobalSpeedUnits 5",
              3);
    Play("tap GlobalUpgradesBar/openButton");
    // Below its level a global card says what opens it and sells nothing, however many cards.
    EXPECT_THAT(TextOf("globalSpeed/unavailableText"), testing::HasSubstr("Level 4"));
    Play("tap globalSpeed/mainButton");
    EXPECT_FALSE(IsShown("confirmWindow/confirmAvailableGroup"));

    // Two cards and a price of 0 make this one buyable: the button reads FREE in place of an
    // amount, and the first level would raise the chance from 0% to +2%.
    Play("tap buildingAMagic/mainButton");
    EXPECT_EQ(TextOf("confirmPreText"), "0%");
    EXPECT_EQ(TextOf("confirmPostText"), "+2%");
    EXPECT_EQ(TextOf("confirmWindow/upgradeButton"), "FREE");
    // Closes the window, so that the next card can be tapped.
    Play("escape");

    // Level 6 is the top of this family. There is no next level to count cards towards, so the
    // progress is hidden and the window shows the effect reached, with nothing to buy.
    EXPECT_EQ(TextOf("buildingBMagic/levelText"), "MAXED");
    EXPECT_FALSE(IsShown("buildingBMagic/progress"));
    Play("tap buildingBMagic/mainButton");
    EXPECT_EQ(TextOf("maxedUpgradeAmountText"), "+12%");
    EXPECT_FALSE(IsShown("confirmWindow/upgradeButton"));
}

TEST_F(GlobalUpgrades, AFailedCatalogIsReportedOnceAndSellsNothing) {
    Enter();
    Play("tap EventBottomBar/homeButton\n"
         "tap returnHomeCanvas/leaveButton\n"
         "until mainEventAccessButton\n"
         "fail GetCatalog 5");
    // Enters by the taps alone, because Enter would also wait for the upgrades to be loaded, and
    // the catalog fails this time.
    Play("tap mainEventAccessButton\n"
         "tap EventEntry/enterButton\n"
         "until \"Candy Kettles/tapButton\"");
    rig.Wait(3);
    EXPECT_FALSE(Screen().eventCatalogRetrieved);
    EXPECT_TRUE(Screen().GlobalUpgrades.empty());
    EXPECT_FALSE(IsShown("bottomBarUpgradeCTAtext"));
    int reports = 0;
    // Counts the matching reports instead of looking for one, so that a report for each failed try
    // would fail the test as well.
    for (const auto& row : rig.service->Journal(server::JournalKind::ErrorReport)) {
        reports += row.body.find("Get Event Catalog") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 1);
    // The cards keep the scene's state and answer no tap.
    Play("tap GlobalUpgradesBar/openButton\n"
         "tap buildingAWorkers/mainButton");
    EXPECT_FALSE(IsShown("confirmWindow/confirmAvailableGroup"));
}

TEST_F(GlobalUpgrades, SpeedPowerAndMagicReachTheLines) {
    EnterWith("");
    EventBusiness& kettles =
        *EventGameHandler::eGameHandler->eBusinessHandler->FindLine("Candy Kettles");
    // The figures before any upgrade. The checks below are made against these, so the test does
    // not depend on the line's base values in the content.
    const float cycle = kettles.GetSpeed();
    const double output = kettles.GetProduction(false);
    const float chance = kettles.BusinessState->CurrentMagicChance;

    Save().BuildingASpeedMultiplier = 2;
    Save().GlobalSpeedMultiplier = 2;
    Save().BuildingAPowerMultiplier = 3;
    Save().BuildingAMagicLevel = 1;
    Save().BuildingAMagicModifier = 4;
    // The speed is the length of a cycle, so a faster line has a smaller one: the building's 2 and
    // the global 2 multiply to 4 and leave a quarter of the time.
    EXPECT_FLOAT_EQ(kettles.GetSpeed(), cycle / 4);
    EXPECT_EQ(kettles.GetProduction(false), output * 3);
    // Magic is added where speed and power multiply: a modifier of 4 raises the chance by 4
    // points.
    EXPECT_EQ(kettles.BusinessState->CurrentMagicChance, chance + 4);
    // Another building's upgrades leave the kitchen as it was.
    Save().BuildingBSpeedMultiplier = 5;
    EXPECT_FLOAT_EQ(kettles.GetSpeed(), cycle / 4);
}

TEST_F(GlobalUpgrades, AShownLinesSpeedAndOutputFollowEveryChangeOfWhatTheyAreMadeFrom) {
    EnterWith("");
    EventBusiness& kettles =
        *EventGameHandler::eGameHandler->eBusinessHandler->FindLine("Candy Kettles");
    // Refers to the live state of the line, so the changes below can write to it and the figures
    // are read from it each time.
    auto& line = *kettles.BusinessState;
    struct Figures {
        double speed;
        double production;
        int magicChance;
        int magicPower;
        // Compares the doubles exactly. The figures shown and those worked out anew must come from
        // the same sums, so no tolerance is wanted.
        bool operator==(const Figures&) const = default;
    };
    const auto figures = [&line] {
        return Figures{line.CurrentSpeed, line.CurrentProduction, line.CurrentMagicChance,
                       line.CurrentMagicPower};
    };
    PlayFabController& gateway = *PlayFabController::PFC;
    struct Change {
        std::string_view what;
        std::function<void(EventPlayerSave&)> make;
        /// False where the change only writes over what the row worked out.
        bool moves = true;
    };
    // In turn, each on top of those before it; the line's own cycle does not run meanwhile.
    const Change changes[] = {
        {"units", [&line](EventPlayerSave&) { line.CurrentUnits = 50; }},
        {"speed tier", [&line](EventPlayerSave&) { line.SpeedTier = 2; }},
        {"power tier", [&line](EventPlayerSave&) { line.PowerTier = 2; }},
        {"building's speed", [](EventPlayerSave& save) { save.B1SpeedMultiplier = 2; }},
        {"building's speed card", [](EventPlayerSave& save) { save.BuildingASpeedMultiplier = 2; }},
        {"every building's speed card",
         [](EventPlayerSave& save) { save.GlobalSpeedMultiplier = 3; }},
        {"global speed", [](EventPlayerSave& save) { save.GSpeedLevel = 2; }},
        {"building's power", [](EventPlayerSave& save) { save.B1PowerLevel = 2; }},
        {"building's power card", [](EventPlayerSave& save) { save.BuildingAPowerMultiplier = 3; }},
        {"every building's power card",
         [](EventPlayerSave& save) { save.GlobalPowerMultiplier = 2; }},
        {"global power", [](EventPlayerSave& save) { save.GPowerLevel = 2; }},
        {"production boost", [](EventPlayerSave& save) { save.ProductionBoost = true; }},
        {"production boost over", [](EventPlayerSave& save) { save.ProductionBoost = false; }},
        {"doubling by the gateway",
         [&gateway](EventPlayerSave&) { gateway.divozodIdorIsActive = true; }},
        {"building's magic chance", [](EventPlayerSave& save) { save.B1MagicChanceLevel = 2; }},
        {"building's magic card",
         [](EventPlayerSave& save) {
             save.BuildingAMagicLevel = 1;
             save.BuildingAMagicModifier = 4;
         }},
        {"every building's magic card",
         [](EventPlayerSave& save) {
             save.GlobalMagicLevel = 1;
             save.GlobalMagicModifier = 3;
         }},
        {"global magic chance", [](EventPlayerSave& save) { save.GMagicChanceLevel = 2; }},
        {"building's magic power", [](EventPlayerSave& save) { save.B1MagicPowerLevel = 2; }},
        {"global magic power", [](EventPlayerSave& save) { save.GMagicPowerLevel = 2; }},
        {"speed written over", [&line](EventPlayerSave&) { line.CurrentSpeed = 123; }, false},
        {"output written over", [&line](EventPlayerSave&) { line.CurrentProduction = 7; }, false},
    };
    // Lets the line settle first, so that the figures taken before the first change are not left
    // over from loading.
    rig.Frame();
    for (const Change& change : changes) {
        const Figures before = figures();
        change.make(Save());
        // One frame is all that a change gets to reach the line's figures.
        rig.Frame();
        const Figures shown = figures();
        // Called for what they do to the line's state, not for their results: they work the
        // figures out anew, so a change that the frame had missed would leave the figures shown
        // different from these.
        kettles.GetSpeed();
        kettles.GetProduction(false);
        EXPECT_EQ(shown, figures()) << change.what;
        // Without this check, a change that had no effect at all would pass, as stale and fresh
        // figures would agree. The two that write over a figure are left out, because there the
        // right outcome is the value from before.
        if (change.moves) {
            EXPECT_NE(shown, before) << change.what;
        }
    }
    // This flag belongs to the gateway and not to the event's save, so it is put back by hand.
    gateway.divozodIdorIsActive = false;
}

} // namespace
} // namespace game
