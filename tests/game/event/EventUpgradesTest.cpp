#include "engine/World.h"
#include "game/cards/CardHandler.h"
#include "game/cards/ChainCard.h"
#include "game/event/core/EventBusiness.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/upgrades/EventCardBook.h"
#include "game/event/upgrades/EventCardHandler.h"
#include "game/event/upgrades/EventChainUpgrades.h"
#include "game/event/upgrades/EventInfoWindow.h"
#include "game/event/upgrades/EventUpgradeTable.h"
#include "game/production/UpgradeTrack.h"
#include "support/GameTest.h"
#include "tools/rig/Screen.h"

namespace game {
namespace {

/// Short lists whose entries tell the levels apart.
EventDataHandler::LiveEventData SmallTables() {
    EventDataHandler::LiveEventData data;
    data.BuildingUpgradeBreaks = {2, 4, 8};
    data.BuildingUpgradeCosts = {100, 200, 300};
    data.BuildingUpgradeEffects = {1, 2, 3, 4};
    data.BuildingUpgradeMagicChance = {0, 5, 10, 15};
    data.BuildingUpgradeMagicMultiplier = {2, 3, 4, 5};
    data.BuildingUpgradeCashEffect = {0, 10, 20, 30};
    data.BuildingUpgradeTrainSpeed = {0, 5, 10, 15};
    data.GlobalUpgradeBreaks = {1, 2};
    data.GlobalUpgradeCosts = {50, 60};
    data.GlobalUpgradeEffects = {1, 2, 3};
    data.GlobalUpgradeMagicChance = {0, 1, 2};
    data.GlobalUpgradeMagicMultiplier = {1, 2, 3};
    data.GlobalUpgradeCashEffect = {0, 5, 20};
    return data;
}

const CardInfo& Card(std::string_view id) {
    return *FindCard(id);
}

// With every global card unbought the event weighs nothing in, and each card kind reads as the
// main game writes it: the rise, the end of the chain and the pop-up's count.
TEST(EventCardTexts, AreTheMainGamesWhereTheRuleIsTheSame) {
    const auto tables = EventCardTables(SmallTables());
    const EventPlayerSave save;
    for (const EventUpgradeRow& row : EventUpgradeRows()) {
        const CardInfo& card = Card(row.id);
        for (const int level : {0, 1, 2}) {
            SCOPED_TRACE(std::string(row.id) + " at " + std::to_string(level));
            if (row.id != "B5Speed") {
                EXPECT_EQ(EventCardTexts::UpgradeEffect(card, tables, save, level),
                          CardTexts::UpgradeEffect(card, tables, level));
            }
            if (row.id != "GCash") {
                EXPECT_EQ(EventCardTexts::MaxEffect(card, tables, level),
                          CardTexts::MaxEffect(card, tables, level));
            }
        }
    }
}

TEST(EventCardTexts, WeighABuildingsCardWithTheGlobalOne) {
    const auto tables = EventCardTables(SmallTables());
    EventPlayerSave save;
    save.GSpeedLevel = 1;
    save.GCashLevel = 1;
    save.GMagicChanceLevel = 2;
    save.GWorkersLevel = 2;
    struct Case {
        std::string_view id;
        int level;
        std::string line;
    };
    const Case cases[]{
        {"B1Speed", 1, "<sprite=6>x4 <sprite=0> <sprite=6><color=#42FF62>x6"},
        {"B2Cash", 0, "<sprite=1>+5% <sprite=0> <sprite=1><color=#42FF62>+15%"},
        {"B3MagicChance", 1, "<sprite=3>7% <sprite=0> <sprite=3><color=#42FF62>12%"},
        {"B5Workers", 0, "<sprite=8>x3 <sprite=0> <sprite=8><color=#42FF62>x6"},
        // Global cards are their own worth, whatever the other global levels.
        {"GSpeed", 0, "<sprite=6>x1 <sprite=0> <sprite=6><color=#42FF62>x2"},
        {"GMagicChance", 0, "<sprite=3>+0% <sprite=0> <sprite=3><color=#42FF62>+1%"},
        // The depot's speed is written with the train and no percent sign.
        {"B5Speed", 1, "<sprite=7>+5 <sprite=0> <sprite=7><color=#42FF62>+10"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(EventCardTexts::UpgradeEffect(Card(test.id), tables, save, test.level), test.line)
            << test.id;
    }
    // The global cash card ends with the cash picture, not the main game's magic one.
    EXPECT_EQ(EventCardTexts::MaxEffect(Card("GCash"), tables, 2), "<sprite=1>+20%");
    // A level past a list reads its last entry, never beyond it.
    EXPECT_EQ(EventCardTexts::UpgradeEffect(Card("GPower"), tables, save, 7),
              "<sprite=5>x3 <sprite=0> <sprite=5><color=#42FF62>x3");
}

TEST(EventCardKinds, AreTheMainGames) {
    EXPECT_TRUE(EventCardHandler::IsCardBuilding("GCash"));
    EXPECT_TRUE(EventCardHandler::IsCardGlobal("GCash"));
    EXPECT_FALSE(EventCardHandler::IsCardProduction("GCash"));
    EXPECT_TRUE(EventCardHandler::IsCardBuilding("B5Train"));
    EXPECT_TRUE(EventCardHandler::IsCardProduction("R3P12Speed"));
    EXPECT_FALSE(EventCardHandler::IsCardProduction("R4P1Speed"));
    EXPECT_FALSE(EventCardHandler::IsCardProduction("r1p1speed"));
    // The appliance card is the industry's; a factory of that name is no card.
    EXPECT_TRUE(EventCardHandler::IsCardInvestment("CardApplianceIndustry"));
    EXPECT_FALSE(EventCardHandler::IsCardInvestment("CardApplianceFactory"));
    EXPECT_FALSE(EventCardHandler::IsCardInvestment("Campsite"));
    EXPECT_EQ(EventCardHandler::GetLevel("GCash"), 0);
}

TEST(EventCardCounters, TakeGrantsByTheIdInside) {
    EventPlayerSave save;
    AddEventCards(save, "B1Speed", 2);
    AddEventCards(save, "event_card_GMagicPower_x", 3);
    AddEventCards(save, "B5Train", 4);
    EXPECT_EQ(save.B1Speed, 2);
    EXPECT_EQ(save.GMagicPower, 3);
    EXPECT_EQ(save.GPower, 0);
    EXPECT_EQ(EventCardsHeld(save, "B5Train"), 0);
    EXPECT_EQ(EventCardsHeld(save, "B4Speed"), 0);
}

/// Inside a running event, with its own book of cards.
class EventUpgrades : public GameTest {
protected:
    void SetUp() override {
        Play("include parts/past-the-tutorial.txt\n"
             "title EventScheduler {\"Schedules\": [{\"EventID\": 1, \"DataName\": "
             "\"EventOneData\", \"EventInstanceID\": 7, \"StartTime\": \"1/1/2020 12:00:00 AM\", "
             "\"EndTime\": \"1/1/2100 12:00:00 AM\"}]}\n"
             "store PlayerSave/PlayerLevel 7\n"
             "until mainEventAccessButton\n"
             "tap mainEventAccessButton\n"
             "tap EventEntry/enterButton");
        ASSERT_TRUE(rig.WaitUntil([] {
            const auto& root = EventGameHandler::eGameHandler;
            return root && root->loadingComplete;
        }));
        Save().PlayerLevel = 3;
    }
    static EventPlayerSave& Save() { return *EventGameHandler::eGameHandler->eventPlayerSave; }
    static EventInventory& Wallet() { return *EventGameHandler::eGameHandler->eInventory; }
    static EventCardBook& Book() { return *engine::Find<EventCardBook>(); }
    void Buy(std::string_view id) {
        Play("tap B1UpgradeOpenButton/chainButton\n"
             "until eBuildingUpgrade/frame/tiles/B1Power/mainButton\n"
             "tap eBuildingUpgrade/frame/globalUpgradesButton\n"
             "until eBuildingUpgrade/frame/tiles/GSpeed/mainButton");
        Play("tap eBuildingUpgrade/frame/tiles/" + std::string(id) + "/mainButton\n" +
             "until eCardUpgrade/purchaseButton");
    }
};

// The exact price buys: the cash and the cards end at 0, the level and its effect rise, the
// quests' counter moves and the event's documents are written.
TEST_F(EventUpgrades, ACardBoughtWithTheExactPriceSetsItsLevelAndEffect) {
    const auto& data = EventGameHandler::eGameHandler->Definition();
    Wallet().SetCash(data.BuildingUpgradeCosts[0]);
    Save().B1Cash = data.BuildingUpgradeBreaks[0];
    const int upgrades = Save().UpgradesCollected;
    int completions = 0;
    Book().BuildingUpgradeComplete.Subscribe(&Book(), [&completions] { ++completions; });
    Play("tap B1UpgradeOpenButton/chainButton\n"
         "until eBuildingUpgrade/frame/tiles/B1Cash/mainButton\n"
         "tap eBuildingUpgrade/frame/tiles/B1Cash/mainButton\n"
         "tap eCardUpgrade/purchaseButton");
    EXPECT_EQ(Wallet().Cash(), 0);
    EXPECT_EQ(Save().B1Cash, 0);
    EXPECT_EQ(Save().B1CashLevel, 1);
    EXPECT_EQ(Save().B1CashModifier, static_cast<float>(data.BuildingUpgradeCashEffect[1]));
    EXPECT_EQ(Save().UpgradesCollected, upgrades + 1);
    EXPECT_EQ(completions, 1);
    rig.Wait(2);
    EXPECT_EQ(rig.Stored("EventPlayerSave")["B1CashLevel"], 1);
    EXPECT_EQ(rig.Stored("EventPlayerSave")["CashUnits"], 0);
}

// One unit short, the missing cash is offered and nothing else changes.
TEST_F(EventUpgrades, AShortfallOffersTheMissingCashAndChangesNothing) {
    const auto& data = EventGameHandler::eGameHandler->Definition();
    Wallet().SetCash(data.BuildingUpgradeCosts[0] - 1);
    Save().B1Speed = data.BuildingUpgradeBreaks[0];
    Play("tap B1UpgradeOpenButton/chainButton\n"
         "until eBuildingUpgrade/frame/tiles/B1Speed/mainButton\n"
         "tap eBuildingUpgrade/frame/tiles/B1Speed/mainButton\n"
         "tap eCardUpgrade/purchaseButton\n"
         "until eNotEnoughCash/amountText 1");
    EXPECT_EQ(Save().B1SpeedLevel, 0);
    EXPECT_EQ(Save().B1Speed, data.BuildingUpgradeBreaks[0]);
    EXPECT_EQ(Wallet().Cash(), data.BuildingUpgradeCosts[0] - 1);
    // The book refuses a price that no longer holds as a whole.
    Book().Buy(Card("B1Speed"), data.BuildingUpgradeBreaks[0], data.BuildingUpgradeCosts[0]);
    EXPECT_EQ(Save().B1SpeedLevel, 0);
    EXPECT_EQ(Wallet().Cash(), data.BuildingUpgradeCosts[0] - 1);
}

// A global card ends where its lists end: its last level shows the maximum and sells nothing,
// while a building card at level 9 is still for sale and at 10 is not.
TEST_F(EventUpgrades, ChainsEndWhereTheirListsEnd) {
    const auto& data = EventGameHandler::eGameHandler->Definition();
    const int lastGlobal = static_cast<int>(data.GlobalUpgradeBreaks.size()) - 1;
    Save().GSpeedLevel = lastGlobal;
    Save().GSpeed = 1'000'000;
    Wallet().SetCash(1e12);
    EXPECT_TRUE(ChainCard("GSpeed", Book()).IsAtEnd());
    Save().GSpeedLevel = lastGlobal - 1;
    EXPECT_FALSE(ChainCard("GSpeed", Book()).IsAtEnd());
    Save().GSpeedLevel = lastGlobal;
    Buy("GSpeed");
    EXPECT_EQ(TextOf("eCardUpgrade/purchaseButton"), "Max");
    EXPECT_FALSE(dynamic_cast<ui::Button&>(drive::RequireShown("eCardUpgrade/purchaseButton"))
                     .IsInteractable());
    EXPECT_NE(TextOf("eCardUpgrade/maxEffectText"), "");

    Save().B1Power = 1'000'000;
    Save().B1PowerLevel = 9;
    EXPECT_FALSE(ChainCard("B1Power", Book()).IsAtEnd());
    Save().B1PowerLevel = 10;
    EXPECT_TRUE(ChainCard("B1Power", Book()).IsAtEnd());
}

// The chain buttons say that global upgrades are to be found once a global card is held, and go
// on saying so after it is spent.
TEST_F(EventUpgrades, OneGlobalCardMarksTheChainButtonsForGood) {
    constexpr std::string_view marker = "B1UpgradeOpenButton/globalUpgradesGroup";
    rig.Wait(1.5);
    EXPECT_FALSE(IsShown(marker));
    Save().GMagicPower = 1;
    rig.Wait(1.5);
    EXPECT_TRUE(IsShown(marker));
    Save().GMagicPower = 0;
    rig.Wait(1.5);
    EXPECT_TRUE(IsShown(marker));
}

// The chain buttons' banners count the cards held and not yet seen, and a button is ready while a
// card of its chain can be bought, as the cards are gained, seen, spent and raised.
TEST_F(EventUpgrades, TheChainButtonsFollowTheCardsHeldSeenAndRaised) {
    const int firstBreak = EventGameHandler::eGameHandler->Definition().BuildingUpgradeBreaks[0];
    struct Step {
        std::string_view what;
        std::function<void()> make;
        std::array<int, 4> banners;
        bool kitchenReady;
    };
    const Step steps[] = {
        {"a kitchen card", [] { Save().B1Cash = 1; }, {1, 0, 0, 0}, false},
        {"a card of the second building", [] { Save().B2Speed = 1; }, {1, 1, 0, 0}, false},
        {"a depot card", [] { Save().B5Workers = 1; }, {1, 1, 0, 1}, false},
        {"enough kitchen cards for a level",
         [firstBreak] { Save().B1Power = firstBreak; },
         {2, 1, 0, 1},
         true},
        {"a card seen", [] { Book().SeenUpgrades().push_back("B1Cash"); }, {1, 1, 0, 1}, true},
        {"the level bought", [] { Save().B1PowerLevel = 1; }, {1, 1, 0, 1}, false},
        {"the cards spent", [] { Save().B1Power = 0; }, {0, 1, 0, 1}, false},
    };
    for (const Step& step : steps) {
        step.make();
        rig.Wait(1.1);
        const auto& chains = *engine::Find<EventChainUpgrades>();
        EXPECT_EQ(chains.bannerCounts, step.banners) << step.what;
        EXPECT_EQ(drive::Looks(drive::RequireShown("B1UpgradeOpenButton/chainButton"), "ready"),
                  step.kitchenReady)
            << step.what;
    }
}

/// The kettles, the confectionery's first line.
class EventLineTiers : public EventUpgrades {
protected:
    static EventBusiness& Kettles() {
        return *EventGameHandler::eGameHandler->eBusinessHandler->FindLine("Candy Kettles");
    }
    static EventInfoWindow& Window() { return *engine::Find<EventInfoWindow>(); }
};

// The row shows the line's output as it stands, whether or not what changed it was announced.
TEST_F(EventLineTiers, TheRowFollowsTheOutputWhateverChangedIt) {
    Kettles().BusinessState->CurrentUnits = 10;
    rig.Wait(0.5);
    const std::string output = TextOf("Candy Kettles/productionText");
    Kettles().BusinessState->PowerTier += 3;
    rig.Wait(0.1);
    EXPECT_NE(TextOf("Candy Kettles/productionText"), output);
}

// The last tier for exactly its price: the cards and the cash are spent to nothing, the tier is
// the highest and the track says so.
TEST_F(EventLineTiers, TheLastTierTakesExactlyItsPrice) {
    const auto& data = EventGameHandler::eGameHandler->Definition();
    Kettles().BusinessState->PowerTier = 9;
    Save().R1P1Power = data.ProductionUpgradeBreaks[9];
    Wallet().SetCash(data.ProductionUpgradeCost[9]);
    const int upgrades = Save().UpgradesCollected;
    Play("until \"Candy Kettles/infoButton/newBanner\"\n"
         "tap \"Candy Kettles/infoButton\"\n"
         "tap eInfoWindowCanvas/Power/upgradeButton\n"
         "wait 7s\n"
         "tap EventUpgradeEffect/closeButton");
    EXPECT_EQ(Kettles().BusinessState->PowerTier, 10);
    EXPECT_EQ(Save().R1P1Power, 0);
    EXPECT_EQ(Wallet().Cash(), 0);
    EXPECT_EQ(Save().UpgradesCollected, upgrades + 1);
    EXPECT_EQ(TextOf("eInfoWindowCanvas/Power/cardsBar/cardsText"), "Max");
    // The banner showed once; the window marked the card seen.
    Play("tap eInfoWindowCanvas/closeButton\nwait 1.5s");
    EXPECT_FALSE(IsShown("Candy Kettles/infoButton/newBanner"));
}

TEST_F(EventLineTiers, OneCashShortOffersTheMissingCashAndChangesNothing) {
    const auto& data = EventGameHandler::eGameHandler->Definition();
    Save().R1P1Speed = data.ProductionUpgradeBreaks[0];
    Wallet().SetCash(data.ProductionUpgradeCost[0] - 1);
    Play("tap \"Candy Kettles/infoButton\"\n"
         "tap eInfoWindowCanvas/Speed/upgradeButton\n"
         "until eNotEnoughCash/amountText 1");
    EXPECT_EQ(Kettles().BusinessState->SpeedTier, 0);
    EXPECT_EQ(Save().R1P1Speed, data.ProductionUpgradeBreaks[0]);
}

// A refresh before any line is shown does nothing, and a track that the tables do not offer
// stays closed, whatever the line shown before.
TEST_F(EventLineTiers, AnUnknownTrackStaysClosed) {
    Window().Reload();
    EXPECT_FALSE(IsShown("eInfoWindowCanvas/nameText"));
    // Building A has six lines: a seventh has neither cards nor a level that opens it.
    Kettles().BusinessState->Id = 7;
    const TrackStanding standing = EventInfoWindow::Standing(Kettles(), trackKinds[0]);
    EXPECT_EQ(standing.seenKey, "R1P7Speed");
    EXPECT_EQ(standing.cards, 0);
    EXPECT_GT(standing.unlockLevel, 1'000'000);
    Kettles().BusinessState->Id = 1;
}

} // namespace
} // namespace game
