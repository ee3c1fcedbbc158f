/*
 * Drives the shop's server functions through the service fixture: receipts turned into goods,
 * random card draws, and the carousel of items sold for diamonds. The tests send requests, then
 * read holdings or stored data back to see that answer and state agree. Receipt builds signed
 * purchases, while Check, Strip and Naming cover the carousel's round of refreshing it, reading
 * its slots and naming one to buy. Content and clock are changed within a test where the result
 * depends on them.
 */
#include "platform/TestReceipt.h"
#include "server/ServiceFixture.h"
#include "server/rewards/CardDraw.h"

#include <set>

namespace server {
namespace {

using engine::Json;

// The signature is made over the exact JSON text sent, so changing either one alone breaks the
// pair. Order id and price are the same for every product; only `productId` and `token` tell two
// receipts apart.
Json Receipt(const std::string& productId, const std::string& token) {
    const std::string json = engine::ToJsonText(
        platform::PurchaseData{"order", platform::storePackageName, productId, 0, 0, token});
    return {{"CatalogVersion", "Main"},
            {"CurrencyCode", "USD"},
            {"PurchasePrice", 499},
            {"ReceiptJson", json},
            {"Signature", platform::TestSignature(json)}};
}

class ShopFunctions : public ServiceFixture {
protected:
    bool Check() { return ResultOf("CheckCarousel", {{"wasPurchased", false}})["Refreshed"]; }
    Json Strip() { return Stored(Scope::ReadOnly, "Carousel")["Contents"]; }
    static Json Naming(const Json& slot) {
        return {{"itemId", slot["itemId"]}, {"itemNumber", slot["itemNumber"]}};
    }
};

TEST_F(ShopFunctions, AReceiptIsGrantedOnceToOnePlayer) {
    const Json receipt = Receipt("diamonds_499", "one");
    EXPECT_EQ(Ask("ValidateReceipt", receipt)["items"].size(), 1u);
    EXPECT_EQ(Ask("ValidateReceipt", receipt)["items"], Json::array());
    EXPECT_EQ(Held("diamonds"), 300);
    // A token is spent whatever product it comes with. Repeating the same receipt gives an empty
    // list, but the same token on another product is an error.
    EXPECT_EQ(Ask("ValidateReceipt", Receipt("diamonds_999", "one"))["code"], "ReceiptAlreadyUsed");

    // Ask speaks for the player in `session`, so from here on the requests come from a second
    // account.
    session = Ask("LoginWithDevice", {{"deviceId", std::string(64, 'b')}, {"createAccount", true}})
                  .at("session");
    EXPECT_EQ(Ask("ValidateReceipt", receipt)["code"], "ReceiptAlreadyUsed");
    EXPECT_EQ(Ask("GetInventory")["currencies"]["DM"], 25);
}

TEST_F(ShopFunctions, AnEventOfferGrantsItsGoodsButLeavesItsEventCashToTheClient) {
    const Json receipt = Receipt("event_offer_sweet_tooth", "offer");
    EXPECT_FALSE(Ask("ValidateReceipt", receipt)["items"].empty());
    EXPECT_EQ(Held("diamonds"), 100);
    EXPECT_EQ(Held("uncommon_chest"), 1);
    EXPECT_EQ(Held("timeTravel1h"), 2);
    EXPECT_EQ(Held("cash"), 0);
}

TEST_F(ShopFunctions, BadReceiptsChangeNothing) {
    Json altered = Receipt("diamonds_499", "one");
    // `altered` keeps the signature of the cheaper purchase beside the JSON of another.
    // `malformed` is the reverse case: its signature matches, so only the broken JSON can get it
    // refused.
    altered["ReceiptJson"] = Receipt("diamonds_6499", "one")["ReceiptJson"];
    Json malformed = altered;
    malformed["ReceiptJson"] = "{";
    malformed["Signature"] = platform::TestSignature("{");

    const Json before = Snapshot();
    for (const Json& receipt :
         {altered, malformed, Receipt("diamond_chest", "two"), Receipt("diamonds_499", "")}) {
        EXPECT_EQ(Ask("ValidateReceipt", receipt)["code"], "InvalidReceipt") << receipt;
    }
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ShopFunctions, RandomCardsAreDrawnOnlyForPlaceholders) {
    Json draw;
    for (const std::string rarity : {"Common", "Uncommon", "Epic", "Legendary"}) {
        draw[rarity] = true;
        draw[rarity + "Quantity"] = 4;
        Give("card" + rarity, 4);
    }
    int cards = 0;
    const Json result = ResultOf("GetRandomCardsAndProcess", draw);
    for (const Json& line : result["processed"]) {
        // Adds the whole holding for each line, so the sum of 16 (4 rarities of 4 cards) relies on
        // one line per kind of card and on none being held beforehand.
        cards += Held(line["rewardType"]);
    }
    EXPECT_EQ(cards, 16);
    // The first draw used up the four placeholders of each rarity, so the same request now has
    // nothing to exchange.
    ExpectRefused("GetRandomCardsAndProcess", draw);
}

TEST_F(ShopFunctions, DrawsReadTheSaveAsItStandsAfterEachWrite) {
    struct Case {
        std::string save;
        int level;
        int rank;
        bool laboratory;
    };
    // In order: a level nested in a list does not count; an unlock flag is found beside nested
    // data; the number 1 counts as true; the last of two equal keys wins, giving 14; text that is
    // not valid JSON falls back to level 1; and a good save after a broken one is read normally.
    // An absent rank reads as 0.
    const Case cases[] = {
        {R"({"PlayerLevel": 5, "NetworthLevel": 2, "Lines": [{"PlayerLevel": 40}]})", 5, 2, false},
        {R"({"PlayerLevel": 9, "ResourceBUnlocked": true, "Deep": {"a": [1, 2]}})", 9, 0, true},
        {R"({"PlayerLevel": 9, "ResourceBUnlocked": 1})", 9, 0, true},
        {R"({"PlayerLevel": 12, "PlayerLevel": 14})", 14, 0, false},
        {R"({"PlayerLevel": 12, "Lines": [1,]})", 1, 0, false},
        {R"({"PlayerLevel": 3})", 3, 0, false},
    };
    // Each save is read for its progress first alone, then once the whole of it has been read.
    for (const Case& expected : cases) {
        WithPlayer(
            [&](Player& player) { player.WriteText(Scope::Player, "PlayerSave", expected.save); });
        // The save is written once, outside this loop, so both ways of reading face the same text
        // and must agree.
        for (const bool wholeFirst : {false, true}) {
            const PlayerProgress progress = WithPlayer([&](Player& player) {
                if (wholeFirst) {
                    player.ReadShared(Scope::Player, "PlayerSave");
                }
                return PlayerProgress::Of(player);
            });
            EXPECT_EQ(progress.level, expected.level) << expected.save;
            EXPECT_EQ(progress.networthRank, expected.rank) << expected.save;
            EXPECT_EQ(progress.laboratoryUnlocked, expected.laboratory) << expected.save;
        }
    }
}

TEST_F(ShopFunctions, CardsOpenAsTheContentAndThePlayersBuildingsStandAtEachDraw) {
    // The title data arrives as JSON text inside JSON, hence the second parse. Keeping the whole
    // table lets `open` replace ItemAvailability and leave the other globals as they were.
    Json globals = Json::parse(Ask("GetTitleData", {{"keys", {"GlobalVariables"}}})
                                   .at("data")
                                   .at("GlobalVariables")
                                   .get<std::string>());
    // Draws four common cards and returns the kinds that came up; the set drops repeats. It brings
    // its own placeholders, so it can be called again and again.
    const auto drawn = [&] {
        Give("cardCommon", 4);
        std::set<std::string> cards;
        Json draw;
        for (const std::string rarity : {"Common", "Uncommon", "Epic", "Legendary"}) {
            draw[rarity] = rarity == "Common";
            draw[rarity + "Quantity"] = rarity == "Common" ? 4 : 0;
        }
        const Json result = ResultOf("GetRandomCardsAndProcess", draw);
        for (const Json& line : result["processed"]) {
            cards.insert(line["rewardType"].get<std::string>());
        }
        return cards;
    };
    const auto open = [&](const Json& levels) {
        globals["ItemAvailability"] = levels;
        service.OverrideTitleData("GlobalVariables", globals.dump());
    };
    // A laboratory's card waits for the laboratory, and a card for its level; the table read for
    // one player serves the next, and a changed table is read anew.
    open({{"R1P1Speed", 1}, {"R2P1Speed", 1}, {"R1P2Power", 50}, {"G1Cash", 1}});
    WithPlayer([](Player& player) {
        player.WriteText(Scope::Player, "PlayerSave", R"({"PlayerLevel": 3})");
    });
    // At level 3, R1P2Power (level 50) is still closed, and R2P1Speed has its level but lacks the
    // laboratory. G1Cash is listed at level 1, yet does not come up in a common draw.
    EXPECT_EQ(drawn(), std::set<std::string>{"R1P1Speed"});
    WithPlayer([](Player& player) {
        player.WriteText(Scope::Player, "PlayerSave",
                         R"({"PlayerLevel": 3, "ResourceBUnlocked": true})");
    });
    EXPECT_EQ(drawn(), (std::set<std::string>{"R1P1Speed", "R2P1Speed"}));
    // The player's save stays the same and only the table changes: R1P1Speed now needs level 9,
    // R1P2Power needs just 2, and R2P1Speed, no longer listed, is not drawn even with its
    // laboratory.
    open({{"R1P1Speed", 9}, {"R1P2Power", 2}});
    EXPECT_EQ(drawn(), std::set<std::string>{"R1P2Power"});
}

TEST_F(ShopFunctions, TheCarouselTurnsOverAtNoonAndMidnight) {
    const engine::DateTime now = clock.UtcNow();
    // 35 hours 59 minutes after today's midnight is 11:59 tomorrow, which lies ahead of `now` at
    // any time of day, so the clock does not run backwards.
    clock.Set(now.Date().AddHours(35).AddMinutes(59));
    LogInAgain();
    EXPECT_TRUE(Check());
    // From 11:59 the steps reach 11:59:30, 12:00, 23:59 and 00:00; only the two that land on a
    // boundary turn the carousel over.
    for (const auto& [minutes, turned] :
         {std::pair{0.5, false}, {0.5, true}, {719, false}, {1, true}}) {
        clock.Advance(minutes * 60);
        EXPECT_EQ(Check(), turned) << clock.UtcNow().ToIso();
    }
}

TEST_F(ShopFunctions, ACheckAnsweredFromWhatWasKeptAgreesWithTheStoredCarousel) {
    const Json check = {{"name", "CheckCarousel"}, {"argument", {{"wasPurchased", false}}}};
    EXPECT_TRUE(Check());
    // Compares whole answers rather than the Refreshed flag alone, so any field that differed
    // between the two checks would show.
    const Json read = Ask("ExecuteFunction", check);
    EXPECT_EQ(Ask("ExecuteFunction", check), read);
    EXPECT_FALSE(read["result"]["Refreshed"]);
    ExpectRefused("CheckCarousel", {{"wasPurchased", "no"}});

    // A carousel written by any call is the one the next check reads.
    Json stale = Stored(Scope::ReadOnly, "Carousel");
    stale["Generated"] = clock.UtcNow().AddDays(-1).ToUsText();
    Store(Scope::ReadOnly, "Carousel", stale);
    EXPECT_TRUE(Check());
    EXPECT_FALSE(Check());
    WithPlayer([](Player& player) { player.Erase(Scope::ReadOnly, "Carousel"); });
    EXPECT_TRUE(Check());
}

TEST_F(ShopFunctions, EachCarouselItemSellsOnceAtItsPrice) {
    Check();
    // Comes before any diamonds are given: neither this slot nor a refresh can be paid for yet.
    ExpectRefused("PurchaseCarouselItem", Naming(Strip()[7]));
    ExpectRefused("PurchaseCarouselRefresh", {{"price", 0}});
    Give("diamonds", 100'000);
    ExpectRefused("PurchaseCarouselItem", {{"itemId", "diamond_chest"}, {"itemNumber", 1}});

    for (int strip = 0; strip < 10; ++strip) {
        std::set<std::string> ids;
        // Strip returns a copy, so the loop keeps the slots as they were offered while each
        // purchase changes the stored carousel.
        for (const Json& slot : Strip()) {
            const std::string id = slot["itemId"];
            const int diamonds = Held("diamonds");
            const int held = Held(id);
            ids.insert(id);
            EXPECT_EQ(slot["price"] == 0, slot["carouselType"] == "free");
            EXPECT_EQ(ResultOf("PurchaseCarouselItem", Naming(slot))["DiamondsSpent"],
                      slot["price"]);
            // This holds only while no slot hands out diamonds itself, since those would offset
            // the price.
            EXPECT_EQ(diamonds - Held("diamonds"), slot["price"]);
            EXPECT_EQ(Held(id) - held, slot["quantity"].get<int>());
            ExpectRefused("PurchaseCarouselItem", Naming(slot));
        }
        EXPECT_EQ(ids.size(), 8u);
        const int diamonds = Held("diamonds");
        // The request names a price of 0, but 25 diamonds are taken: the caller's figure does not
        // set the charge.
        ResultOf("PurchaseCarouselRefresh", {{"price", 0}});
        EXPECT_EQ(diamonds - Held("diamonds"), 25);
    }
}

} // namespace
} // namespace server
