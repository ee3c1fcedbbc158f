/*
 * Runs a started game against a scripted server connection and checks money, cards, upgrades and
 * items when calls succeed, fail or lose their answer. Goods enter on the server side through
 * Grant; the wallet learns of them with a refresh, which Give adds. Purchases finish after the
 * call returns, so tests let time pass with Settle or rig.Wait before comparing the wallet, the
 * save's counters and the Balance and Owned figures. Faults on rig.Line() have to be set before
 * the call they should hit.
 */
#include "game/core/Inventory.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/WalletDisplay.h"
#include "game/shell/CashDisplay.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Wallet : public GameTest, public engine::Lifetime {
protected:
    void SetUp() override {
        Start();
        rig.Wait(4);
    }

    // Looked up afresh on each use because some tests relaunch the game, and a reference kept from
    // before would belong to the previous run. The pointer is dereferenced unchecked, so an
    // Inventory must exist.
    static Inventory& wallet() { return *engine::Find<Inventory>(); }
    static MagnorClasses::PlayerSave& save() { return *GameHandler::GH->PlayerSave; }

    void Settle() { rig.Wait(0.5); }
    void Grant(const std::string& type, int quantity) {
        rig.WithPlayer([&](server::Player& player) { player.GrantReward(type, quantity); });
    }
    /// Grants on the server and lets the wallet read it.
    void Give(const std::string& type, int quantity) {
        Grant(type, quantity);
        wallet().RefreshInventory(true);
        Settle();
    }
};

TEST_F(Wallet, OnlyChangesAfterTheFirstReadAreCounted) {
    EXPECT_EQ(save().CashCollected.Get(), 0);
    Give("cash", 300);
    Give("GCash", 3);
    EXPECT_EQ(save().CashCollected.Get(), 300);
    EXPECT_EQ(save().DailyEarnCash, 300);
    EXPECT_EQ(save().CardsCollected.Get(), 3);

    rig.Close();
    rig.Launch();
    ASSERT_TRUE(rig.WaitUntil([] { return bool(engine::Find<Inventory>()); }));
    // Holding the read back keeps the wallet empty, which the card count of 0 confirms. Counters
    // noted after the read could not show whether it had raised them.
    rig.Line().Hold("GetInventory");
    rig.Wait(5);
    ASSERT_EQ(wallet().CardCount("GCash"), 0);
    const double cashBefore = save().CashCollected;
    const int cardsBefore = save().CardsCollected;
    rig.Line().Release("GetInventory");
    Settle();

    EXPECT_EQ(wallet().Cash.Get(), Balance("CS"));
    EXPECT_EQ(wallet().CardCount("GCash"), 3);
    EXPECT_EQ(save().CashCollected.Get(), cashBefore);
    EXPECT_EQ(save().CardsCollected.Get(), cardsBefore);
}

TEST_F(Wallet, ALineTierIsRaisedOnlyWhenTheServerTookThePrice) {
    MagnorClasses::BusinessState line;
    // The purchase writes the new tier into this object, so it has to outlive Settle. Type C, id
    // 12 and "Power" together lead to the card R3P12Power.
    line.Type = "C";
    line.Id = 12;
    Give("R3P12Power", 3);
    const double cash = wallet().Cash;

    for (int attempt = 0; attempt < 2; ++attempt) {
        wallet().PurchaseProductionUpgrade(line, "Power");
        Settle();
    }

    EXPECT_EQ(line.PowerTier, 1);
    EXPECT_EQ(line.SpeedTier, 0);
    EXPECT_EQ(wallet().GetCurrentProductionCards(line, "Power"), Owned("R3P12Power"));
    EXPECT_LT(wallet().Cash.Get(), cash);
    EXPECT_EQ(save().InvestedCash.Get(), cash - wallet().Cash);
    EXPECT_EQ(save().UpgradesCollected.Get(), 1);
    EXPECT_EQ(save().CardsCollected.Get(), 3);
}

TEST_F(Wallet, ABuildingUpgradeSetsItsEffectAndIsSaved) {
    Give("B2Speed", 2);

    // The failures outlast the first purchase but not the second, so the expected level equals the
    // attempt number: 0, then 1.
    rig.Line().Fail("PurchaseProductionUpgrade", 3);
    for (int attempt = 0; attempt < 2; ++attempt) {
        wallet().PurchaseBuildingUpgrade("B2Speed", 1, 10);
        Settle();
        EXPECT_EQ(save().B2SpeedLevel, attempt);
        EXPECT_TRUE(wallet().inventoryRetrieved);
    }

    EXPECT_GT(save().B2SpeedMultiplier, 1);
    EXPECT_EQ(rig.Stored("PlayerSave")["B2SpeedLevel"], 1);
}

TEST_F(Wallet, AnUpgradeWhoseAnswerIsLostIsPaidOnceAndGranted) {
    Give("B2Speed", 2);
    const int cash = Balance("CS");

    // The server takes the price but its reply is lost. Paying again on a repeat would leave 0
    // cards and 20 less cash instead of 1 card and 10 less.
    rig.Line().DropAnswer("PurchaseProductionUpgrade", 1);
    wallet().PurchaseBuildingUpgrade("B2Speed", 1, 10);
    Settle();

    EXPECT_EQ(save().B2SpeedLevel, 1);
    EXPECT_EQ(Owned("B2Speed"), 1);
    EXPECT_EQ(Balance("CS"), cash - 10);
}

TEST_F(Wallet, CollectedCashArrivesOnceWhateverBecomesOfItsCall) {
    // In the first round the server has booked the 40 and must not do so again after the relaunch;
    // in the second it has not, and the amount must still arrive. Both therefore end at cash + 40,
    // with cash read anew each round.
    for (const bool reachesServer : {true, false}) {
        const int cash = Balance("CS");
        if (reachesServer) {
            rig.Line().DropAnswer("CloudCollectCash");
        } else {
            rig.Line().Fail("CloudCollectCash");
        }
        engine::Find<CashDisplay>()->AddCashQueue(40);
        // Saving between queueing and the kill gives the debt a chance to outlive the process;
        // Heal follows the kill so that the old run cannot deliver after all.
        PlayFabController::PFC->SetUserData(false);
        rig.Wait(2);
        rig.Kill();
        rig.Line().Heal();
        rig.Launch();
        rig.Wait(65);

        EXPECT_EQ(Balance("CS"), cash + 40) << reachesServer;
        EXPECT_FALSE(save().RuntimeVariables.contains("OwedCash"));
    }
}

TEST_F(Wallet, AnInvestmentUpgradeRaisesItsMultiplier) {
    Grant("cash", 100'000);
    Give("CardBeachHouse", 50);
    MagnorClasses::InvestmentState state;
    MagnorClasses::InvestmentData data;
    data.Multiplier = 2;

    wallet().PurchaseInvestmentUpgrade(this, "Beach House", state, data);
    Settle();

    EXPECT_EQ(state.Level, 1);
    EXPECT_GT(state.CurrentMultiplier, 2);
    EXPECT_LT(wallet().GetCurrentInvestmentCards("Beach House"), 50);
}

TEST_F(Wallet, ATimeTravelIsBoughtAndUsedOnce) {
    int failures = 0;
    wallet().TimeTravelFailed.Subscribe(this, [&failures] { ++failures; });
    Give("diamonds", 1000);

    wallet().PurchaseTimeTravel(4);
    Settle();
    EXPECT_EQ(wallet().TimeTravelOf(4).units, 1);
    EXPECT_EQ(wallet().TimeTravelOf(24).units, 0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        wallet().UseTimeTravel(4);
        Settle();
    }

    EXPECT_EQ(save().TimeTravelsUsed, 1);
    EXPECT_EQ(save().TimeTravelHours, 4);
    EXPECT_EQ(failures, 1);
}

TEST_F(Wallet, AnItemWithoutADiamondPriceIsSkipped) {
    // The item priced in CS comes first, so the price of 7 for the second shows that skipping one
    // entry does not end the reading.
    rig.Line().Answer("GetCatalog", R"({"catalog": [{"itemId": "timeTravel1h", "prices": {"CS": 5}},
        {"itemId": "timeTravel4h", "prices": {"DM": 7}}]})",
                      1);
    const int before = wallet().TimeTravelOf(1).price;

    wallet().GetItemPrices();
    Settle();

    EXPECT_EQ(wallet().TimeTravelOf(1).price, before);
    EXPECT_EQ(wallet().TimeTravelOf(4).price, 7);
}

TEST_F(Wallet, APackShowsTheCardsItGranted) {
    int shown = 0;
    wallet().RandomCardDrawn.Subscribe(this, [&shown](const std::string&) { ++shown; });
    Give("diamonds", 1000);

    wallet().PurchaseRandomRandomCard(4);
    Settle();

    EXPECT_EQ(shown, 4);
    EXPECT_EQ(save().CardsCollected.Get(), 4);
    EXPECT_EQ(Owned("cardRandomFour"), 0);
}

TEST_F(Wallet, APackWhoseDrawFailedIsStillOpened) {
    Give("diamonds", 1000);
    rig.Line().Fail("GetRandomBuildingUpgrades", 1);
    wallet().PurchaseRandomRandomCard(4);
    // Longer than Settle, to leave time for the draw to be repeated; the purchase itself must not
    // be, hence one PurchaseItem.
    rig.Wait(3);

    EXPECT_EQ(rig.Line().Count("PurchaseItem"), 1);
    EXPECT_EQ(save().CardsCollected.Get(), 4);
}

TEST_F(Wallet, SpendingIsPossibleAgainAfterEveryFailure) {
    Give("diamonds", 1000);
    const std::pair<const char*, void (*)()> failures[]{
        {"PurchaseItem", [] { wallet().PurchaseTimeTravel(1); }},
        {"PurchaseItem", [] { wallet().PurchaseRandomRandomCard(1); }},
        {"GetRandomBuildingUpgrades", [] { wallet().PurchaseRandomRandomCard(1); }},
    };
    for (const auto& [call, purchase] : failures) {
        rig.Line().Fail(call, 1);
        purchase();
        // Checked before time passes: the flag must drop within the purchase call itself and come
        // back once the failure is dealt with.
        EXPECT_FALSE(wallet().inventoryRetrieved);
        Settle();
        EXPECT_TRUE(wallet().inventoryRetrieved) << call;
    }
}

TEST_F(Wallet, TheBarsTextsFollowTheBalances) {
    WalletDisplay& display = wallet().display;
    for (auto* text : {&display.workersText, &display.resourceBText, &display.mainDiamondsText}) {
        *text = display.Add<ui::Text>("text");
    }

    save().WorkerUnits = 2.5;
    EXPECT_EQ(display.workersText->GetText(), "2");
    save().ResourceBUnlocked = true;
    save().ResourceBUnits = 1.5e6;
    EXPECT_EQ(display.resourceBText->GetText(), "<sprite=34>1.50 M");
    // The text is refreshed by hand after locking; no change of units follows that would do it.
    save().ResourceBUnlocked = false;
    wallet().UpdateResourceDisplays();
    EXPECT_EQ(display.resourceBText->GetText(), "<sprite=34>Extracts");
    Give("diamonds", 100);
    Settle();
    EXPECT_EQ(display.mainDiamondsText->GetText(), std::to_string(Balance("DM")));
}

} // namespace
} // namespace game
