/*
 * Checks that cards do what their texts say, by comparing the figures shown to the player with
 * what the game produces before and after an upgrade. Most tests grant cards on the server,
 * refresh the client, open a window, parse its text into a pair of numbers, buy, and measure
 * again. They write straight into the live save and tables, so loops either put values back or
 * measure afresh for the next card. Two tests of ids and wording need no running game; the rest
 * cover limits, shortages, refused purchases, banners and availability.
 */
#include "engine/Numbers.h"
#include "game/backend/PlayFabController.h"
#include "game/cards/CardHandler.h"
#include "game/cards/CardTexts.h"
#include "game/cards/CardUpgradeWindow.h"
#include "game/cards/ChainCard.h"
#include "game/cards/ChainUpgrades.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/InvestmentUpgrade.h"
#include "game/factory/Factory.h"
#include "game/factory/lanes/FactoryLane.h"
#include "game/factory/trains/TrainController.h"
#include "game/production/Building.h"
#include "game/production/Business.h"
#include "game/production/BusinessHandler.h"
#include "game/production/InfoProduction.h"
#include "game/production/WorkerDisplay.h"
#include "game/progression/investments/Investment.h"
#include "game/progression/investments/InvestmentsHandler.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"
#include "support/GameTest.h"

#include <regex>

namespace game {
namespace {

/// The two numbers of a text such as "x2 -> x3".
struct Promise {
    explicit Promise(const std::string& rich) {
        // Tags are matched whole, so the digits inside them are not taken for figures; the signs
        // x, + and % become spaces as well. "<sprite=3>3% <sprite=0> <sprite=3><color=#42FF62>6%"
        // thus leaves 3 and 6.
        const std::string plain = std::regex_replace(rich, std::regex("<[^>]*>|[x+%]"), " ");
        std::istringstream(plain) >> before >> after;
    }
    double before = -1;
    // A text with a single figure leaves this at -1, so a test that requires after to exceed
    // before stops there.
    double after = -1;
};

class Cards : public GameTest, public engine::Lifetime {
protected:
    void SetUp() override {
        Play("include parts/past-the-tutorial.txt\nstore PlayerSave/PlayerLevel 12");
        Start();
    }

    static MagnorClasses::PlayerSave& save() { return *GameHandler::GH->PlayerSave; }
    static CardUpgradeWindow& window() { return *engine::Find<CardUpgradeWindow>(); }
    // Returns the text with its tags, which Promise strips. A widget that is found but is no text
    // makes the cast throw.
    static const std::string& Raw(std::string_view widget) {
        return dynamic_cast<ui::Text&>(*window().FindDescendant(widget)).GetText();
    }

    void Give(const std::string& type, int quantity) {
        // The grant happens on the server, so the client has to refresh its inventory, and gets a
        // moment for the answer, before a window can count the new cards.
        rig.WithPlayer([&](server::Player& player) { player.GrantReward(type, quantity); });
        engine::Find<Inventory>()->RefreshInventory(true);
        rig.Wait(0.2);
    }
    // Suits purchases that succeed, since it waits for the text of the celebration and then closes
    // it. Tests of refused purchases tap the button themselves.
    void Buy() {
        Play("tap CardUpgradeWindow/purchaseButton\nuntil tapText\ntap UpgradeEffect/closeButton");
    }

    /// What the game itself makes of an effect in a building, 1 to 3.
    static double Measure(const std::string& effect, int buildingNumber) {
        const Building& building = Buildings().at(buildingNumber - 1);
        Business& line = *engine::Find<BusinessHandler>()->FindLine(building.type, 12);
        auto& state = *line.BusinessState;
        // A fixed number of units keeps measurements from before and after an upgrade comparable.
        state.CurrentUnits = 1000;
        if (effect == "Speed") {
            // GetSpeed gets smaller as a line gets faster, so its reciprocal is used: from 2 down
            // to 1.6 becomes 0.5 up to 0.625, a gain of 25%.
            return 1 / line.GetSpeed();
        }
        if (effect == "Workers") {
            for (const Building& each : Buildings()) {
                // The other buildings get no trades, so that their workers don't blur the total
                // for the measured one.
                save().*each.trades = &each == &building ? 1'000'000 : 0;
            }
            engine::Find<WorkerDisplay>()->ProduceWorkers();
            return engine::Find<WorkerDisplay>()->totalWPS;
        }
        if (effect == "Cash") {
            // Leaves exactly 1000 trades uncollected. Once the display has been updated, the cash
            // to collect divided by them is the cash per trade.
            state.CashTrades = state.CashCollected + 1000;
            line.UpdateUnitDisplay();
            return static_cast<double>(state.CashToCollect) /
                   (state.CashTrades - state.CashCollected);
        }
        line.GetSpeed();
        const double output = line.GetProduction(false);
        if (effect == "Power") {
            return output;
        }
        // The magic figures are no return values; they are read from the state as the calls above
        // leave them.
        return effect == "MagicChance" ? state.CurrentMagicChance : state.CurrentMagicPower;
    }

    /// The figure of the game that an investment raises.
    static double MeasureInvestment(const Investment& investment) {
        const MagnorClasses::InvestmentData& data = investment.InvestmentData;
        if (data.Type == InvestmentRules::passive) {
            return investment.InvestmentState.ProductionPerTick;
        }
        // The workers are read as a total, so one building with trades is enough to show the
        // effect.
        if (data.Target == "Workers") {
            return Measure("Workers", 1);
        }
        const auto& buildings = InvestmentRules::buildings;
        // Turns the position in the list into a number from 1, as Measure expects: the first name
        // gives 1. A name that is not in the list gives one more than its length.
        const int building =
            1 + static_cast<int>(std::ranges::find(buildings, data.Target) - buildings);
        return Measure(data.Produces == "Power" ? "Power" : "Cash", building);
    }
};

TEST(CardIds, AreClassifiedExactly) {
    const std::pair<const char*, std::string> cases[]{{"R3P12Power", "production"},
                                                      {"B5Train", "building"},
                                                      {"GCash", "building global"},
                                                      {"CardRoboticsIndustry", "investment"},
                                                      {"R11P2Power", ""},
                                                      {"R1P13Speed", ""},
                                                      {"b1speed", ""},
                                                      {"CardBeach House", ""}};
    for (const auto& [id, expected] : cases) {
        // Joins the answers of all four checks, so an id that falls into one class too many fails
        // as surely as one that falls into none. GCash counts as both building and global.
        const std::string kinds =
            std::string(CardHandler::IsCardProduction(id) ? "production" : "") +
            (CardHandler::IsCardBuilding(id) ? "building" : "") +
            (CardHandler::IsCardGlobal(id) ? " global" : "") +
            (CardHandler::IsCardInvestment(id) ? "investment" : "");
        EXPECT_EQ(kinds, expected) << id;
    }
}

TEST(CardWording, KeepsItsUnevenForms) {
    CardTexts::Tables tables;
    // The level is the index into these lists: at level 1 the current figure is 3 and the next is
    // 6.
    tables.BuildingUpgradeMagicChance = tables.GlobalUpgradeMagicChance = {0, 3, 6};
    tables.BuildingUpgradeMagicMultiplier = tables.GlobalUpgradeCashEffect = {1, 2, 4};
    // An investment's own figure is added to the entry: 2.5 at level 0 shows 2.5 and then 27.5.
    // For the Restaurant, 10.5 and 25 make 35.5 but show as 35, and at the end of the list the 50
    // stands without the 10.
    tables.InvestmentUpgradeCashEffects = tables.InvestmentUpgradeWorkersEffects = {0, 25, 50};
    using namespace CardTexts;
    // The differences are pinned on purpose: B3MagicChance has no plus sign in its upgrade text
    // but has one in its step, and at the maximum GCash has the sign while B1MagicPower does not.
    const std::pair<std::string, std::string> cases[]{
        {UpgradeEffect(*FindCard("B3MagicChance"), tables, 1),
         "<sprite=3>3% <sprite=0> <sprite=3><color=#42FF62>6%"},
        {UpgradeEffect(*FindCard("GMagicChance"), tables, 1),
         "<sprite=3>+3% <sprite=0> <sprite=3><color=#42FF62>+6%"},
        {Step(*FindCard("B3MagicChance"), tables, 1).firstText, "<sprite=3>+3%"},
        {MaxEffect(*FindCard("B1MagicPower"), tables, 2), "<sprite=4>4%"},
        {MaxEffect(*FindCard("GCash"), tables, 2), "<sprite=3>+4%"},
        {InvestmentEffect("Campsite", 2.5F, tables, 0),
         "<sprite=8>+2.5% <sprite=8><color=#42FF62>+27.5%"},
        {InvestmentEffect("Restaurant", 10, tables, 2), "<sprite=1>+50%"},
        {InvestmentStep("Restaurant", 10.5F, tables, 1).firstText, "<sprite=1>+35%"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

TEST_F(Cards, EveryChainCardHasTheEffectItsTextPromises) {
    Give("cash", 10'000'000);
    for (const UpgradeFamily& family : UpgradeFamilies()) {
        const CardInfo& card = *FindCard(family.id);
        SCOPED_TRACE(card.id);
        Give(card.id, 200);
        window().OpenCardUpgradeWindow(card.id, card.kind == CardKind::Building);
        const Promise promise(Raw("effectText"));
        // Ensures that both figures were parsed and differ; otherwise an upgrade without effect
        // could pass the comparisons below.
        ASSERT_GT(promise.after, promise.before);
        // Cards of buildings beyond the third are not measured on lines here, but their level,
        // stored effect and text are still checked.
        const bool actsOnLines = card.building <= 3;
        std::array<double, 3> before{};
        for (int building = 1; actsOnLines && building <= 3; ++building) {
            before[building - 1] = Measure(card.effect, building);
        }

        Buy();

        EXPECT_EQ(CardHandler::GetLevel(card.id), 1);
        EXPECT_EQ(family.Effect(save()), promise.after);
        // What was promised as the next figure must now be shown as the current one.
        EXPECT_EQ(Promise(Raw("effectText")).before, promise.after);
        for (int building = 1; actsOnLines && building <= 3; ++building) {
            double expected = before[building - 1];
            // A global card must act on all three buildings, a building's card on its own alone.
            // For the others the expected value stays as measured before, so a side effect fails
            // too.
            if (card.kind == CardKind::Global || card.building == building) {
                if (card.effect == "MagicChance") {
                    // Chances add up in points: from 3% to 6% adds 3 to the measured chance.
                    expected += promise.after - promise.before;
                } else if (card.effect == "Cash") {
                    // Cash bonuses are percentages on top of 100, so going from 0 to 25 multiplies
                    // by 125/100.
                    expected *= (100 + promise.after) / (100 + promise.before);
                } else {
                    // The remaining texts are plain multipliers: from x2 to x3 the measured value
                    // grows by half.
                    expected *= promise.after / promise.before;
                }
            }
            EXPECT_NEAR(Measure(card.effect, building), expected, expected / 1000) << building;
        }
        save().*family.level = 0;
        // The effect is read from the save without the tables, so resetting the level is not
        // enough; it has to be applied again before the next card is measured.
        family.ApplyLevel(save(), CardTables());
    }
}

TEST_F(Cards, TheFactorysAndTheDepotsCardsHaveTheEffectsTheirTextsPromise) {
    Give("cash", 10'000'000);
    const auto upgrade = [this](const char* id) {
        Give(id, 200);
        window().OpenCardUpgradeWindow(id, true);
        // Read before the purchase, so that its later figure is what must hold afterwards.
        const Promise promise(Raw("effectText"));
        Buy();
        return promise;
    };
    const double faster = upgrade("B4Speed").after;
    // The text gives a percentage and the factory a factor: 20 becomes 1.2.
    EXPECT_FLOAT_EQ(Factory::RefreshChainSpeedBonus(), 1 + faster / 100);
    const double sooner = upgrade("B5Speed").after;
    EXPECT_FLOAT_EQ(TrainController::RefreshChainSpeedBonus(), 1 + sooner / 100);

    const auto openLanes = [] {
        return std::ranges::count_if(Factory::FactoryPage->ProductionLanes,
                                     &FactoryLane::IsUnlocked);
    };
    const auto lanes = openLanes();
    const Promise moreLanes = upgrade("B4Line");
    // The text states totals, so the number of open lanes must grow by their difference, whatever
    // was open before.
    EXPECT_EQ(openLanes(), lanes + moreLanes.after - moreLanes.before);

    const FactoryStorage& storage = Factory::FactoryPage->Storage;
    // Copied as a number, because the storage is held by reference and changes with the purchase.
    const int capacity = storage.Storage.front().Capacity();
    const double storageLevel = upgrade("B4Storage").after;
    // The promised figure is the storage's level and not its capacity, so the capacity is merely
    // required to grow.
    EXPECT_EQ(storage.Level(), storageLevel);
    EXPECT_GT(storage.Storage.front().Capacity(), capacity);

    const auto depotWorkers = [] {
        engine::Find<WorkerDisplay>()->ProduceWorkers();
        return save().ShipmentsWPS;
    };
    // Gives the depot something to multiply; with no workers, any ratio would hold.
    save().Shipments = 1000;
    const double workers = depotWorkers();
    ASSERT_GT(workers, 0);
    const Promise moreWorkers = upgrade("B5Workers");
    EXPECT_EQ(depotWorkers(), workers * moreWorkers.after / moreWorkers.before);
}

TEST_F(Cards, EveryLineCardHasTheEffectItsTextPromises) {
    Give("cash", 10'000'000);
    save().PlayerLevel = 30;
    InfoProduction& tiers = *engine::Find<InfoProduction>();
    for (const CardInfo& card : AllCards()) {
        if (card.kind != CardKind::Production) {
            continue;
        }
        SCOPED_TRACE(card.id);
        Business& line = *engine::Find<BusinessHandler>()->FindLine(
            Buildings().at(card.building - 1).type, card.line);
        const auto measure = [&] {
            line.BusinessState->CurrentUnits = 1000;
            // GetSpeed is called even when production is wanted, the same order as in Measure.
            const double rate = 1 / line.GetSpeed();
            return card.effect == "Speed" ? rate : line.GetProduction(false);
        };
        Give(card.id, 200);
        tiers.OpenInfoProduction();
        tiers.LoadAndUpdate(line);
        // The screen holds one track per effect, found under the effect's name.
        engine::Node& track = *tiers.FindChild(card.effect);
        const Promise promise(
            dynamic_cast<ui::Text&>(*track.FindChild("multiplierText")).GetText());
        ASSERT_GT(promise.after, promise.before);
        // Measured right before the click, because earlier cards may already have raised the same
        // line; the ratio holds from any starting value.
        const double expected = measure() * promise.after / promise.before;

        dynamic_cast<ui::Button&>(*track.FindChild("upgradeButton")).Click();
        rig.Wait(0.5);

        EXPECT_NEAR(measure(), expected, expected / 1000);
    }
}

TEST_F(Cards, EveryInvestmentCardHasTheEffectItsTextPromises) {
    Give("cash", 10'000'000);
    for (const CardInfo& card : AllCards()) {
        if (card.kind != CardKind::Investment) {
            continue;
        }
        SCOPED_TRACE(card.id);
        Investment& investment =
            *engine::Find<InvestmentsHandler>()->FindInvestment(card.investment);
        const MagnorClasses::InvestmentData& data = investment.InvestmentData;
        MagnorClasses::InvestmentState& state = investment.InvestmentState;
        state.State = InvestmentRules::owned;
        const auto measure = [&](bool running) {
            // Progress switches the investment's effect: 0 measures the game without it, 100 with
            // it. The wait lets more than a second pass so that the figures can follow.
            state.CurrentProgress = running ? 100 : 0;
            rig.Wait(1.1);
            return MeasureInvestment(investment);
        };
        const double plain = measure(false);
        Give(card.id, 200);
        investment.OnIconUgpradeButton();
        const double promised = Promise(Raw("effectText")).after;

        Buy();

        EXPECT_EQ(Raw("levelText"), "Level 1");
        // For Power the text is itself the multiplier, while otherwise it is a percentage on top:
        // 25 means 1.25 times the plain figure.
        const double expected = plain * (data.Produces == "Power" ? promised : 1 + promised / 100);
        EXPECT_GT(expected, plain);
        // Cash per tick is a whole number.
        EXPECT_NEAR(measure(true), expected,
                    data.Type == InvestmentRules::passive ? 1.2 : expected / 100);
        // Stops this investment, so that it doesn't add to the plain figure of the next one.
        state.CurrentProgress = 0;
        window().CloseCardUpgradeWindow();
    }
}

TEST_F(Cards, AChainEndsAtItsLimitOrWithItsLists) {
    const std::tuple<const char*, int, bool> cases[]{
        {"B1Speed", 9, false}, {"B1Speed", 10, true}, {"B4Line", 6, false},  {"B4Line", 7, true},
        {"B5Train", 1, false}, {"B5Train", 2, true},  {"GSpeed", 10, false}, {"GSpeed", 11, true}};
    auto& tables = *PlayFabController::PFC->Globals;
    // The lists hold 12 entries, the last at index 11, where GSpeed ends; the train's hold 3, and
    // it ends at 2. B1Speed ends at 10 although an entry for 11 exists, so there a limit decides
    // and not the list.
    tables.BuildingUpgradeBreaks.assign(12, 5);
    tables.BuildingUpgradeCosts.assign(12, 5);
    tables.GlobalUpgradeBreaks = tables.GlobalUpgradeCosts = tables.BuildingUpgradeBreaks;
    tables.BuildingUpgradeTrainTrainBreaks = tables.BuildingUpgradeTrainTrainCosts = {5, 5, 5};
    for (const auto& [id, level, ended] : cases) {
        SCOPED_TRACE(testing::Message() << id << " at " << level);
        // Five cards meet the requirement of 5 set above, so a missing card can't change what the
        // button says.
        Give(id, 5);
        save().*FindUpgradeFamily(id)->level = level;
        window().OpenCardUpgradeWindow(id, id[0] == 'B');
        EXPECT_EQ(Raw("purchaseButton"), ended ? "Max" : "<sprite=0>5");
        EXPECT_EQ(IsShown("maxEffectText"), ended);
        EXPECT_EQ(ChainCard(id).CheckUpgrade(), !ended);
    }
}

TEST_F(Cards, WhatIsShortDecidesWhatTheButtonDoes) {
    save().B1SpeedLevel = 8;
    // The requirement is looked up by the current level. One card fewer makes the button send the
    // player looking for cards, and the missing one, given later, leaves cash as the only
    // shortage.
    const int needed = CardTables().BuildingUpgradeBreaks[8];
    Give("B1Speed", needed - 1);
    Play("tap chainButton\nwait 1s\ntap B1Speed/mainButton\n"
         "expect CardUpgradeWindow/purchaseButton Find Additional Cards");
    // A chain card writes its level without a space, unlike an investment card.
    EXPECT_EQ(Raw("levelText"), "Level8");

    Give("B1Speed", 1);
    Play("tap CardUpgradeWindow/purchaseButton\nexpect NotEnoughCash");
    EXPECT_EQ(save().B1SpeedLevel, 8);
}

TEST_F(Cards, AnUpgradeThatTheServerDoesNotGrantIsNotCelebrated) {
    Give("cash", 10'000);
    Give("B1Power", 2);
    window().OpenCardUpgradeWindow("B1Power", true);

    Play("fail PurchaseProductionUpgrade 3\ntap CardUpgradeWindow/purchaseButton\nwait 1s");
    EXPECT_FALSE(IsShown("CardUpgradeWindow/UpgradeEffect"));

    // The cash goes behind the wallet's back, so that the server refuses.
    platform::Backend().ExecuteFunction(this, "SpendCash", {{"amount", Balance("CS")}}, {}, {});
    Play("tap CardUpgradeWindow/purchaseButton\nwait 1s");
    EXPECT_FALSE(IsShown("CardUpgradeWindow/UpgradeEffect"));
    EXPECT_EQ(save().B1PowerLevel, 0);

    // Cash alone is given again, so the purchase also shows that the refused attempts left enough
    // cards.
    Give("cash", 10'000);
    Buy();
    EXPECT_EQ(save().B1PowerLevel, 1);
}

TEST_F(Cards, AChainsButtonBearsABannerWhileOneOfItsCardsIsHeldUnseen) {
    const auto banners = [] {
        std::vector<bool> shown;
        for (int chain = 0; chain < 5; ++chain) {
            shown.push_back(engine::Find<ChainUpgrades>()
                                ->ChainButton(chain)
                                .FindChild("banner")
                                ->IsActiveSelf());
        }
        return shown;
    };
    rig.Wait(1.5);
    // The whole row is compared each time, so a banner that appears on a wrong chain is noticed.
    // Chains count from 0, which puts B2 at 1 and B4 at 3.
    const std::vector<bool> before = banners();
    for (const auto& [card, chain] : {std::pair{"B2Speed", 1}, {"B4Storage", 3}}) {
        SCOPED_TRACE(card);
        ASSERT_FALSE(before[chain]);
        Give(card, 1);
        rig.Wait(1.5);
        std::vector<bool> expected = before;
        expected[chain] = true;
        EXPECT_EQ(banners(), expected);
        // The card stays in the inventory; being marked as seen must be enough to take the banner
        // down.
        ChainCard(card).MarkSeen();
        rig.Wait(1.5);
        EXPECT_EQ(banners(), before);
    }
}

TEST_F(Cards, ButtonsOpenByLevelAndTilesByAvailability) {
    // Pairs a level with the number of buttons open at it, counted from the first: at level 5 the
    // first three show and the last two don't.
    for (const auto& [level, buttons] : {std::pair{2, 0}, {3, 2}, {5, 3}, {7, 5}}) {
        Play("store PlayerSave/PlayerLevel " + std::to_string(level));
        Start();
        for (int building = 0; building < 5; ++building) {
            EXPECT_EQ(engine::Find<ChainUpgrades>()->ChainButton(building).IsActiveSelf(),
                      building < buttons)
                << "level " << level << ", building " << building;
        }
    }
    // The last round left the player at level 7, one short of the 8 set here, while B1Power loses
    // its entry altogether. Tapping either tile must not open the window.
    PlayFabController::PFC->Globals->ItemAvailability["B1Cash"] = 8;
    PlayFabController::PFC->Globals->ItemAvailability.erase("B1Power");
    Play("tap chainButton\nexpect B1Cash/unavailableText Available on level 8\n"
         "tap B1Cash/mainButton\ntap B1Power/mainButton\nabsent CardUpgradeWindow");
}

} // namespace
} // namespace game
