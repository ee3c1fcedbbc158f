/*
 * Plays the whole game through scripts and a test rig and checks how lines, buildings, workers,
 * upgrades and boosts behave in it. What a test stores before Start is there for the load to read;
 * afterwards it changes the live save and line states directly, calls handlers or taps buttons,
 * lets game time pass, and reads the rows, balances and save back. Steps that wait for an answer
 * or a frame need that time before they are checked. The last tests compare rows made at different
 * moments and count which lines react to each event.
 */
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/production/Building.h"
#include "game/production/BuildingPage.h"
#include "game/production/Business.h"
#include "game/production/BusinessCanvasController.h"
#include "game/production/BusinessHandler.h"
#include "game/production/BuyPercentageButton.h"
#include "game/production/InfoProduction.h"
#include "game/production/LineRow.h"
#include "game/production/NotEnoughCashPopup.h"
#include "game/production/ProductionBoost.h"
#include "game/production/Surroundings.h"
#include "game/production/UpgradeTrack.h"
#include "game/production/WorkerDisplay.h"
#include "support/GameTest.h"

namespace game {
namespace {

using Surroundings::Save;
using testing::HasSubstr;

/// Every node at or below `root` with what the lines keep up in it, shown or not: not the texts,
/// the bars' values and the rising numbers, which the frames write into a shown row alone.
std::string KeptParts(engine::Node& root) {
    std::istringstream described(DescribeWidgets(root, false));
    std::string kept;
    for (std::string line; std::getline(described, line);) {
        // The slash before and the space after the name match a node whose path ends in it, so
        // nodes with longer names or below it keep their lines.
        if (line.find("/addedText ") == std::string::npos &&
            line.find("/spentText ") == std::string::npos) {
            kept += line + "\n";
        }
    }
    return kept;
}

class Production : public GameTest {
protected:
    void SetUp() override { Play("include parts/past-the-tutorial.txt"); }

    void StartAtLevel(int level) {
        // The level goes into the stored save before Start, so the game loads with it instead of
        // rising to it, and the second of waiting lets the load settle.
        Play(fmt::format("store PlayerSave/PlayerLevel {}", level));
        Start();
        rig.Wait(1);
    }
    static Business& Line(std::string_view name) {
        // The line found is dereferenced at once, so the name must be that of an existing line.
        return *engine::Find<BusinessHandler>()->FindLine(name);
    }
    // Gives the line's live state, not a copy: tests write units and tiers through it, and the
    // game reacts to them.
    static MagnorClasses::BusinessState& State(std::string_view name) {
        return *Line(name).BusinessState;
    }
    void Grant(const std::string& what) {
        Play("grant " + what);
        // A script's grant alone does not tell the running game, so the inventory is fetched again
        // and given a second to arrive. Needs a started game.
        engine::Find<Inventory>()->RefreshInventory(true);
        rig.Wait(1);
    }
};

TEST_F(Production, ALineShowsAtTwoUnitsAndUnlocksAtItsCostButSeedsWaitForLevelTwo) {
    StartAtLevel(1);
    const std::pair<double, int> steps[] = {{1, Business::StandingBy},
                                            {2, Business::Locked},
                                            {9, Business::Locked},
                                            {10, Business::Unlocked},
                                            {0, Business::Unlocked}};
    // The steps run on one game, and the last one shows that an unlocked line stays unlocked when
    // the units that paid for it are gone. No frame runs in between: assigning the plants' units
    // is enough to move the clones' state.
    for (const auto& [plants, state] : steps) {
        State("Plants").CurrentUnits = plants;
        EXPECT_EQ(State("Clones").State, state) << plants;
    }
    // Unlocking brings the first unit with it.
    EXPECT_EQ(State("Clones").CurrentUnits, 1);

    State("Clones").CurrentUnits = 1000;
    // Asked for directly, so that the line has surely looked at its state while the level is still
    // 1.
    Line("Seeds").GetBusinessState();
    EXPECT_EQ(State("Seeds").State, Business::Locked);
    Save().PlayerLevel = 2;
    // The count has to change once more after the level's rise, as it is the assignment of units
    // that makes the next line look again.
    State("Clones").CurrentUnits = 1001;
    EXPECT_EQ(State("Seeds").State, Business::Unlocked);
}

TEST_F(Production, OnlyTheThreeHighestLinesAreForSale) {
    StartAtLevel(2);
    // Workers and resource are plentiful, so only a line's rank or the units of the line below it
    // can limit a purchase.
    Save().WorkerUnits = Save().ResourceAUnits = 1e9;
    for (const char* name : {"Plants", "Clones", "Seeds"}) {
        State(name).CurrentUnits = 500;
    }
    Play("wait 3s\naway 1s\nwait 0.2s");
    EXPECT_FALSE(Line("Plants").row.Made().buyButton.IsInteractable());
    EXPECT_EQ(TextOf("Plants/buyButton"), "Plants");
    // Calls the handler past the disabled button: the line itself has to refuse the sale as well.
    Line("Plants").OnBuyUnitsButton();
    EXPECT_EQ(State("Plants").CurrentUnits, 500);

    engine::Find<BuyPercentageButton>()->UpdateBuyPercentage("Max");
    Line("Clones").OnBuyUnitsButton();
    // Each clone costs 9 plants and 90 of the resource. 500 plants allow 500 / 9 = 55 whole units,
    // so 55 clones are added, 55 * 9 = 495 plants go and 5 are left.
    EXPECT_EQ(State("Clones").CurrentUnits, 555);
    EXPECT_EQ(State("Plants").CurrentUnits, 5);
    EXPECT_EQ(Save().ResourceAUnits, 1e9 - 55 * 90);
}

TEST_F(Production, CriticalHitsBoostAndManagersMultiplyACycle) {
    StartAtLevel(2);
    Business& plants = Line("Plants");
    const double plain = plants.GetProduction(true);
    // At 100 the critical hit comes every time, which keeps the test free of chance. Only
    // GetProduction(true) lets it count; with false the output stays plain.
    Save().B1MagicModifier = 100;
    EXPECT_EQ(plants.GetProduction(false), plain);
    EXPECT_EQ(plants.GetProduction(true), plain * 2);

    Save().ProductionBoost = PlayFabController::PFC->divozodIdorIsActive = true;
    plants.managerPowerMulti = 3;
    plants.managerMagicMulti = 5;
    // The output is 60 times the plain one: 3 from the manager's power, 2 * 5 from the critical
    // hit with the manager's magic, and 2 from the boost and the flag set along with it.
    EXPECT_EQ(plants.GetProduction(true), plain * 2 * 3 * 10);

    const double slow = plants.GetProduction(false);
    plants.managerSpeedMulti = 80;
    EXPECT_FLOAT_EQ(plants.GetSpeed(), 0.05f);
    // Speed beyond the shortest cycle turns into output. Doubling means the cycle would have been
    // 0.025 s without the limit, half of the 0.05 s it is held to.
    EXPECT_NEAR(plants.GetProduction(false), slow * 2, 0.001);
    plants.managerSpeedMulti = 1;
    // Called for its effect, not its result: the cycle is worked out again at a factor of 1 before
    // the output is compared.
    plants.GetSpeed();
    EXPECT_EQ(plants.GetProduction(false), slow);
}

TEST_F(Production, AShortListOfStatesIsRebuiltOrLeavesItsMissingLinesOut) {
    Play("store BusinessStates/0/CurrentUnits 7");
    // Each tuple holds the states kept in the store, the lines expected and the plants expected.
    // With 33 states the three missing lines are left out and the 7 plants survive; with 29 the
    // list is built anew with all 36 lines, and the plants are back at 1.
    for (const auto& [kept, lines, plants] : {std::tuple(33u, 33u, 7), std::tuple(29u, 36u, 1)}) {
        // The game has to be closed before its store is edited and started again. The second round
        // cuts down what the first one left behind, so the counts must fall from round to round.
        Play("close");
        engine::Json states = rig.Stored("BusinessStates");
        states.erase(states.begin() + kept, states.end());
        Play("store BusinessStates " + states.dump());
        Start();
        rig.Wait(3);
        EXPECT_EQ(engine::Find<BusinessHandler>()->Businesses.size(), lines);
        EXPECT_EQ(State("Plants").CurrentUnits, plants);
    }
}

TEST_F(Production, TradesWaitOnAPopUpFromLevelTwo) {
    StartAtLevel(1);
    const WorkerDisplay& workers = *engine::Find<WorkerDisplay>();
    const int perTrade = Surroundings::Tables().ResourceATradesMultiplier;
    // Ten is one power of ten and therefore one trade. At level 1 its workers join the rate
    // without a tap, on top of the 1 per second there already.
    Save().ResourceAUnits = 10;
    rig.Wait(1.5);
    EXPECT_EQ(workers.totalWPS, perTrade + 1);

    Save().PlayerLevel = 2;
    Save().ResourceAUnits = 1000;
    rig.Wait(1.5);
    // 1000 is the third power of ten, so two more trades wait in the pop-up, and the rate stays as
    // it was until they are collected.
    EXPECT_EQ(workers.WorkersToCollect(0), 2 * perTrade);
    EXPECT_EQ(workers.totalWPS, perTrade + 1);
    Play("tap budsWorkers/collectWorkers\nwait 1.5s\nabsent budsWorkers/collectWorkers");
    EXPECT_EQ(workers.totalWPS, 3 * perTrade + 1);
}

TEST_F(Production, ABuildingCannotBeUnlockedWithSpentResources) {
    StartAtLevel(3);
    Save().ResourceAUnits = 1e30;
    Play("tap extractsTab\nuntil Laboratory/unlockButton");
    // The button appeared while the resource was plentiful. Spending it now and calling the
    // handler directly shows that the price is checked again at the moment of unlocking.
    Save().ResourceAUnits = 5;
    engine::Find<BusinessCanvasController>()->UnlockExtracts();
    Play("wait 0.5s\nabsent Laboratory/unlockButton");
    EXPECT_FALSE(Save().ResourceBUnlocked);
    EXPECT_EQ(Save().ResourceAUnits, 5);
}

TEST_F(Production, MissingCashIsAnnouncedOnlyWhenBoughtAndThePopUpAlwaysCloses) {
    StartAtLevel(3);
    Grant("diamonds 10");
    NotEnoughCashPopup& popup = *engine::Find<NotEnoughCashPopup>();
    int announced = 0;
    popup.CashPurchased.Subscribe(&popup, [&announced] { ++announced; });
    const auto buy = [&](double cash) {
        popup.OpenNotEnoughCash(cash);
        Play("tap NotEnoughCash/purchaseButton");
        // The pop-up has to close after a failure as well as after a success, so the wait is the
        // same for both.
        EXPECT_TRUE(rig.WaitUntil([&popup] { return !popup.IsEnabled(); }, 15));
    };
    const int cash = Balance("CS");
    const int diamonds = Balance("DM");

    Play("fail PurchaseCashWithDiamonds 1");
    buy(2600);
    // Only the game's own count is raised, so the pop-up lets the purchase through. Its price is
    // one diamond more than the real balance holds, and the refusal has to come from the backend.
    engine::Find<Inventory>()->Diamonds = 1'000'000;
    buy(2500.0 * (diamonds + 1));
    EXPECT_EQ(announced, 0);

    // The purchase itself succeeds here and only the inventory's refresh fails. The cash must
    // still be announced, exactly once. 2600 takes two diamonds, as the second 2500 is started.
    Play("fail GetInventory");
    buy(2600);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Balance("CS"), cash + 2600);
    EXPECT_EQ(Balance("DM"), diamonds - 2);
}

TEST_F(Production, ATierCannotBeBoughtAgainWhileItsAnswerIsAwaited) {
    StartAtLevel(3);
    Grant("cash 100000");
    Grant("R1P1Speed 50");
    Line("Plants").OpenInfoPanel();
    // The rig's line is the connection to the backend, not a production line. Holding the answer
    // back keeps the purchase open for as long as the test needs.
    rig.Line().Hold("PurchaseProductionUpgrade");
    Play("tap Speed/upgradeButton\nuntil LineUpgradeEffect/closeButton\nescape");
    const auto& button = dynamic_cast<ui::Button&>(drive::RequireShown("Speed/upgradeButton"));

    // Any change of cash makes the window look at its prices again. The cash and cards left would
    // pay for another tier, as the button's return after the release shows, so only the awaited
    // answer keeps it disabled.
    Grant("cash 1");
    EXPECT_FALSE(button.IsInteractable());
    rig.Line().Release("PurchaseProductionUpgrade");
    rig.Wait(1);
    EXPECT_TRUE(button.IsInteractable());
}

/// A list of the upgrade tracks looked at, and whether the plants' speed track, whose cards the
/// player holds, is still new with it.
struct SeenCase {
    // Becomes the last part of the test's name, which GoogleTest allows only letters, digits and
    // underscores.
    std::string_view name;
    // A JSON list as the save stores it. A key joins the building's letter, the line's number and
    // the track, as in A1Speed, and is not the id of the card, R1P1Speed.
    std::string_view seen;
    bool isNew;
};

class SeenUpgrades : public Production, public testing::WithParamInterface<SeenCase> {};

TEST_P(SeenUpgrades, ALinesTrackIsNewUntilItsKeyIsListedAsSeen) {
    // Granted by script instead of through Grant, which needs a running game: the cards have to be
    // there when the game loads.
    Play("grant R1P1Speed 2");
    Play(fmt::format("store PlayerSave/IsNewUpgrade {}", GetParam().seen));
    Start();
    rig.Wait(1);
    EXPECT_EQ(Line("Plants").row.Made().newBanner.IsActiveSelf(), GetParam().isNew);
    EXPECT_FALSE(Line("Clones").row.Made().newBanner.IsActiveSelf());
}

// OthersSeen lists near misses: the same line's other track, another line's speed track, a line
// number that begins with the same digit, and the card's id. A search by part of a key or by the
// card's id would wrongly find one of them.
INSTANTIATE_TEST_SUITE_P(
    Production, SeenUpgrades,
    testing::Values(SeenCase{"NothingSeen", R"([])", true},
                    SeenCase{"OthersSeen", R"(["A1Power", "A2Speed", "A11Speed", "R1P1Speed"])",
                             true},
                    SeenCase{"ItsKeySeen", R"(["A1Power", "A1Speed"])", false}),
    [](const testing::TestParamInfo<SeenCase>& info) { return std::string(info.param.name); });

TEST_F(Production, ATracksOpeningLevelIsItsCardsWhereverTheTitleDataListsIt) {
    StartAtLevel(3);
    // Held by reference, so the changes below reach the very table the tracks are looked up in.
    auto& levels = PlayFabController::PFC->Globals->ItemAvailability;
    const MagnorClasses::BusinessState& line =
        *engine::Find<BusinessHandler>()->FindLine("A", 2)->BusinessState;
    // Looks the track up anew on each call, so every change of the levels shows in the next
    // answer. Track 0 is speed and track 1 is power.
    const auto opensAt = [&line](int track) {
        return TrackStanding(trackKinds[track], line).unlockLevel;
    };
    levels["R1P2Speed"] = 6;
    levels["R1P2Power"] = 7;
    EXPECT_EQ(opensAt(0), 6);
    EXPECT_EQ(opensAt(1), 7);
    // With an entry before them gone, neither stands where the cards' order puts it.
    levels.erase("R1P1Speed");
    EXPECT_EQ(opensAt(0), 6);
    EXPECT_EQ(opensAt(1), 7);
    levels.erase("R1P2Speed");
    // A track whose card has no entry opens at level 0, and the power track keeps its own level.
    EXPECT_EQ(opensAt(0), 0);
    EXPECT_EQ(opensAt(1), 7);
}

TEST_F(Production, AnAmountSpentRisesAndHidesAgainEachTimeItIsShown) {
    StartAtLevel(3);
    LineRow& row = Line("Plants").row;
    const engine::Node& spent = *row.FindDescendant("spentText");
    std::optional<float> halfway;
    for (int time = 0; time < 2; ++time) {
        row.FloatSpent(5);
        EXPECT_TRUE(spent.IsActiveSelf());
        rig.Wait(0.5);
        const engine::Pose& pose = spent.CurrentPose();
        EXPECT_GT(std::abs(pose.offset.y), 0);
        // The first time round there is nothing to compare with, so the offset is compared with
        // itself. The second time it must be as far along after half a second as before, which it
        // would not be if the rise went on from where it had ended.
        EXPECT_NEAR(pose.offset.y, halfway.value_or(pose.offset.y), 2);
        halfway = pose.offset.y;
        EXPECT_FLOAT_EQ(pose.alpha, 1);
        rig.Wait(1);
        EXPECT_FALSE(spent.IsActiveSelf());
    }
}

TEST_F(Production, ATierWithoutCardsRisesOnlyWhenPaidAndNeverPastTen) {
    StartAtLevel(3);
    Grant("cash 20000000");
    State("Plants").PowerTier = 9;
    Line("Plants").newSetInfoPanel();
    Play("fail ClientBusinessUpgrade 3\ntap InfoWindow/Power/purchaseButton\nwait 1s");
    EXPECT_EQ(State("Plants").PowerTier, 9);

    // Read only after the failed attempt, so that the drop checked below belongs to the purchase
    // that went through.
    const int cash = Balance("CS");
    Play("tap InfoWindow/Power/purchaseButton\nuntil LineUpgradeEffect/closeButton\nescape\nwait "
         "1s");
    EXPECT_EQ(State("Plants").PowerTier, 10);
    EXPECT_LT(Balance("CS"), cash);
    EXPECT_THAT(TextOf("InfoWindow/Power/purchaseButton"), HasSubstr("Max"));
}

TEST_F(Production, ADaysTimeTravelBringsADaysWorkersAndOutput) {
    Play("store BusinessStates/0/SpeedTier 1");
    StartAtLevel(3);
    Grant("timeTravel24h 1");
    const double rate = engine::Find<WorkerDisplay>()->totalWPS;
    // Output per cycle divided by seconds per cycle, times the 86,400 seconds of a day. Passing
    // false keeps critical hits out, so the figure is steady.
    const double buds = Line("Plants").GetProduction(false) / Line("Plants").GetSpeed() * 86'400;

    engine::Find<Inventory>()->UseTimeTravel(24);
    Play("until TimeTravel/descriptionText 1 Day");
    // The tolerances leave room for what the game makes on its own while the window opens.
    EXPECT_NEAR(Save().WorkerUnits, rate * 86'400, 20);
    EXPECT_NEAR(Save().ResourceAUnits, buds, 50);
    Play("until TimeTravel/confirmButton\nescape\nabsent TimeTravel/descriptionText");
}

TEST_F(Production, AnIdleLineAsksToBeTappedUntilLevelFour) {
    StartAtLevel(4);
    // Marks both tutorial steps as done, so the hint seen next is the one for an idle line.
    Save().FTUESteps["Tap"] = Save().FTUESteps["BuyPlants"] = true;
    Play("until Plants/tappingFTUE\ntap Plants/tapButton\nabsent Plants/tappingFTUE");
    Save().PlayerLevel = 5;
    Play("wait 10s\nabsent Plants/tappingFTUE");
}

TEST_F(Production, ALineOnAPageNotShownAsksToBeTappedThereAndTakesTheTap) {
    Play("store PlayerSave/ResourceBUnlocked true\nstore BusinessStates/12/CurrentUnits 3");
    StartAtLevel(4);
    Save().FTUESteps["Tap"] = Save().FTUESteps["BuyPlants"] = true;
    // State 12, stored above, is this line's: it stands on the extracts page, which is closed at
    // the start.
    const Business& line = Line("Scientists");
    // Nothing has needed the row's nodes yet. The hint then makes them while the page is still
    // closed, so the row is made but not shown.
    EXPECT_FALSE(line.row.IsMade());
    ASSERT_TRUE(rig.WaitUntil([&line] { return line.row.IsMade(); }, 10));
    EXPECT_FALSE(IsShown("Scientists/tappingFTUE"));
    Play("tap extractsTab\nexpect Scientists/tappingFTUE\ntap Scientists/tapButton\nabsent "
         "Scientists/tappingFTUE");
    EXPECT_TRUE(line.productionActive);
}

TEST_F(Production, PastLevelFourAHintShownByAnotherHandIsHiddenInTheNextFrame) {
    StartAtLevel(5);
    Business& line = Line("Plants");
    // The list calls Made for all three hints before the first round, so their nodes exist before
    // the first wait. Each hint then gets exactly one frame to be hidden again.
    for (ui::Image* hint : {&line.tapTutorialArrow.Made(), &line.buyTutorialArrow.Made(),
                            &line.row.Made().tappingFTUE}) {
        rig.Wait(1);
        hint->SetActive(true);
        rig.Frame();
        EXPECT_FALSE(hint->IsActiveSelf()) << hint->NodeName();
    }
}

TEST_F(Production, TheBoostBanksTwelveHoursAndRunsOutOnTime) {
    StartAtLevel(3);
    for (int video = 0; video < 4; ++video) {
        engine::Find<ProductionBoost>()->OnProductionBoostWatch();
    }
    // Four videos fill the bank to 12 * 3600 seconds.
    EXPECT_EQ(Save().ProductionBoostTimeLeft, 43'200);
    rig.Wait(60);
    EXPECT_NEAR(Save().ProductionBoostTimeLeft, 43'140, 1);
    EXPECT_TRUE(Save().ProductionBoost);

    // Shortened by hand so the end comes within the wait of four seconds, without playing twelve
    // hours.
    Save().ProductionBoostTimeLeft = 2;
    rig.Wait(4);
    EXPECT_FALSE(Save().ProductionBoost);
}

TEST_F(Production, TheRowsOfAPageFirstShownLateShowAsRowsMadeAtTheLoad) {
    Play("include parts/busy-buildings.txt\ninclude parts/four-managers.txt");
    Start();
    // Both ways run the same script with the same waits, so the descriptions can differ only by
    // when the rows were made. Each page is described while it is open, and the buds page is
    // opened again at the end so that every round starts alike.
    const auto rows = [this](bool madeAtTheLoad) {
        if (madeAtTheLoad) {
            // As a hint or a tutorial makes one: kept up frame by frame while its page is closed.
            for (Business* line : engine::Find<BusinessHandler>()->Businesses) {
                line->row.Made();
            }
        } else {
            EXPECT_FALSE(Line("Cherry Oil").row.IsMade());
            EXPECT_FALSE(Line("Vaporizers").row.IsMade());
        }
        Play("wait 2s\ntap extractsTab\nwait 1s");
        std::string shown = KeptParts(engine::Find<BusinessCanvasController>()->Page(1).lines);
        Play("tap munchiesTab\nwait 1s");
        shown += KeptParts(engine::Find<BusinessCanvasController>()->Page(2).lines);
        Play("tap budsTab");
        return shown;
    };
    // A fatal assertion needs a function returning void, and it leaves only this lambda, not the
    // test.
    const auto reload = [this] {
        GameHandler::GH->FullReload();
        ASSERT_TRUE(rig.WaitUntil([this] { return rig.IsPlaying(); }));
    };

    const std::string lateAfterTheLoad = rows(false);
    // Automated, for sale or not, with and without a manager's button, and locked.
    for (const char* shown :
         {"Scientists/row/unlockedPanel/tapButton 11 1lines/scientists automated=true",
          "Scientists/row/unlockedPanel/buyButton 11 0", "Hash/row/unlockedPanel/buyButton 11 1",
          "Scientists/row/unlockedPanel/managerButton 11 1",
          "Cherry Oil/row/unlockedPanel/managerButton 00 1", "Cherry Oil/row/lockedPanel 00",
          "Cherry Oil/row/unlockedPanel/tapButton 11 1lines/cherry_oil automated=false",
          "Scientists/row/unlockedPanel/infoButton 11 1 upgradeAvailable=false",
          "Vaporizers/row/lockedPanel 11", "Vaporizers/row/unlockedPanel 00",
          "Cannaflour/row/lockedPanel 11"}) {
        // The comparisons below would also hold between descriptions that lack these rows, so this
        // first makes sure that each kind of row is present.
        EXPECT_THAT(lateAfterTheLoad, HasSubstr(shown));
    }
    reload();
    EXPECT_EQ(rows(true), lateAfterTheLoad);
    // The late way runs a second time: if it matches the first run across two reloads, a
    // difference in the middle run comes from how the rows were made and not from reloading.
    reload();
    EXPECT_EQ(rows(false), lateAfterTheLoad);
}

TEST_F(Production, EveryLineHearsTheEventsOfAllLinesOrOfItsBuildingAtALoadAndAfterAReload) {
    Play("include parts/busy-buildings.txt\ninclude parts/four-managers.txt");
    Start();
    rig.Wait(1);
    // Each reaction is spoiled on every line's row, the event raised, and then a line that heard
    // it shows the reaction as the line works it out, and one that did not shows it spoiled.
    // Each gives what tells whether the line heard.
    using Spoil = std::function<std::function<bool()>(Business&)>;
    // What is right is worked out from the line and not read from the row, so a row left spoiled
    // by an earlier case does not mislead this one. The answer is captured by value because the
    // returned check outlives this call.
    const Spoil costs = [](Business& line) {
        const bool buyable = !line.IsExpired() && line.AffordableUnits() > 0;
        line.row.SetBuyable(!buyable);
        return std::function<bool()>([&line, buyable] { return line.row.IsBuyable() == buyable; });
    };
    const Spoil infoButton = [](Business& line) {
        ui::Button& button = line.row.Made().infoButton;
        const bool shown = button.IsActiveSelf();
        line.row.ShowInfoButton(!shown);
        return std::function<bool()>([&button, shown] { return button.IsActiveSelf() == shown; });
    };
    const Spoil upgrades = [](Business& line) {
        ui::Button& button = line.row.Made().infoButton;
        // The line writes a bool here, so a string in its place marks the trait as untouched,
        // whichever value the line would write.
        button.SetTrait("upgradeAvailable", engine::Trait(std::string("spoilt")));
        return std::function<bool()>([&button] {
            return std::holds_alternative<bool>(button.Traits().find("upgradeAvailable")->second);
        });
    };
    // Only an unlocked line resets its production, which works its costs out again.
    const Spoil resets = [](Business& line) {
        const bool buyable = !line.IsExpired() && line.AffordableUnits() > 0;
        line.row.SetBuyable(!buyable);
        // For a line that is not unlocked the check turns round: it holds when the row stays
        // spoiled. Such a line therefore counts as having heard, which suits only events meant for
        // all lines, and resets is used for no others.
        const bool heard = line.BusinessState->State == Business::Unlocked;
        return std::function<bool()>(
            [&line, buyable, heard] { return (line.row.IsBuyable() == buyable) == heard; });
    };
    // The level's rise is left out: its other listeners change what the lines work out.
    struct Case {
        std::string name;
        // A function rather than a reference, because a reload can replace the object that owns
        // the event; it is looked up each time it is raised.
        std::function<engine::Event&()> event;
        // Refers to one of the checks above, which therefore have to outlive the cases.
        const Spoil& spoil;
        /// The building whose lines alone hear it, or all lines.
        int building = -1;
    };
    std::vector<Case> cases;
    // A building's resource is a price only for its own lines, so each building gets a case in
    // which all the others must stay spoiled.
    for (const Building& building : Buildings()) {
        cases.push_back(
            {fmt::format("resource {}", building.type),
             [&building]() -> engine::Event& { return Save().*building.resourceChanged; }, costs,
             building.index});
    }
    const auto inventory = [] { return engine::Find<Inventory>().Get(); };
    cases.push_back(
        {"workers", []() -> engine::Event& { return Save().WorkerUnitsChanged; }, costs});
    cases.push_back({"buy percentage",
                     []() -> engine::Event& {
                         return engine::Find<BuyPercentageButton>()->BuyPercentageToggled;
                     },
                     costs});
    cases.push_back(
        {"quests", []() -> engine::Event& { return Save().LifetimeQuestsChanged; }, infoButton});
    cases.push_back(
        {"cash", [&]() -> engine::Event& { return inventory()->CashBalanceChanged; }, upgrades});
    cases.push_back({"cards",
                     [&]() -> engine::Event& { return inventory()->ProductionCardsChanged; },
                     upgrades});
    cases.push_back(
        {"tier window",
         []() -> engine::Event& { return engine::Find<InfoProduction>()->InfoWindowClosed; },
         upgrades});
    cases.push_back({"building upgrade",
                     [&]() -> engine::Event& { return inventory()->BuildingUpgradeComplete; },
                     resets});
    cases.push_back({"production upgrade",
                     [&]() -> engine::Event& { return inventory()->ProductionUpgradeComplete; },
                     resets});
    cases.push_back(
        {"loading", []() -> engine::Event& { return GameHandler::GH->LoadingComplete; }, resets});
    cases.push_back({"boost",
                     []() -> engine::Event& {
                         return engine::Find<ProductionBoost>()->ProductionBoostActivated;
                     },
                     resets});
    cases.push_back(
        {"count",
         []() -> engine::Event& { return engine::Find<BusinessHandler>()->BusinessesCounted; },
         resets});

    const auto hearing = [&cases](const char* when) {
        SCOPED_TRACE(when);
        // Fetched again on each call, so the second call works on the lines as they stand after
        // the reload.
        const auto& lines = engine::Find<BusinessHandler>()->Businesses;
        ASSERT_EQ(lines.size(), 36U);
        for (const Case& each : cases) {
            SCOPED_TRACE(each.name);
            // All lines are spoiled before the single raise and judged after it. Taking them one
            // by one would raise the event once per line and blur which raise reached whom.
            std::vector<std::function<bool()>> heard;
            for (Business* line : lines) {
                heard.push_back(each.spoil(*line));
            }
            each.event().Raise();
            int reached = 0;
            for (size_t i = 0; i < lines.size(); ++i) {
                SCOPED_TRACE(lines[i]->ThisBusiness.Name);
                const bool ofBuilding =
                    each.building < 0 || lines[i]->building.index == each.building;
                EXPECT_EQ(heard[i](), ofBuilding);
                reached += heard[i]() ? 1 : 0;
            }
            // If no line belonged to the case's building, each check above would expect silence
            // and pass; at least one line has to have heard.
            EXPECT_GT(reached, 0);
        }
    };
    hearing("at the load");
    GameHandler::GH->FullReload();
    ASSERT_TRUE(rig.WaitUntil([this] { return rig.IsPlaying(); }));
    hearing("after a reload");
}

TEST_F(Production, TheRowOfALineKeepsWhatItIsAskedBeforeItsNodesAreMade) {
    StartAtLevel(5);
    const MagnorClasses::BusinessData& definition = Line("Hash").ThisBusiness;
    const LineFormulas::Goods price{20, {1e3, 50, 0}, 10};
    // Splits the calls on a row in two: kept holds those that must work without nodes and be
    // remembered, shown those after which the nodes have to exist. A call moved to the wrong half
    // fails one of the IsMade checks.
    struct Case {
        const char* name;
        std::function<void(LineRow&)> kept;
        std::function<void(LineRow&)> shown;
    };
    const Case cases[] = {
        {"locked",
         [](LineRow& row) {
             row.ShowPanels(true, false);
             row.ShowInfoButton(false);
         },
         [](LineRow& row) { row.ShowLockedProgress(40, 120); }},
        {"producing",
         [](LineRow& row) {
             row.ShowPanels(false, true);
             row.ShowUpgrades(true, true);
             row.SetBuyable(false);
         },
         [&price](LineRow& row) {
             row.ShowUnits(120, 1000);
             row.ShowOutput(5, false);
             row.ShowOffer(3, price, {30, {2e3, 10, 0}, 40});
             row.ShowCycle(0.5, 2, true);
             row.ShowCash(40);
         }},
        {"automated",
         [](LineRow& row) {
             row.ShowPanels(false, true);
             row.ShowManager(true, "icons/speed");
             row.ShowUpgrades(false, false);
             // The arrows too can be set before the row's nodes exist.
             row.TapArrow().SetActive(false);
             row.BuyArrow().SetActive(false);
         },
         [](LineRow& row) {
             row.Made().tapButton.SetTrait("automated", engine::Trait(true));
             // These counts are beyond a 64-bit integer, so units have to stay doubles all the way
             // to the text.
             row.ShowUnits(4e20, 1e21);
             row.ShowOutput(7e6, true);
             row.ShowCycle(0.01, 0.02, true);
             row.ShowExpired();
         }},
        {"with an offer",
         [](LineRow& row) {
             row.ShowPanels(false, true);
             row.ShowManager(false, "");
             row.SetBuyable(true);
         },
         [&price](LineRow& row) {
             row.ShowOffer(12, price, {100, {1e5, 1e3, 0}, 500});
             row.ShowCycle(0, 2, false);
         }},
    };
    engine::Node& root = engine::World::Current().Root();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Made at once, this row takes every call on existing nodes and serves as the model for
        // the late one. The look is spelled out only because the moment of making follows it in
        // the argument list.
        auto& early = root.Add("early").Add<LineRow>(
            "row", definition, LineRow::MainLook(definition), LineRow::Making::AtOnce);
        auto& late = root.Add("late").Add<LineRow>("row", definition);
        each.kept(early);
        each.kept(late);
        // Checked between the two halves: had a kept call made the nodes, the comparison below
        // would no longer test what the row remembers.
        EXPECT_FALSE(late.IsMade());
        each.shown(early);
        each.shown(late);
        EXPECT_TRUE(late.IsMade());
        // The descriptions contain node paths, so the parents need the same name or they would
        // differ by that alone.
        late.Parent()->SetNodeName("early");
        EXPECT_EQ(DescribeWidgets(*late.Parent()), DescribeWidgets(*early.Parent()));
        // Both are removed at once, so the next case starts without rows of the same names under
        // the root.
        early.Parent()->DestroyImmediate();
        late.Parent()->DestroyImmediate();
    }
}

} // namespace
} // namespace game
