/*
 * Books a granted reward on the static counters that belong to its kind. The table pairs kinds
 * with counters, and cash goes to the cash display as well. A kind that is not listed changes
 * nothing.
 */
#include "game/rewards/tiles/GrantTable.h"

#include "game/shell/CashDisplay.h"
#include "game/shell/StaticCounters.h"

namespace game {
namespace {

// A kind may have several rows, and each of them receives the full quantity: 5 "GoldStars" add 5
// to both of its counters. Kinds are matched with their exact case.
constexpr std::pair<std::string_view, const char*> counters[]{
    {"Cash", "LifetimeRewardsCash"},
    {"GoldStars", "GoldStarsCollected"},
    {"GoldStars", "GoldStarUnits"},
    {"VerdonaCoins", "VerdonaCoinsCollected"},
    {"VerdonaCoins", "VerdonaCoinUnits"},
    {"BlueprintsWeed", "BlueprintsWeedCollected"},
    {"BlueprintsWeed", "BlueprintsWeedUnits"},
    {"BlueprintsExtracts", "BlueprintsExtractsCollected"},
    {"BlueprintsExtracts", "BlueprintsExtractsUnits"},
    {"BlueprintsMunchies", "BlueprintsMunchiesCollected"},
    {"BlueprintsMunchies", "BlueprintsMunchiesUnits"},
    {"Workers", "WorkerUnits"},
    {"Buds", "BudsUnits"},
    {"Extracts", "ExtractsUnits"},
    {"Munchies", "MunchiesUnits"},
    {"15mSpeedUp", "15mSpeedUpUnits"},
    {"1hSpeedUp", "1hSpeedUpUnits"},
    {"4hSpeedUp", "4hSpeedUpUnits"},
    {"12hSpeedUp", "12hSpeedUpUnits"},
    {"24hSpeedUp", "24hSpeedUpUnits"},
};

} // namespace

void RunGrantTable(const std::string& rewardType, double quantity) {
    bool isKnown = false;
    for (const auto& [kind, key] : counters) {
        if (kind == rewardType) {
            AddToStaticCounter(key, quantity);
            isKnown = true;
        }
    }
    // Blueprints of all kinds also share one total. `isKnown` keeps an unlisted word that merely
    // begins with "Blueprints" out of it.
    if (isKnown && rewardType.starts_with("Blueprints")) {
        AddToStaticCounter("BlueprintsCollected", quantity);
    }
    if (rewardType == "Cash") {
        engine::Find<CashDisplay>()->AddCash(quantity, "Reward", false);
    }
}

} // namespace game
