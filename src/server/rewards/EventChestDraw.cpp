/*
 * Fills the chests of the live event from the event's own title data. DrawEventChest puts the cash
 * first, then stacks of production and building cards, then by chance a global card, an upgrade
 * and the extras. OpenCards picks the candidates by kind and level, and AddStacks shares the cards
 * out among them. All chance comes from the caller's random source, so the order of the rolls is
 * part of the result for a given seed.
 */
#include "server/rewards/EventChestDraw.h"

#include "engine/Random.h"
#include "platform/backend/EventChestRecipes.h"
#include "server/Content.h"

namespace server {
namespace {

using engine::Json;

constexpr const char* eventData = "EventOneData";

using platform::EventCardKind;
using platform::EventChestRecipe;

std::vector<std::string> OpenCards(const Json& data, EventCardKind kind, int level) {
    std::vector<std::string> ids;
    for (const auto& [id, fromLevel] : data.at("ItemAvailability").items()) {
        if (platform::EventCardKindOf(id) == kind && fromLevel.get<int>() <= level) {
            ids.push_back(id);
        }
    }
    return ids;
}

/// Splits `count` cards into up to `stacks` stacks of different cards, drawn alike.
void AddStacks(RewardLines& lines, engine::Random& random, std::vector<std::string> ids,
               const std::string& rarity, int count, int stacks) {
    // The stacks are held to the cards and ids there are, so each gets at least one card. If any
    // of the three is 0, the loop does not run and nothing is divided by 0.
    stacks = std::min({stacks, count, static_cast<int>(ids.size())});
    for (int stack = 0; stack < stacks; ++stack) {
        // The ids before this position are already drawn, so picking from here on and swapping
        // gives no id twice. The list is a copy, so the caller's order is not touched.
        const int pick = random.Range(stack, static_cast<int>(ids.size()));
        std::swap(ids[static_cast<size_t>(stack)], ids[static_cast<size_t>(pick)]);
        // The first stacks take the remainder: 10 cards in 3 stacks are 4, 3 and 3.
        const int quantity = count / stacks + (stack < count % stacks ? 1 : 0);
        AddLine(lines, {ids[static_cast<size_t>(stack)], rarity, quantity});
    }
}

bool Rolls(engine::Random& random, int percent) {
    return random.Range(0, 100) < percent;
}

std::string AnyResource(engine::Random& random, const EventProgress& progress) {
    std::vector<std::string> resources{"resourceA"};
    if (progress.buildingBUnlocked) {
        resources.emplace_back("resourceB");
    }
    if (progress.buildingCUnlocked) {
        resources.emplace_back("resourceC");
    }
    return resources[static_cast<size_t>(random.Range(0, static_cast<int>(resources.size())))];
}

} // namespace

RewardLines DrawEventChest(const Content& content, engine::Random& random, const std::string& type,
                           const EventProgress& progress) {
    const Json& data = content.TitleData(eventData);
    const Json& recipes = data.at("Chests");
    const auto recipe = engine::FromJson<EventChestRecipe>(
        recipes.at(recipes.contains(type) ? type : "common_chest"));
    const int perLevel = data.at("GlobalVariables").value("CashPerLevel", 0);

    // Both factors are at least 1, so there is always some cash: 3 cash levels at 50 on level 4
    // give 600, and a missing "CashPerLevel" gives 4.
    RewardLines lines{{"cash", recipe.rarity,
                       std::max(1, recipe.cashLevels * perLevel) * std::max(1, progress.level)}};
    AddStacks(lines, random, OpenCards(data, EventCardKind::Production, progress.level), "common",
              recipe.productionCards, recipe.productionStacks);
    AddStacks(lines, random, OpenCards(data, EventCardKind::Building, progress.level), "epic",
              recipe.buildingCards, recipe.buildingStacks);
    // This roll is made even at 0 percent, so it moves the random source for each chest.
    if (Rolls(random, recipe.globalPercent)) {
        AddStacks(lines, random, OpenCards(data, EventCardKind::Global, progress.level),
                  "legendary", 1, 1);
    }
    // Rolled only where a chest holds them, so that the other chests draw as they always did.
    if (recipe.upgradePercent > 0 && Rolls(random, recipe.upgradePercent)) {
        const std::vector<std::string> upgrades =
            OpenCards(data, EventCardKind::Upgrade, progress.level);
        // The roll may succeed before the level has opened an upgrade; the chest then goes
        // without.
        if (!upgrades.empty()) {
            const std::string& id =
                upgrades[static_cast<size_t>(random.Range(0, static_cast<int>(upgrades.size())))];
            AddLine(lines, {id, id.starts_with("building") ? "epic" : "legendary", 1});
        }
    }
    for (const platform::EventChestExtra& extra : recipe.extras) {
        if (Rolls(random, extra.percent)) {
            // An extra whose reward is already listed joins that line and takes its rarity, so
            // extra cash raises the first line. A quantity of 0 adds no line.
            AddLine(lines, {extra.rewardType == "resource" ? AnyResource(random, progress)
                                                           : extra.rewardType,
                            extra.rarity, random.Range(extra.least, extra.most + 1)});
        }
    }
    return lines;
}

bool IsEventInventoryReward(const std::string& rewardType) {
    return rewardType == "diamonds" || rewardType.starts_with("timeTravel");
}

} // namespace server
