/*
 * Builds the tile list of a claim and keeps the lists of uncollected tiles as JSON text in the
 * main save's RuntimeVariables. Adding and removing both read the stored text, change the list and
 * write it back whole, so no second copy has to be kept in step. Without a save, reading gives an
 * empty list and the two writers do nothing.
 */
#include "game/event/features/claims/EventClaimRecords.h"

#include "engine/Json.h"
#include "game/core/GameHandler.h"

#include <map>

namespace game::EventClaims {
namespace {

struct Collated {
    const char* itemName;
    const char* rarity;
    bool onePerUnit;
};

// The table's order is the order of the result, and its rarity replaces the one the reward came
// with. Cash of 300 and 200 after two epic_chest becomes cash 500, epic_chest 1, epic_chest 1.
constexpr Collated collatedItems[]{
    {"cash", "legendary", false},           {"research", "legendary", false},
    {"diamonds", "legendary", false},       {"common_chest", "common", true},
    {"uncommon_chest", "uncommon", true},   {"epic_chest", "epic", true},
    {"legendary_chest", "legendary", true}, {"diamond_chest", "legendary", true},
};

engine::OrderedMap<std::string, std::string>* RuntimeVariables() {
    const auto& root = GameHandler::GH;
    return root && root->PlayerSave ? &root->PlayerSave->RuntimeVariables : nullptr;
}

} // namespace

std::vector<EventRewardInfo> CollateRewards(const std::vector<EventRewardInfo>& rewards) {
    std::map<std::string, long long> sums;
    for (const EventRewardInfo& reward : rewards) {
        sums[reward.ItemName] += reward.Quantity;
    }
    std::vector<EventRewardInfo> collated;
    for (const Collated& item : collatedItems) {
        // Looking up a name that no reward had inserts a zero, which the test below skips.
        const long long sum = sums[item.itemName];
        if (sum <= 0) {
            continue;
        }
        if (item.onePerUnit) {
            for (long long i = 0; i < sum; ++i) {
                collated.push_back({item.itemName, 1, item.rarity});
            }
        } else {
            collated.push_back({item.itemName, static_cast<int>(sum), item.rarity});
        }
    }
    return collated;
}

std::vector<EventRewardInfo> StoredList(const std::string& key) {
    const auto* variables = RuntimeVariables();
    if (!variables || !variables->contains(key)) {
        return {};
    }
    return engine::TryFromJsonText<std::vector<EventRewardInfo>>(variables->value_or(key, "[]"))
        .value_or(std::vector<EventRewardInfo>{});
}

void AddToStoredList(const std::string& key, const std::vector<EventRewardInfo>& rewards) {
    auto* variables = RuntimeVariables();
    if (!variables) {
        return;
    }
    std::vector<EventRewardInfo> list = StoredList(key);
    list.insert(list.end(), rewards.begin(), rewards.end());
    (*variables)[key] = engine::ToJsonText(list);
}

void RemoveFromStoredList(const std::string& key, const std::string& itemName) {
    auto* variables = RuntimeVariables();
    if (!variables || !variables->contains(key)) {
        return;
    }
    std::vector<EventRewardInfo> list = StoredList(key);
    // Of three epic_chest entries, one collected tile takes out one and leaves two.
    if (const auto found = std::ranges::find(list, itemName, &EventRewardInfo::ItemName);
        found != list.end()) {
        list.erase(found);
    }
    (*variables)[key] = engine::ToJsonText(list);
}

} // namespace game::EventClaims
