/*
 * Maps a quest's type and target to the save counter that measures it, and to the one that starts
 * afresh with it. Both lookups search one constant table and differ only in how strictly they
 * compare the type. Each entry holds plain functions to read and zero its field, with the event to
 * listen to, so callers need not know which field is behind a quest.
 */
#include "game/progression/quests/QuestCounters.h"

namespace game {
namespace {

using Save = MagnorClasses::PlayerSave;

// The field is a template argument, so the lambdas capture nothing and convert to plain function
// pointers, which a constexpr table can hold.
template <auto field>
constexpr QuestCounter Counter(std::string_view type, std::string_view target,
                               engine::Event Save::*changed, bool restartsForAnyType = true) {
    return {type,
            target,
            restartsForAnyType,
            [](const Save& save) -> double { return (save.*field).Get(); },
            [](Save& save) { save.*field = 0; },
            changed};
}

// Several targets may name the same field: "ResourceA" and "Buds" both read ResourceACollected.
// "Cash" stands under two types with different fields, so its entries must match the type when
// restarting too; otherwise an "Invested" quest would find and zero CashCollected, which comes
// first.
constexpr QuestCounter counters[] = {
    Counter<&Save::CashCollected>("Collect", "Cash", &Save::CashCollectedChanged, false),
    Counter<&Save::CardsCollected>("Collect", "Cards", &Save::CardsCollectedChanged, false),
    Counter<&Save::InvestmentsCashCollected>("Collect", "Investments",
                                             &Save::InvestmentsCashCollectedChanged, false),
    Counter<&Save::InvestedCash>("Invested", "Cash", &Save::InvestedCashChanged, false),
    Counter<&Save::InvestedWorkers>("Invested", "Workers", &Save::InvestedWorkersChanged, false),
    Counter<&Save::ResourceACollected>("Collect", "ResourceA", &Save::ResourceACollectedChanged),
    Counter<&Save::ResourceACollected>("Collect", "Buds", &Save::ResourceACollectedChanged),
    Counter<&Save::ResourceBCollected>("Collect", "ResourceB", &Save::ResourceBCollectedChanged),
    Counter<&Save::ResourceBCollected>("Collect", "Extracts", &Save::ResourceBCollectedChanged),
    Counter<&Save::ResourceCCollected>("Collect", "ResourceC", &Save::ResourceCCollectedChanged),
    Counter<&Save::ResourceCCollected>("Collect", "Munchies", &Save::ResourceCCollectedChanged),
    Counter<&Save::BlueprintsCollected>("Collect", "Blueprints", &Save::BlueprintsCollectedChanged),
    Counter<&Save::UpgradesCollected>("Collect", "Upgrades", &Save::UpgradesCollectedChanged),
    Counter<&Save::ShipmentsCollected>("Collect", "Shipments", &Save::ShipmentsCollectedChanged),
    Counter<&Save::PuffsCollected>("Collect", "Puffs", &Save::PuffsCollectedChanged),
    Counter<&Save::FactoryGoodsCollected>("Collect", "FactoryGoods",
                                          &Save::FactoryGoodsCollectedChanged),
};

template <class Match> const QuestCounter* FindCounter(Match matches) {
    // Gives the first match, so the table's order decides if several entries fit. The pointer
    // leads into the static table and stays valid for the whole run.
    const auto found = std::ranges::find_if(counters, matches);
    return found == std::end(counters) ? nullptr : found;
}

} // namespace

// Type and target must both match: "Collect" with "Puffs" finds a counter, "Automate" with "Puffs"
// gives null.
const QuestCounter* CounterMeasuredBy(const MagnorClasses::QuestData& quest) {
    return FindCounter([&quest](const QuestCounter& counter) {
        return counter.target == quest.Target && counter.type == quest.Type;
    });
}

// Looser than the measuring lookup: an "Automate" quest for "Puffs" still restarts PuffsCollected,
// while an "Automate" quest for "Cash" restarts nothing.
const QuestCounter* CounterRestartedBy(const MagnorClasses::QuestData& quest) {
    return FindCounter([&quest](const QuestCounter& counter) {
        return counter.target == quest.Target &&
               (counter.restartsForAnyType || counter.type == quest.Type);
    });
}

} // namespace game
