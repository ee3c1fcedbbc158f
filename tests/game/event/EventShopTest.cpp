#include "engine/World.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/features/shop/EventOffer.h"
#include "game/event/features/shop/EventPawnShop.h"
#include "game/event/features/shop/EventShopRules.h"
#include "game/production/NotEnoughCashPopup.h"
#include "platform/backend/BackendRecords.h"
#include "support/GameTest.h"

namespace game {
namespace {

using EventShop::EventOfferData;
using Lines = std::vector<DisplayRewardModel>;

platform::CatalogItem Bundle(const std::string& id, int price, int cash) {
    platform::CatalogItem item;
    item.itemId = id;
    item.prices["DM"] = price;
    item.bundle = platform::Bundle{};
    item.bundle->currencies["CS"] = cash;
    return item;
}

// Every bundle of a tier is priced and filled from that tier's own item: a player who crosses
// level 10 in the scene pays the price of the bundle shown, not one of the old tier.
TEST(EventShopRules, TheCashBundlesOfALevelComeFromOneTier) {
    std::vector<platform::CatalogItem> catalog;
    for (const int tier : {5, 10, 15}) {
        for (const char* size : {"low", "mid", "high"}) {
            catalog.push_back(Bundle("cashbundle_lvl" + std::to_string(tier) + size, tier * 2,
                                     tier * 1000 + static_cast<int>(std::string(size).size())));
        }
    }
    const std::pair<int, int> levels[]{{1, 5}, {9, 5}, {10, 10}, {14, 10}, {15, 15}, {40, 15}};
    for (const auto& [level, tier] : levels) {
        const auto bundles = EventShop::CashBundlesFor(level, catalog);
        EXPECT_EQ(bundles[0].itemId, "cashbundle_lvl" + std::to_string(tier) + "low") << level;
        EXPECT_EQ(bundles[2].itemId, "cashbundle_lvl" + std::to_string(tier) + "high") << level;
        for (const EventShop::CashBundle& bundle : bundles) {
            EXPECT_EQ(bundle.cost, tier * 2) << bundle.itemId;
            EXPECT_EQ(bundle.cash / 1000, tier) << bundle.itemId;
        }
    }
    // An item that the catalog lacks is shown and sold at nothing, which the server refuses.
    EXPECT_EQ(EventShop::CashBundlesFor(10, {})[1].cost, 0);
}

TEST(EventShopRules, OffersAreTheMunchiesTaggedBundles) {
    platform::CatalogItem offer;
    offer.itemId = "event_offer";
    offer.displayName = "Candy Pack";
    offer.tags = {"Offer", "Munchies"};
    offer.customData = R"({"MinLevel": 4, "MaxLevel": 6, "ValueTag": "200"})";
    offer.bundle = platform::Bundle{{"timeTravel4h", "common_chest", "timeTravel4h", "epic_chest",
                                     "epic_chest", "GCash", "B2Speed"},
                                    {}};
    offer.bundle->currencies["EC"] = 500;
    offer.bundle->currencies["DM"] = 80;
    platform::CatalogItem onlyOffer = offer;
    onlyOffer.tags = {"Offer"};
    platform::CatalogItem munchiesFirst = offer;
    munchiesFirst.tags = {"Munchies", "Offer"};

    const auto offers = EventShop::BuildEventOffers({onlyOffer, offer, munchiesFirst});
    ASSERT_EQ(offers.size(), 1u);
    const EventOfferData& built = offers[0];
    EXPECT_EQ(built.Contents, (Lines{{"timeTravel4h", "legendary", "2"},
                                     {"GCash", "legendary", "1"},
                                     {"B2Speed", "epic", "1"},
                                     {"cash", "legendary", "500"},
                                     {"diamonds", "legendary", "80"}}));
    // The later chest kind wins; chests are no tiles.
    EXPECT_TRUE(built.ContainsChest);
    EXPECT_EQ(built.ChestType, "epic_chest");
    EXPECT_EQ(built.ChestQuantity, 2);
    EXPECT_EQ(built.Diamonds, 80);
    // The custom data's cash replaces the bundle's, also when it has none.
    EXPECT_EQ(built.Cash, 0);
    EXPECT_EQ(built.MinLevel, 4);
    EXPECT_EQ(built.MaxLevel, 6);
}

TEST(EventShopRules, AnOfferIsSpawnedInItsRangeOnceAndNeverAfterItsPurchase) {
    std::vector<EventOfferData> offers(3);
    offers[0] = {.ItemId = "early", .MinLevel = 1, .MaxLevel = 3};
    offers[1] = {.ItemId = "middle", .MinLevel = 4, .MaxLevel = 6};
    offers[2] = {.ItemId = "bought", .MinLevel = 1, .MaxLevel = 6};
    const auto ids = [&](int level, const std::vector<std::string>& loaded) {
        std::vector<std::string> due;
        for (const EventOfferData* offer :
             EventShop::OffersToSpawn(offers, level, loaded, {"bought"})) {
            due.push_back(offer->ItemId);
        }
        return due;
    };
    EXPECT_EQ(ids(1, {}), (std::vector<std::string>{"early"}));
    EXPECT_EQ(ids(4, {}), (std::vector<std::string>{"middle"}));
    EXPECT_EQ(ids(6, {}), (std::vector<std::string>{"middle"}));
    EXPECT_TRUE(ids(7, {}).empty());
    EXPECT_TRUE(ids(5, {"middle"}).empty());
}

/// In the event scene, with the calendar's run going on.
class EventShop : public GameTest {
protected:
    void Enter() {
        Play("title EventScheduler {\"Schedules\": [{\"EventID\": 1, \"DataName\": "
             "\"EventOneData\", \"EventInstanceID\": 7, \"StartTime\": \"1/1/2020 12:00:00 AM\", "
             "\"EndTime\": \"1/1/2100 12:00:00 AM\"}]}\n"
             "include parts/past-the-tutorial.txt\nstore PlayerSave/PlayerLevel 7\n"
             "until mainEventAccessButton\ntap mainEventAccessButton\n"
             "tap EventEntry/enterButton\nuntil \"Candy Kettles/tapButton\"\nwait 2s");
    }
    static EventPlayerSave& Save() { return *EventGameHandler::eGameHandler->eventPlayerSave; }
    static EventOffer* Card(const std::string& itemId) {
        return dynamic_cast<EventOffer*>(
            EventPawnShop::ePawnshop->FindChild("ePawnshopCanvas/shelves/Offers/Offer " + itemId));
    }
};

// The content's "Candy Rush Pack" is offered at event levels 3 to 8.
TEST_F(EventShop, AnOfferCardLeavesPastItsRangeAndComesNoMore) {
    Enter();
    ASSERT_EQ(Card("event_offer_candy_rush"), nullptr);
    Save().PlayerLevel = 3;
    rig.Wait(2);
    ASSERT_NE(Card("event_offer_candy_rush"), nullptr);
    ASSERT_NE(Card("event_offer_sweet_tooth"), nullptr);
    // A card made later stands above the ones before it.
    EXPECT_EQ(Card("event_offer_candy_rush")->SiblingIndex(), 0);

    Save().PlayerLevel = 8;
    rig.Wait(2);
    EXPECT_NE(Card("event_offer_candy_rush"), nullptr);
    EXPECT_EQ(Card("event_offer_sweet_tooth"), nullptr);
    EXPECT_NE(Card("event_offer_chocolatier"), nullptr);
    Save().PlayerLevel = 9;
    rig.Wait(2);
    EXPECT_EQ(Card("event_offer_candy_rush"), nullptr);
    Save().PlayerLevel = 8;
    rig.Wait(2);
    EXPECT_EQ(Card("event_offer_candy_rush"), nullptr);
}

// A tile of an offer that has not been bought shows its reward and grants nothing, however often
// it is tapped.
TEST_F(EventShop, TheTilesOfAnUnboughtOfferAreInert) {
    Enter();
    EventOffer* card = Card("event_offer_sweet_tooth");
    ASSERT_NE(card, nullptr);
    auto* tile = dynamic_cast<EventPurchaseReward*>(card->FindChild("items/Reward cash"));
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(tile->button.IsInteractable());
    const double cash = EventGameHandler::eGameHandler->eInventory->Cash();
    tile->onClick();
    tile->onClick();
    rig.Wait(1);
    EXPECT_EQ(EventGameHandler::eGameHandler->eInventory->Cash(), cash);
    EXPECT_NE(card->FindChild("items/Reward cash"), nullptr);
}

// From event level 3 on, a player short of the diamonds for the missing cash is taken to the
// shop's diamond packs.
TEST_F(EventShop, MissingDiamondsForMissingCashLeadToTheDiamondPacks) {
    Enter();
    Save().PlayerLevel = 3;
    engine::Find<NotEnoughCashPopup>()->OpenNotEnoughCash(1e9);
    EXPECT_TRUE(IsShown("eNotEnoughCash/notEnoughDiamondsText"));
    Play("tap eNotEnoughCash/purchaseButton");
    EXPECT_FALSE(IsShown("eNotEnoughCash/purchaseButton"));
    EXPECT_TRUE(EventPawnShop::ePawnshop->IsOpen());
    EXPECT_TRUE(IsShown("diamonds_499/buyButton"));
}

} // namespace
} // namespace game
