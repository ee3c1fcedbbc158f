/*
 * Buys with diamonds, with real prices in the store sheet and by watching videos, and checks that
 * each purchase charges and delivers the right amount once. Enter prepares a player, starts the
 * game and opens the shop; a test then reads price and quantity from the tile, taps it and
 * compares balances, cards, managers or stored data with the figures worked out beforehand.
 * Several tests lose an answer, fail a call or kill the game between payment and delivery, and
 * look at what the next start brings. Others change the catalog, the clock or the store's
 * readiness. The last test builds offer lines without a running game.
 */
#include "game/backend/PlayFabController.h"
#include "game/cards/supermanagers/SuperManagerHandler.h"
#include "game/core/Cards.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/core/MoneyFormat.h"
#include "game/core/PlayerSave.h"
#include "game/progression/investments/InvestmentsHandler.h"
#include "game/rewards/puff/PuffVideoOffer.h"
#include "game/shop/IAPManager.h"
#include "game/shop/PawnShop.h"
#include "game/shop/ShopRules.h"
#include "game/shop/carousel/CarouselItem.h"
#include "game/shop/offers/OfferContents.h"
#include "game/shop/offers/TaggedOffers.h"
#include "platform/AdNetwork.h"
#include "platform/Attribution.h"
#include "platform/Store.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Shop : public GameTest {
protected:
    // The diamonds are added to what the prepared player already holds, which is 25: Enter(9, 14)
    // leaves 39. Level and diamonds are set before Start, so the game loads with them.
    void Enter(int level, int diamonds) {
        Play("include parts/past-the-tutorial.txt\nstore PlayerSave/PlayerLevel " +
             std::to_string(level) + "\ngrant diamonds " + std::to_string(diamonds));
        Start();
        Open();
    }
    void Open() {
        engine::Find<PawnShop>()->OpenPawnShop(false);
        // The shop needs this time before its tiles can be read or tapped.
        rig.Wait(1.5);
    }
    /// The number in a widget's text.
    static int Figure(const std::string& path) {
        std::string text = TextOf(path);
        // Starts after a leading tag, so that a digit inside it is not taken: "<sprite=6>x250,000"
        // gives 250000. Without a tag, find returns npos, and adding 1 wraps round to 0, the start
        // of the text. A text with no digit at all makes substr throw.
        text = text.substr(text.find_first_of("0123456789", text.find('>') + 1));
        std::erase(text, ',');
        return static_cast<int>(MoneyFormat::ParseNumber(text));
    }
    int Cards() {
        int cards = 0;
        for (const CardInfo& card : AllCards()) {
            // Adds up copies, so a card that is already owned still raises the total when it is
            // drawn again.
            cards += Owned(card.id);
        }
        return cards;
    }
    static void TakeFirst(const std::string& path) {
        // Clicks the button directly, without a script command, so two calls can follow each other
        // with no time between them. The path must be shown: front() on an empty result is
        // undefined.
        static_cast<ui::Button*>(drive::FindShown(path).front())->Click();
    }
    static std::vector<CarouselItem*> Strip() {
        // The pointers belong to the running scene. Ask again after a restart, as the carousel
        // test does in each round.
        return engine::Find<PawnShop>()->FindAll<CarouselItem>();
    }
    static MagnorClasses::PlayerSave& Save() { return *GameHandler::GH->PlayerSave; }
};

TEST_F(Shop, EveryTileChargesItsPriceAndGivesWhatItShows) {
    Enter(10, 20'000);
    // Set confirm to false for tiles that buy at the first tap, as the card packs do.
    const auto buy = [this](const std::string& tile, bool confirm = true) {
        Open();
        // The price is read from the tile before the tap, so the test checks the charge against
        // what the player was shown and not against a fixed table.
        const int expected = Balance("DM") - Figure(tile + "/buyButton");
        Play("tap " + tile + "/buyButton" + (confirm ? "\ntap PurchaseConfirm/confirmButton" : ""));
        rig.Wait(1);
        EXPECT_EQ(Balance("DM"), expected) << tile;
    };
    for (const std::string tile : {"lowCash", "midCash", "highCash"}) {
        const int expected = Balance("CS") + Figure(tile + "/quantityText");
        buy(tile);
        EXPECT_EQ(Balance("CS"), expected) << tile;
    }
    for (const std::string tile : {"timeTravel1h", "timeTravel4h", "timeTravel24h"}) {
        buy(tile);
        EXPECT_EQ(Owned(tile), 1);
        // An owned time travel turns its tile from buying to using.
        EXPECT_EQ(TextOf(tile + "/buyButton"), "Use");
    }
    for (const auto& [tile, count] :
         {std::pair{"cardRandomOne", 1}, {"cardRandomFour", 4}, {"cardRandomEight", 8}}) {
        const int expected = Cards() + count;
        buy(tile, false);
        // The cards are already owned at this point, before any of the reward tiles has been
        // taken.
        EXPECT_EQ(Cards(), expected);
        EXPECT_TRUE(IsShown("RewardList/tileButton"));
        // The tiles share one path, so they are clicked away one by one until none is left; the
        // next purchase needs a clear shop.
        while (IsShown("RewardList/tileButton")) {
            TakeFirst("RewardList/tileButton");
            rig.Wait(0.5);
        }
    }
    for (const std::string tile : {"epic_chest", "legendary_chest", "diamond_chest"}) {
        const int cards = Cards();
        buy(tile);
        // The restart comes before CollectBtn is tapped. Cards and the used-up chest must
        // therefore have been settled when the chest was opened, not when its contents were
        // collected.
        Play("until OpenBtn\ntap OpenBtn\nuntil CollectBtn\nrestart\nwait 20s");
        EXPECT_GT(Cards(), cards);
        EXPECT_EQ(Owned(tile), 0);
    }
    // The shelf is for players who have a manager.
    engine::Find<SuperManagerHandler>()->BuildNewManager("Uncommon", "", false);
    rig.Wait(20);
    for (const std::string rarity : {"uncommon", "epic", "legendary"}) {
        const size_t managers = engine::Find<SuperManagerHandler>()->superManagersList.size();
        buy(rarity + "SuperManager");
        rig.Wait(20);
        EXPECT_EQ(engine::Find<SuperManagerHandler>()->superManagersList.size(), managers + 1);
    }
}

TEST_F(Shop, TheShelvesShowTheSameAtTheirFirstOpeningAfterALoadAndAfterAReload) {
    Enter(9, 30);
    // Turns four shelves into one text, so that a single comparison covers whatever
    // DescribeWidgets reports about them.
    const auto shelves = [] {
        std::string described;
        for (const char* shelf : {"Chests", "CardPacks", "TimeTravels", "CashBundles"}) {
            described += DescribeWidgets(drive::RequireShown(std::string("shelves/") + shelf));
        }
        return described;
    };
    const std::string firstLoad = shelves();
    // These two lines make sure that the first description has real content; two equally empty
    // shelves would otherwise pass the comparison.
    EXPECT_THAT(firstLoad, testing::HasSubstr("CardPacks/oddsButton 11"));
    EXPECT_THAT(firstLoad, testing::HasSubstr("timeTravel1h/quantityText 11 [x0]"));
    Play("escape\nwait 1s");

    // The shop was closed first, so the reload has to build the shelves again for the opening
    // below.
    GameHandler::GH->FullReload();
    ASSERT_TRUE(rig.WaitUntil([this] { return rig.IsPlaying(); }));
    rig.Wait(2);
    Open();
    EXPECT_EQ(shelves(), firstLoad);
}

TEST_F(Shop, TooFewDiamondsBuyNothingAndPricesFollowTheTier) {
    Enter(9, 14);
    Play("expect lowCash/buyButton 20");
    // Crossing from level 9 to 10 raises the price from 20 to 40. The player holds 39, one too few
    // for the new price, though the old one would have been affordable.
    Save().PlayerLevel = 10;
    Open();
    Play("tap lowCash/buyButton\nexpect notEnoughText\nexpect PurchaseConfirm/priceText 40");
    TakeFirst("PurchaseConfirm/confirmButton");
    // Follows the confirmation with no frame in between, to catch a second purchase slipping in
    // while the first is being refused.
    TakeFirst("timeTravel1h/buyButton");
    rig.Wait(1);
    // The tile must not be left waiting for a purchase that never took place.
    Play("expect PurchaseConfirm/nameText Stack\nescape\nabsent lowCash/loading");
    EXPECT_EQ(Balance("DM"), 39);
}

TEST_F(Shop, EachDiamondPackIsDoubledOnce) {
    Enter(5, 1);
    // Started before the first purchase, so that all of them can be found in its list at the end.
    platform::Attribution::Current().Start();
    for (const std::string pack : shop::diamondPacks) {
        // The first purchase of a pack gives twice the shown quantity and carries the badge; the
        // second gives it once, without the badge. The loop covers each pack separately, so buying
        // one must not use up the doubling of another.
        for (const int factor : {2, 1}) {
            Open();
            EXPECT_EQ(IsShown(pack + "/doubleBadge"), factor == 2);
            const int expected = Balance("DM") + factor * Figure(pack + "/quantityText");
            Play("tap " + pack + "/buyButton");
            EXPECT_EQ(TextOf("StoreSheet/priceText"), TextOf(pack + "/buyButton"));
            Play("tap payButton\nwait 1s");
            EXPECT_EQ(Balance("DM"), expected) << pack;
        }
    }
    // Two purchases for each pack make 12 in total, and both the stored save and the attribution
    // list must agree on it.
    EXPECT_EQ(rig.Stored("PlayerSave")["LifetimePurchases"], 12);
    EXPECT_EQ(platform::Attribution::Current().Purchases().size(), 12u);
}

TEST_F(Shop, AnInterruptedPurchaseIsGrantedExactlyOnce) {
    Enter(3, 1);
    const int diamonds = Balance("DM");
    const int cards = Cards();
    // Leaving the store sheet without paying must leave neither a pending purchase nor the blocker
    // behind.
    Play("tap starter_pack/buyButton\nescape\nabsent PurchaseBlocker");
    EXPECT_TRUE(platform::Store::Pending().empty());

    // The payment goes through but its receipt is not validated. The second tap must not open the
    // pay sheet, since the pack is already paid for; nothing has been granted yet.
    Play("fail ValidateReceipt\ntap starter_pack/buyButton\ntap payButton\nwait 1s\n"
         "tap starter_pack/buyButton\nabsent payButton");
    EXPECT_EQ(Balance("DM"), diamonds);

    // The receipt is validated after the restart, and then the draw is lost.
    rig.Kill();
    rig.Launch();
    Play("fail GetRandomCardsAndProcess\nuntil \"Purchases/Reward epic_chest\"");
    // The chest's reward is listed but its draw was lost, so no card may be counted.
    EXPECT_EQ(Cards(), cards);
    rig.Kill();
    Play("until \"Purchases/Reward epic_chest\"\nwait 3s");
    // After another kill the lost draw is made up for: 12 cards, while the 250 diamonds and the
    // purchase itself are still counted once.
    EXPECT_EQ(Cards(), cards + 12);
    EXPECT_EQ(Balance("DM"), diamonds + 250);
    EXPECT_EQ(Save().LifetimePurchases, 1);

    Play("tap \"Purchases/Reward epic_chest/tileButton\"\nuntil OpenBtn\ntap OpenBtn\n"
         "until CollectBtn");
    // Killed with the chest open but not collected. The next start must go on with the cash reward
    // and not offer the chest again.
    rig.Kill();
    Play("until \"Purchases/Reward cash\"\nwait 2s\nabsent \"Purchases/Reward epic_chest\"");
    EXPECT_EQ(Owned("epic_chest"), 0);
    Open();
    // A pack that was bought is no longer for sale, even after all the interruptions.
    EXPECT_FALSE(IsShown("starter_pack"));
}

TEST_F(Shop, WhatIsPaidForArrivesOnceThoughTheAnswerIsLostOrTheGameKilled) {
    Enter(10, 5000);
    const auto managers = [] {
        return engine::Find<SuperManagerHandler>()->superManagersList.size();
    };
    // The manager shelf is only there for players who have one, so one is built before the loop.
    engine::Find<SuperManagerHandler>()->BuildNewManager("Uncommon", "", false);
    Play("wait 20s\nrestart");
    // In the first round the game lives on and has to recover from the lost answer by itself; in
    // the second it is killed straight after the charge, so only the next start can deliver.
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed);
        const auto buy = [&](const std::string& tile, bool confirm) {
            Start();
            Open();
            const int expected = Balance("DM") - Figure(tile + "/buyButton");
            // The service carries out the purchase, but the game never hears of it.
            rig.Line().DropAnswer("PurchaseItem", 1);
            Play(confirm ? "tap " + tile + "/buyButton" : "");
            TakeFirst(confirm ? "PurchaseConfirm/confirmButton" : tile + "/buyButton");
            // Checked before any time passes: the charge already stands on the service while the
            // answer is lost, which is the state the rest of the test depends on.
            EXPECT_EQ(Balance("DM"), expected) << tile;
            if (killed) {
                rig.Kill();
            }
            Play("wait 10s");
        };
        const int cards = Cards();
        buy("cardRandomFour", false);
        EXPECT_TRUE(IsShown("RewardList/tileButton"));
        // The restart would reveal a second delivery: exactly 4 more cards must be there, not 8.
        Play("restart\nwait 5s");
        EXPECT_EQ(Cards(), cards + 4);

        const size_t before = managers();
        buy("epicSuperManager", true);
        EXPECT_EQ(managers(), before + 1);
        Play("restart\nwait 5s");
        EXPECT_EQ(managers(), before + 1);

        buy("epic_chest", true);
        // The paid chest must still be waiting after a restart. Once opened, it must not come
        // back, even though its contents were never collected by hand.
        Play("expect OpenBtn\nrestart\nuntil OpenBtn\ntap OpenBtn\nuntil CollectBtn\n"
             "restart\nwait 20s\nabsent OpenBtn\nrestart");
        EXPECT_EQ(Owned("epic_chest"), 0);
    }
}

TEST_F(Shop, AWatchedOrFailedVideoBoostsProductionAndASkippedOneDoesNot) {
    Enter(5, 1);
    // The video is closed at once, which counts as skipped.
    Play("escape\ntap bottomProductionBoostButton\ntap BoostWindow/watchButton\n"
         "tap HouseAd/closeButton\nwait 1s");
    EXPECT_FALSE(Save().ProductionBoost);
    Play("tap BoostWindow/watchButton\nwait 10s");
    // After ten seconds the video may or may not still show its close button, so the tap is made
    // only if it is there.
    Play(IsShown("HouseAd/closeButton") ? "tap HouseAd/closeButton\nwait 2s" : "");
    EXPECT_TRUE(Save().ProductionBoost);
    // Four hours, with a margin of 15 seconds for the time that has run since.
    EXPECT_NEAR(Save().ProductionBoostTimeLeft, 4 * 3600, 15);
    engine::Shared<platform::AdNetwork>().showFailures = 1;
    Play("tap BoostWindow/watchButton\nwait 1s");
    // A video that fails to show still adds its four hours to the running boost, making eight. It
    // is not counted in VideosWatched, which stays at 1.
    EXPECT_NEAR(Save().ProductionBoostTimeLeft, 8 * 3600, 15);
    EXPECT_EQ(Save().VideosWatched, 1);
}

TEST_F(Shop, AStoreThatStartsLateStillPricesTheOffers) {
    Play("include parts/level-5.txt");
    rig.Launch();
    // Set after the launch but before the game is playing, so the shop opens while the store is
    // still not ready.
    engine::Shared<platform::Store>().initializeFailures = 3;
    rig.WaitUntil([this] { return rig.IsPlaying(); });
    Open();
    // Until the store answers, the offer shows Loading in place of a price. The 15 seconds leave
    // room for the three failures and a success.
    Play("expect starter_pack/buyButton Loading\nescape\nwait 15s");
    Open();
    Play("expect starter_pack/buyButton $1.99");
}

TEST_F(Shop, PricesInThePlayersCurrencyStandOnceTheStoreIsReady) {
    // They are written from the shop's first opening on; a store that becomes ready only later,
    // while the shop stands open or after it was closed again, still prices the packs and the pass.
    for (const bool staysOpen : {true, false}) {
        SCOPED_TRACE(staysOpen ? "the shop stays open" : "the shop is closed meanwhile");
        Play("include parts/level-5.txt");
        rig.Launch();
        engine::Shared<platform::Store>().initializeFailures = 3;
        rig.WaitUntil([this] { return rig.IsPlaying(); });
        Open();
        // Makes sure that the store really is late; with the price already there, the rest would
        // prove nothing.
        EXPECT_NE(TextOf("diamonds_499/buyButton"), "$4.99");
        Play(staysOpen ? "wait 15s" : "escape\nwait 15s");
        // Only the closed shop is opened again. In the other round the prices must change on tiles
        // that are already on screen.
        if (!staysOpen) {
            Open();
        }
        Play("expect diamonds_499/buyButton $4.99\nexpect diamonds_6499/buyButton $64.99\n"
             "expect Pass/buyButton $9.99");
        Play("close 1s");
    }
}

TEST_F(Shop, TheMinesPriceInThePlayersCurrencyStandsOnceTheStoreIsReady) {
    // It is written when the mine's offer shows, once the store is ready: whether that was before
    // the investments were first opened, or while they stood open, or after they were closed.
    const auto openInvestments = [this] {
        engine::Find<InvestmentsHandler>()->OpenInvestments();
        rig.Wait(1.5);
    };
    // The empty string is the round in which the store is ready in time; the other two begin with
    // three failures.
    for (const char* meanwhile : {"", "wait 15s", "escape\nwait 15s"}) {
        SCOPED_TRACE(meanwhile);
        Play("include parts/level-5.txt");
        rig.Launch();
        const bool late = *meanwhile != 0;
        engine::Shared<platform::Store>().initializeFailures = late ? 3 : 0;
        rig.WaitUntil([this] { return rig.IsPlaying(); });
        if (!late) {
            // Gives the store time to become ready before the investments are opened for the first
            // time.
            rig.Wait(2);
        }
        openInvestments();
        // One check for both cases: the price stands at the first opening exactly when the store
        // was not late.
        EXPECT_EQ(TextOf("Diamond Mine/purchaseButton") == "$4.99", !late);
        Play(meanwhile);
        // After the round with escape the window is closed and has to be opened again; in the
        // others the price must be right without that.
        if (!IsShown("Diamond Mine/purchaseButton")) {
            openInvestments();
        }
        Play("expect \"Diamond Mine/purchaseButton\" $4.99\nclose 1s");
    }
}

TEST_F(Shop, ThePassTakesEffectAndExpires) {
    Enter(5, 1);
    Play("tap Pass/buyButton\ntap payButton\nuntil PassComplete\nescape\nwait 1s");
    Open();
    // The pass runs for 30 days, which is 720 hours, so 29 full days are left right after buying.
    // Closing for 719 hours stops just short of the end.
    Play("expect Pass/expiryText 29\nabsent Pass/buyButton\nclose 719h");
    Start();
    EXPECT_TRUE(PlayFabController::PFC->divozodIdorIsActive);
    // The missing hour passes while the game is running, so the pass has to end during play and
    // not only at a start. The 40 seconds let the game notice.
    rig.PassTime(3600);
    rig.Wait(40);
    EXPECT_FALSE(PlayFabController::PFC->divozodIdorIsActive);
}

TEST_F(Shop, OtherWindowsSellThroughTheStore) {
    Enter(5, 1);
    // Bought from the investments window, the mine is owned straight away and brings up no list of
    // rewards.
    Play("escape\ntap bottomInvestmentsButton\ntap \"Diamond Mine/purchaseButton\"\n"
         "tap payButton\nwait 2s\nabsent Purchases\nescape");
    EXPECT_EQ(Owned("diamondmine"), 1);
    Play("tap bottomInvestmentsButton\ntap passButton\nexpect PassInfo/infoBuyButton\nescape");
    // The info window is opened directly, as the video offer below is, without first reaching the
    // place in the game that leads to it.
    engine::Find<PawnShop>()->OpenBlueprintsChestInfo();
    Play("expect BlueprintsChestInfo Blueprints Chest\nescape\nabsent BlueprintsChestInfo\nescape");

    engine::Find<PuffVideoOffer>()->PresentVideoAd("cash", 100);
    Play("expect passPromotion $4.99\ntap passPromotion\ntap payButton\nuntil passClaimButton");
}

TEST_F(Shop, CarouselGoodsAndChestsArriveOnceAndOnlyWhenPaidFor) {
    Play("include parts/past-the-tutorial.txt\nstore PlayerSave/ResourceDUnlocked true");
    // The strip is written on the service before the game starts, so that loading finds these
    // goods. It carries the service's current time as its date.
    rig.WithPlayer([this](server::Player& player) {
        CarouselKeyModel strip{rig.serverClock.UtcNow(), {}};
        for (int number = 1; number <= 8; ++number) {
            // Each lot costs 5 diamonds and holds 3 fibres; the checks below rest on these two
            // numbers.
            strip.Contents.push_back({number, "HempFiber", "regular", "common", 5, 3});
        }
        // Index 2 is the item numbered 3, since numbers start at 1.
        strip.Contents[2] = {3, "epic_chest", "regular", "epic", 5, 1};
        player.Write(server::Scope::ReadOnly, "Carousel", engine::ToJson(strip));
    });
    Enter(7, 1);
    const std::string buy = "tap \"CarouselItem#1 HempFiber/buyButton\"\ntap confirmButton\n";
    // The first call fails and the second succeeds, so one lot of 3 arrives for one price: 25 + 1
    // - 5 = 21 diamonds. "Invetory" below is the key as it is stored and must be spelled that way.
    Play("fail PurchaseCarouselItem 1\n" + buy + buy + "wait 6s");
    EXPECT_EQ(rig.Stored("FactorySaveData")["StorageData"][0]["Invetory"], 3);
    EXPECT_EQ(Balance("DM"), 21);

    // Two answers are lost, one for the fibre and one for the chest. Both were paid for, so both
    // must arrive without a second purchase.
    rig.Line().DropAnswer("PurchaseCarouselItem", 2);
    Play("tap \"CarouselItem#2 HempFiber/buyButton\"\ntap confirmButton\nwait 2s\n"
         "tap \"CarouselItem#3 epic_chest/buyButton\"\ntap confirmButton\nuntil OpenBtn");
    rig.Kill();
    Play("until OpenBtn\ntap OpenBtn\nuntil CollectBtn\nrestart\nwait 20s\nabsent OpenBtn\nclose");
    // 3 from the first lot and 3 from the second; 9 would mean that the lost answer led to a
    // second delivery.
    EXPECT_EQ(rig.Stored("FactorySaveData")["StorageData"][0]["Invetory"], 6);
    EXPECT_EQ(Owned("epic_chest"), 0);
}

TEST_F(Shop, ThreeExpiredOffersGetOneLastChance) {
    Enter(10, 1);
    // 49 hours are enough for the offers to run out, as the empty Offers shelf shows.
    Play("close 49h");
    Start();
    Open();
    EXPECT_FALSE(IsShown("Offers/buyButton"));
    // The window comes some time after the start, so it must not be there yet after five seconds.
    Play("restart\nwait 5s\nabsent LastChance/buyButton");
    Play("until LastChance/closeButton");
    EXPECT_EQ(drive::FindShown("LastChance/buyButton").size(), 3u);
    // The last chance is given once: after the next restart, 20 seconds pass without it.
    Play("until level_10_pack_2/timeLeftText LAST CHANCE!\nabsent starter_pack\n"
         "restart\nwait 20s\nabsent LastChance/buyButton");
}

TEST_F(Shop, TheCarouselSellsOutRefreshesAndTurnsOver) {
    Enter(5, 5000);
    EXPECT_TRUE(engine::Find<PawnShop>()->carouselFreeAvailable);
    // A copy, compared at the end: the carousel's free item and its chests must not touch the
    // times of the regular free chests.
    const auto freeChestTimes = Save().FreeChestTimes;
    for (size_t slot = 0; slot < shop::carouselSize; ++slot) {
        // The model is copied before the click, because price and id are still needed after the
        // purchase has changed the item.
        const CarouselItemModel item = Strip().at(slot)->Model();
        const int expected = Balance("DM") - item.price;
        Strip()[slot]->buyButton.Click();
        // A free item is taken at the first tap; only a priced one asks for confirmation.
        Play(item.price > 0 ? "tap PurchaseConfirm/confirmButton\nwait 1s" : "wait 1s");
        EXPECT_EQ(Balance("DM"), expected);
        if (item.itemId.ends_with("_chest")) {
            // Opening a chest leaves the shop, so the game is restarted and the shop opened again
            // before the next slot.
            Play("until OpenBtn\ntap OpenBtn\nuntil CollectBtn\nrestart");
            Start();
            Open();
        }
    }
    EXPECT_EQ(Save().FreeChestTimes, freeChestTimes);
    EXPECT_FALSE(IsShown("Carousel/buyButton"));
    EXPECT_FALSE(engine::Find<PawnShop>()->carouselFreeAvailable);

    Play("tap refreshButton\nwait 1s");
    EXPECT_EQ(drive::FindShown("Carousel/buyButton").size(), 8u);
    const std::string generated = PlayFabController::PFC->_PlayerData.at("Carousel");
    // Twelve hours pass while the game runs, and 35 seconds are left for it to fetch a new strip.
    // Comparing the raw text is enough to show that the contents were made anew.
    rig.PassTime(12 * 3600);
    rig.Wait(35);
    EXPECT_NE(PlayFabController::PFC->_PlayerData.at("Carousel"), generated);

    Play("title CarouselSettings {\"isEnabled\": false}\nclose 12h");
    Start();
    Open();
    EXPECT_FALSE(IsShown("Carousel/refreshButton"));
}

TEST_F(Shop, ATaggedOfferRunsOutIntoTheOlderLastChance) {
    Enter(5, 1);
    platform::CatalogItem item = *PlayFabController::PFC->FindCatalogItem("level_5_pack_1");
    // The first two tags together name the offer's widget, 5other1, and the fourth becomes "300
    // Value". The item is a copy of a level pack with only tags and custom data changed.
    item.tags = {"5", "other1", "special", "300"};
    item.customData = R"({"Expires": "5"})";
    PlayFabController::PFC->AddCatalogItem(item);
    engine::Find<TaggedOffers>()->LoadSpecials();
    // Loading the specials again must do no harm to the offer that is already there.
    engine::Find<TaggedOffers>()->LoadSpecials();
    // The offer expires after 5 seconds, and 1 + 5 have passed when it is looked for again. The
    // last chance is then recorded under the offer's name, as checked below.
    Play("wait 1s\nexpect 5other1/valueText 300 Value\nwait 5s\nabsent 5other1\n"
         "until OlderLastChance/timeLeftText Last Chance!");
    EXPECT_EQ(GlobalVariables::globalVariables()["5other1LastChance"], "true");
}

TEST_F(Shop, AnOfferChangedInTheCatalogIsMadeAnewAtTheNextLoad) {
    Enter(5, 1);
    const auto text = [](std::string_view part) {
        return TextOf("level_5_pack_1/" + std::string(part));
    };
    const std::string title = text("titleText");
    const std::string otherValue = TextOf("starter_pack/valueText");
    EXPECT_THAT(text("valueText"), testing::HasSubstr("150%"));
    EXPECT_FALSE(IsShown("level_5_pack_1/chestButton"));
    // The current item is read from the service's content each time, so changes add up: the 200%
    // set first is still there when the chest is added. The item must exist in the catalog, as the
    // result of find is dereferenced unchecked.
    const auto edit = [&](const std::function<void(platform::CatalogItem&)>& change) {
        rig.service->EditContent([&](server::Content& content) {
            platform::CatalogItem item = *std::ranges::find(content.Catalog(), "level_5_pack_1",
                                                            &platform::CatalogItem::itemId);
            change(item);
            content.SetItem(item);
        });
        // Away long enough that the game reloads, as it does after half an hour.
        Play("away 2h\nwait 20s");
        Open();
    };
    // Only the custom data changes here, so the value must follow while the chest stays absent.
    edit([](platform::CatalogItem& item) {
        item.customData = R"({"Level": 5, "MaxPurchases": 2, "ValueTag": "200%", "Type": "Low",)"
                          R"( "Category": "Level", "TimeLimit": 86400})";
    });
    EXPECT_THAT(text("valueText"), testing::HasSubstr("200%"));
    EXPECT_FALSE(IsShown("level_5_pack_1/chestButton"));
    edit([](platform::CatalogItem& item) { item.bundle->items.push_back("epic_chest"); });
    EXPECT_TRUE(IsShown("level_5_pack_1/chestButton"));
    EXPECT_THAT(text("valueText"), testing::HasSubstr("200%"));
    EXPECT_EQ(text("titleText"), title);
    edit([](platform::CatalogItem& item) { item.displayName = "Tycoon Pack"; });
    EXPECT_NE(text("titleText"), title);
    // Another pack keeps its value throughout, so the changes stayed with the edited offer.
    EXPECT_EQ(TextOf("starter_pack/valueText"), otherValue);
}

TEST(OfferContents, BundlesBecomeLines) {
    using Lines = std::vector<DisplayRewardModel>;
    platform::CatalogItem item;
    // Repeated boosts are merged into one line with the count 2, but each chest keeps a line of
    // its own because chests are opened singly. A currency with amount 0 gives no line.
    item.bundle = {{"B1Speed", "epic_chest", "GCash", "B1Speed", "diamond_chest", "diamond_chest"},
                   {}};
    item.bundle->currencies["CS"] = 0;
    item.bundle->currencies["DM"] = 500;
    // Without custom data there is no offer at all, whatever the bundle holds.
    EXPECT_FALSE(BuildOffer(item));
    item.customData = R"({"Level": 3})";
    EXPECT_EQ(PresentationOf(BuildOffer(item).value()),
              (Lines{{"B1Speed", "epic", "2"},
                     {"GCash", "legendary", "1"},
                     {"diamonds", "legendary", "500"},
                     {"diamond_chest", "legendary", "1"},
                     {"diamond_chest", "legendary", "1"}}));

    item.bundle->items = {"timeTravel4h", "cardBakerySpeed", "legendary_chest"};
    // The lines follow a fixed order, diamonds, cards, time travels, chests, and not the order in
    // the bundle. With "low" the same 500 diamonds are shown as epic and not as legendary.
    EXPECT_EQ(BuildRewardsList(item, "low"), (Lines{{"diamonds", "epic", "500"},
                                                    {"cardBakerySpeed", "legendary", "1"},
                                                    {"timeTravel4h", "legendary", "1"},
                                                    {"legendary_chest", "legendary", "1"}}));
}

} // namespace
} // namespace game
