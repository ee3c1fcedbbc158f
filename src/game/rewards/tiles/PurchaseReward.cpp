/*
 * Shows one line of an offer card and settles it on a tap. The tap first strikes the line's kind
 * from "PurchasedItems", then opens a chest or sends blueprints to the server, and last destroys
 * the tile. Both lists it changes are JSON text in the static store, so each change goes through
 * EditStored.
 */
#include "game/rewards/tiles/PurchaseReward.h"

#include "engine/Numbers.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GlobalVariables.h"
#include "game/rewards/LootChest.h"
#include "game/rewards/RewardLook.h"
#include "game/shell/StaticCounters.h"

namespace game {
namespace {

constexpr std::pair<std::string_view, const char*> timeTravelNames[]{{"timeTravel15m", "15 Minute"},
                                                                     {"timeTravel1h", "1 Hour"},
                                                                     {"timeTravel4h", "4 Hour"},
                                                                     {"timeTravel24h", "1 Day"}};

/// Changes a JSON entry of the static store, if there is a readable one.
template <class T, class Edit> void EditStored(std::string_view key, Edit edit) {
    auto& store = GlobalVariables::globalVariables();
    const auto entry = store.find(key);
    if (entry == store.end()) {
        return;
    }
    // The edit works on a parsed copy and counts only once that is written back as text. A missing
    // key, or text that doesn't parse as T, leaves the store untouched.
    if (auto value = engine::TryFromJsonText<T>(entry->second)) {
        edit(*value);
        entry->second = engine::ToJsonText(*value);
    }
}

} // namespace

void PurchaseReward::Start() {
    SetReward(rarity);
    // SetReward skips an amount of 0, so the text is set here whatever the amount.
    quantityText.SetText(QuantityText(quantity));
    nameText.SetActive(false);
    // Only the time travel kinds show a name; for any other kind the text stays hidden.
    for (const auto& [kind, name] : timeTravelNames) {
        if (kind == rewardType) {
            nameText.SetText(name);
            nameText.SetActive(true);
        }
    }
}

void PurchaseReward::onClick() {
    PlayTapSounds();
    EditStored<RewardLines>("PurchasedItems", [this](RewardLines& lines) {
        // Lines are matched by kind alone, so duplicates of a kind go together.
        std::erase_if(lines, [this](const auto& line) { return line.rewardType == rewardType; });
    });
    if (rewardType == "legendary_chest") {
        engine::Find<LootChest>()->SpawnCloudChest(rewardType,
                                                   {.freeChest = true, .container = instanceId});
    } else if (rewardType == "greenhouseBlueprints" || rewardType == "factoryBlueprints" ||
               (rewardType == "bakeryBlueprints" && source == "investment")) {
        CollectBlueprints();
    }
    Destroy();
}

void PurchaseReward::CollectBlueprints() const {
    PlayFabController::PFC->CloudCollectReward(rewardType, engine::ToInt(quantity));
    EditStored<engine::OrderedMap<std::string, engine::Json>>(
        "BlueprintFactoryRewards", [this](auto& amounts) { amounts.erase(rewardType); });
    if (source == "investment") {
        AddToStaticCounter("BlueprintsCollected", quantity);
    }
}

} // namespace game
