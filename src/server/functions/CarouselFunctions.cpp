/*
 * Offers each player a carousel of items drawn by weight, and sells them for diamonds. `Generate`
 * builds it from the stock and stores it whole under one key; a purchase marks its slot there as
 * sold. A check replaces a carousel from an earlier half day, and a paid refresh replaces it at
 * once. The full check also leaves the time of generation where the quick check can find it.
 */
#include "server/Currency.h"
#include "server/Registry.h"
#include "server/rewards/CardDraw.h"

#include <algorithm>

namespace server {
namespace {

using engine::Json;

/// A row of the table "CarouselStock".
struct Stock {
    /// A catalog item or a currency. With `Kind`, a `CardKind`, it is empty, and a card of that
    /// kind is drawn.
    std::string ItemId;
    int Kind = -1;
    std::string Rarity;
    int Weight = 0;
    /// Diamonds for one lot, and how many units are in a lot.
    int Price = 0;
    // The price is for a lot, not a unit: at 10 diamonds for a lot of 5, three lots are 15 units
    // for 30 diamonds.
    int LotSize = 1;
    int MinLots = 1;
    int MaxLots = 1;
    bool MayBeFree = false;

    ENGINE_RECORD(Stock, ItemId, Kind, Rarity, Weight, Price, LotSize, MinLots, MaxLots, MayBeFree);
};

struct Slot {
    int itemNumber = 0;
    std::string itemId;
    std::string carouselType;
    std::string rarity;
    // For the whole quantity, with any discount already taken off.
    int price = 0;
    int quantity = 0;
    int discountPercent = 0;
    bool purchased = false;

    ENGINE_RECORD(Slot, itemNumber, itemId, carouselType, rarity, price, quantity, discountPercent,
                  purchased);
};

struct Carousel {
    engine::DateTime Generated;
    std::vector<Slot> Contents;

    ENGINE_RECORD(Carousel, Generated, Contents);
};

constexpr const char* carouselKey = "Carousel";
// The weight of each factory good, on the same scale as the `Weight` of the table's rows.
constexpr int goodsWeight = 4;

const Json& Settings(const Call& call) {
    return call.content.TitleData("CarouselSettings");
}

int Setting(const Call& call, const std::string& key) {
    return Settings(call).at(key).get<int>();
}

// A carousel that cannot be read counts as an empty one, in which a purchase finds no slot and is
// refused.
Carousel Stored(const Call& call) {
    return engine::TryFromJson<Carousel>(*call.player.ReadShared(Scope::ReadOnly, carouselKey))
        .value_or(Carousel{});
}

/// The factory's goods that the player's level has opened, once there is a factory to store them.
void AddGoods(const Call& call, int level, std::vector<Stock>& stock) {
    const Json& save = *ReadSaveProgress(call.player);
    // Without the key the value is null, which is not `true`, so the goods stay out.
    if (!save.is_object() || save.value("ResourceDUnlocked", Json()) != true) {
        return;
    }
    for (const Json& good : call.content.TitleData("FactoryGoods").at("GoodsInfos")) {
        const auto* item = call.content.FindItem(good.at("CatalogID").get<std::string>());
        if (item && item->Price(currency::diamonds) && good.at("UnlockLevel") <= level) {
            const bool raw = good.at("Type") == 0;
            const std::string kind = raw ? "rawGoods" : "finishedGoods";
            // A lot is one unit here, so the two settings bound the quantity itself. Only raw
            // goods may be free.
            stock.push_back({item->itemId, -1, raw ? "common" : "uncommon", goodsWeight,
                             *item->Price(currency::diamonds), 1, Setting(call, kind + "MinQuant"),
                             Setting(call, kind + "MaxQuant"), raw});
        }
    }
}

std::vector<Stock> StockFor(Call& call) {
    const PlayerProgress progress = PlayerProgress::Of(call.player);
    const CardDraw cards(call, progress);
    std::vector<Stock> stock;
    for (Stock row : engine::FromJson<std::vector<Stock>>(call.content.Table("CarouselStock"))) {
        if (row.Kind >= 0) {
            row.ItemId = cards.One(static_cast<CardKind>(row.Kind));
        }
        // The first row of an item stands. Two rows of one card kind may draw the same card, which
        // would otherwise be offered twice.
        if (std::ranges::count(stock, row.ItemId, &Stock::ItemId) == 0) {
            stock.push_back(row);
        }
    }
    AddGoods(call, progress.level, stock);
    return stock;
}

/// Takes a row out of the stock, by weight.
Stock Take(std::vector<Stock>& stock, bool free, engine::Random& random) {
    const auto weightOf = [free](const Stock& row) {
        // For a free slot the other rows weigh nothing: they cannot be drawn but stay in the stock
        // for later slots.
        return free && !row.MayBeFree ? 0 : row.Weight;
    };
    int total = 0;
    for (const Stock& row : stock) {
        total += weightOf(row);
    }
    int ticket = random.Range(0, total);
    for (auto row = stock.begin(); row != stock.end(); ++row) {
        // With weights 4, 0 and 6, ticket 5 goes to 1, stays at 1, then falls to -5 and takes the
        // third row.
        if ((ticket -= weightOf(*row)) < 0) {
            // Copied first, because erasing the row ends the iterator's use.
            const Stock taken = *row;
            stock.erase(row);
            return taken;
        }
    }
    throw std::logic_error("The carousel's stock has run out");
}

/// How many of the kind's chances come true.
int Roll(Call& call, const std::string& kind) {
    int hits = 0;
    for (int left = Setting(call, kind + "Chances"); left > 0; --left) {
        // Odds of 30 are met by the draws 0 to 29, which is 30 in 100. Each chance is rolled on
        // its own, so the result lies between 0 and the number of chances.
        hits += call.random.Range(0, 100) < Setting(call, kind + "Odds");
    }
    return hits;
}

/// The free items come first, then the discounted ones.
void Generate(Call& call) {
    std::vector<Stock> stock = StockFor(call);
    const int lastFree = Roll(call, "free");
    // With 2 free hits and 3 discount hits, slots 1 and 2 are free, 3 to 5 are discounted and the
    // rest are regular. Hits past "maxItems" are lost.
    const int lastDiscount = lastFree + Roll(call, "discount");
    Carousel carousel{call.now, {}};
    for (int number = 1; number <= Setting(call, "maxItems"); ++number) {
        const bool free = number <= lastFree;
        // The row leaves the stock, so it cannot fill a second slot of this carousel.
        const Stock row = Take(stock, free, call.random);
        // A free slot gives the fewest lots; the others roll, with the largest number included.
        const int lots = free ? row.MinLots : call.random.Range(row.MinLots, row.MaxLots + 1);
        Slot slot{number, row.ItemId, "regular", row.Rarity, row.Price * lots, row.LotSize * lots};
        if (free) {
            slot.carouselType = "free";
            slot.price = 0;
        } else if (number <= lastDiscount) {
            slot.carouselType = "discount";
            // Discounts come in steps of 5: bounds of 10 and 30 roll 2 to 6, for 10 to 30 percent.
            slot.discountPercent = 5 * call.random.Range(Setting(call, "minDiscount") / 5,
                                                         Setting(call, "maxDiscount") / 5 + 1);
            // Rounds down, so 15 diamonds less 25 percent cost 11. The floor of 1 keeps a cheap
            // discounted item from becoming free.
            slot.price = std::max(1, slot.price * (100 - slot.discountPercent) / 100);
        }
        carousel.Contents.push_back(slot);
    }
    // Replaces the whole document, so unsold slots and the marks of sold ones go with the old
    // carousel.
    call.player.Write(Scope::ReadOnly, carouselKey, engine::ToJson(carousel));
}

/// Called often, so it reads only the time of the stored carousel, and keeps it for the quick form.
engine::DateTime GeneratedAt(const Call& call) {
    const auto stored = call.player.ReadShared(Scope::ReadOnly, carouselKey);
    const auto generated = stored->find("Generated");
    const engine::DateTime at =
        generated == stored->end()
            ? engine::DateTime{}
            : engine::TryFromJson<engine::DateTime>(*generated).value_or(engine::DateTime{});
    // Kept as a plain whole number of ticks, the form that `QuickCheckCarousel` tests for and
    // turns back into a time.
    call.player.Derive(Scope::ReadOnly, carouselKey, at.ticks);
    return at;
}

/// The carousel is made anew twice a day, at midnight and noon.
engine::DateTime PeriodStart(engine::DateTime now) {
    // At 11:59 this is midnight of the same day, and at 15:40 it is noon.
    return now.Date().AddHours(now.Hour() < 12 ? 0 : 12);
}

Json CheckAnswer(bool refreshed) {
    Json result = NumberSuccess();
    result["Refreshed"] = refreshed;
    return result;
}

Json CheckCarousel(Call& call) {
    call.args.Flag("wasPurchased");
    // A carousel made exactly at the start of the period still counts as current.
    const bool isOver = GeneratedAt(call) < PeriodStart(call.now);
    if (isOver) {
        Generate(call);
    }
    return CheckAnswer(isOver);
}

/// Most checks find the carousel of this half day: they need neither the database nor the queue.
std::optional<Json> QuickCheckCarousel(QuickCall& call) {
    call.args.Flag("wasPurchased");
    const std::optional<Json> generated =
        call.documents.Derived(call.player, Scope::ReadOnly, carouselKey);
    // With no usable time, or one from an earlier period, the quick form gives no answer of its
    // own. It never generates, so the answer below can only be "not refreshed".
    if (!generated || !generated->is_number_integer() ||
        engine::DateTime{generated->get<std::int64_t>()} < PeriodStart(call.now)) {
        return std::nullopt;
    }
    return CheckAnswer(false);
}

Json PurchaseCarouselItem(Call& call) {
    const std::string& itemId = call.args.Name("itemId");
    Carousel carousel = Stored(call);
    const auto slot =
        std::ranges::find(carousel.Contents, call.args.Int("itemNumber"), &Slot::itemNumber);
    // The number and the item must both match, so a request made from a replaced carousel does not
    // buy whatever now fills that slot.
    if (slot == carousel.Contents.end() || slot->itemId != itemId) {
        throw Refusal("The carousel has no such item");
    }
    // Marks the slot and tells whether it was marked before. This changes only the copy in memory
    // until the write below.
    if (std::exchange(slot->purchased, true)) {
        throw Refusal("The item has been bought already");
    }
    // The price comes from the stored slot, and is 0 for a free one.
    call.player.SpendCurrency(currency::diamonds, slot->price);
    // Chests and goods wait in the inventory for the client, which may never get this answer.
    platform::PurchaseResult granted;
    // A currency is granted as a reward and leaves "Items" empty in the answer; only catalog items
    // are listed there.
    if (currency::CodeOf(itemId)) {
        call.player.GrantReward(itemId, slot->quantity);
    } else {
        granted.items = call.player.GrantItem(itemId, slot->quantity);
    }
    call.player.Write(Scope::ReadOnly, carouselKey, engine::ToJson(carousel));
    Json result = NumberSuccess();
    result["DiamondsSpent"] = slot->price;
    result["Items"] = engine::ToJson(granted.items);
    return result;
}

Json PurchaseCarouselRefresh(Call& call) {
    call.args.Number("price");
    if (Settings(call).at("canRefresh") != true) {
        throw Refusal("The carousel cannot be refreshed");
    }
    // The cost is taken from the settings, not from the call's "price". The new carousel carries
    // the present time, so one bought at 9:00 lasts until the first check from noon on.
    call.player.SpendCurrency(currency::diamonds, Setting(call, "refreshCost"));
    Generate(call);
    return NumberSuccess();
}

const Function functions[] = {
    {"CheckCarousel", StatusStyle::Number, CheckCarousel, QuickCheckCarousel},
    {"PurchaseCarouselItem", StatusStyle::Number, PurchaseCarouselItem},
    {"PurchaseCarouselRefresh", StatusStyle::Number, PurchaseCarouselRefresh},
};

} // namespace
} // namespace server
