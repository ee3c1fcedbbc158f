/*
 * Finds the name and picture of rewards and shop items as the event shows them. RewardName and
 * RewardIcon try the event's own cases from the most specific on and fall back to the main game's
 * look when none fits. Helpers report a miss as a null pointer or an empty string, which sends the
 * caller on to its next case. Production cards are matched with the lines of the running event, so
 * its data must be loaded before they are looked up.
 */
#include "game/event/features/chests/EventChestLook.h"

#include "engine/World.h"
#include "game/cards/CardTexts.h"
#include "game/core/Cards.h"
#include "game/core/LocalName.h"
#include "game/core/ResourceRef.h"
#include "game/event/core/EventDataHolder.h"
#include "game/event/core/EventLook.h"
#include "game/event/features/chests/EventChestTable.h"
#include "game/event/upgrades/globals/EventGlobalUpgrades.h"
#include "game/event/upgrades/globals/GlobalUpgradeRules.h"
#include "game/rewards/LootCard.h"
#include "game/rewards/RewardLook.h"
#include "game/shop/ShopRules.h"
#include "platform/Localization.h"

namespace game::EventChestLook {
namespace {

/// The event's buildings by the number in a building card's id.
constexpr const char* buildingTerms[]{"Confectionary", "Chocolatier", "Milkshake Shop"};
constexpr const char* depotTerm = "Train Depot";

/// The event's line of a production card, "R2P3Speed": building 2, line 3.
const MagnorClasses::BusinessData* LineOf(const CardInfo& card) {
    const auto& lines = EventDataHolder::EDH->ThisEventData().Businesses;
    // Cards number buildings from 1 while lines carry a letter: "R2P3Speed" looks for type "B" and
    // id 3.
    const std::string type(1, static_cast<char>('A' + card.building - 1));
    const auto found = std::ranges::find_if(
        lines, [&](const auto& line) { return line.Type == type && line.Id == card.line; });
    // Points into the event's data, so it must not be kept beyond it; null when the event has no
    // such line.
    return found == lines.end() ? nullptr : &*found;
}

// An empty result means that the card has no place here, and RewardName then uses the main game's
// name.
std::string PlaceOf(const CardInfo& card) {
    if (card.kind == CardKind::Production) {
        const MagnorClasses::BusinessData* line = LineOf(card);
        return line ? platform::Translate("Event " + line->Name) : "";
    }
    if (card.kind == CardKind::Global) {
        return platform::Translate("Global");
    }
    // Numbers 1 to 3 index the terms from 0; the depot is number 5 and has its own term.
    if (card.building >= 1 && card.building <= 3) {
        return platform::Translate(buildingTerms[card.building - 1]);
    }
    return card.building == 5 ? platform::Translate(depotTerm) : "";
}

/// A card of the global upgrades screen goes by the catalogue's name for it.
std::string UpgradeName(std::string_view itemId) {
    // The screen need not exist in the current scene; without it the name stays empty.
    if (const EventGlobalUpgrades* screen = engine::Find<EventGlobalUpgrades>().Get()) {
        for (const EventGlobalUpgrades::GlobalUpgrade& upgrade : screen->GlobalUpgrades) {
            // An entry whose display name is still empty is passed over, as it would give a blank
            // name.
            if (upgrade.ItemId == itemId && !upgrade.DisplayName.empty()) {
                return LocalName(upgrade.DisplayName);
            }
        }
    }
    return "";
}

} // namespace

// The marker may stand anywhere in the type: "resourceA" gives 0 and "resourceC" gives 2.
std::optional<int> ResourceBuilding(std::string_view rewardType) {
    for (int building = 0; building < 3; ++building) {
        if (rewardType.find(std::string("resource") + static_cast<char>('A' + building)) !=
            std::string_view::npos) {
            return building;
        }
    }
    return std::nullopt;
}

std::string RewardName(const DisplayRewardModel& reward) {
    if (const auto building = ResourceBuilding(reward.rewardType)) {
        return platform::Translate(EventLook::ResourceTerm(*building));
    }
    if (EventCardKindOf(reward.rewardType) == EventCardKind::Upgrade) {
        // An upgrade that the screen cannot name goes on to the card title below.
        if (std::string name = UpgradeName(reward.rewardType); !name.empty()) {
            return name;
        }
    }
    const CardInfo* card = FindCard(reward.rewardType);
    // Both checks are needed: the card must be known to the main game's table and also count as an
    // event card.
    if (card && EventCardKindOf(reward.rewardType) != EventCardKind::None) {
        const std::string place = PlaceOf(*card);
        if (!place.empty()) {
            // As the main game names its line cards.
            const std::string effect = card->effect == "Power" ? "Line Card Power" : card->effect;
            // The effect is translated by its own term if there is one; otherwise the card texts
            // supply the name.
            return platform::Translate(
                "Card Title",
                {{"place", place},
                 {"effect", platform::HasTerm(effect) ? platform::Translate(effect)
                                                      : CardTexts::EffectName(*card)}});
        }
    }
    return LootCardName(reward);
}

// The order decides: resources, global upgrades, line cards, building cards and chests are tried
// before the main game's icon.
std::string RewardIcon(const DisplayRewardModel& reward) {
    if (const auto building = ResourceBuilding(reward.rewardType)) {
        return EventLook::ResourceIcon(*building);
    }
    if (const GlobalUpgradeRules::Kind* upgrade = GlobalUpgradeRules::Find(reward.rewardType)) {
        return GlobalUpgradeRules::Picture(*upgrade);
    }
    const CardInfo* card = FindCard(reward.rewardType);
    if (card && card->kind == CardKind::Production) {
        const MagnorClasses::BusinessData* line = LineOf(*card);
        // A missing line or an empty icon does not end the search; the cases below still get their
        // turn.
        const std::string icon = line ? ResourceRef::IconOf(line->Name) : "";
        if (!icon.empty()) {
            return icon;
        }
    }
    // Building cards 1 to 3 borrow the icon of the resource with index 0 to 2. The depot's number
    // 5 falls through.
    if (card && card->kind == CardKind::Building && card->building >= 1 && card->building <= 3) {
        return EventLook::ResourceIcon(card->building - 1);
    }
    if (IsChestId(reward.rewardType)) {
        return EventChestLook::ChestSprite(ChestTypeOf(reward.rewardType));
    }
    // The qualifier reaches the main game's function, whose name the one in this namespace hides.
    return game::RewardIcon(reward.rewardType, reward.rarity);
}

std::string ChestSprite(LootChestType type) {
    // Only the uncommon chest has a picture of its own in the event.
    return type == LootChestType::uncommon ? "event/uncommon_chest" : game::ChestSprite(type);
}

std::string ItemPicture(const std::string& itemId) {
    if (IsChestId(itemId)) {
        return EventChestLook::ChestSprite(ChestTypeOf(itemId));
    }
    std::string picture = shop::IconOf(itemId);
    // Only the leading folder is exchanged, so "shop/x" becomes "event/x". Cash bundles with a
    // picture from elsewhere keep it.
    if (itemId.starts_with("cashbundle_") && picture.starts_with("shop/")) {
        picture.replace(0, std::string_view("shop/").size(), "event/");
    }
    return picture;
}

} // namespace game::EventChestLook
