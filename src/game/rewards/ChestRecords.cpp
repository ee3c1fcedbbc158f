/*
 * Translates between chest item ids, reward words and enum values, and reads the reward lists that
 * are stored as text. One table of kinds serves both directions, from id to type and from type to
 * id or picture. A stored list is looked up as text by kind and number, parsed from JSON and then
 * kept in a small cache for each thread.
 */
#include "game/rewards/ChestRecords.h"

#include "game/core/GlobalVariables.h"
#include "game/core/TextCase.h"

#include <unordered_map>

namespace game {
namespace {

struct ChestKind {
    LootChestType type;
    std::string_view name;
};

constexpr std::string_view chestSuffix = "_chest";
// The word is the item id without its suffix. The blueprint's word is a plural, so its id is
// "blueprints_chest".
constexpr ChestKind chestKinds[]{
    {LootChestType::common, "common"},
    {LootChestType::uncommon, "uncommon"},
    {LootChestType::epic, "epic"},
    {LootChestType::legendary, "legendary"},
    {LootChestType::blueprint, "blueprints"},
    {LootChestType::diamond, "diamond"},
};

constexpr std::pair<std::string_view, LootRarity> rarities[]{{"common", LootRarity::common},
                                                             {"uncommon", LootRarity::uncommon},
                                                             {"epic", LootRarity::epic},
                                                             {"legendary", LootRarity::legendary}};

// Matches exactly, capitals included: "epic_chest" is cut to "epic" and found, while "Epic_chest"
// and plain "epic" give null. The result points into the constant table, so it stays valid.
const ChestKind* FindKind(std::string_view itemId) {
    if (!itemId.ends_with(chestSuffix)) {
        return nullptr;
    }
    itemId.remove_suffix(chestSuffix.size());
    const auto* found = std::ranges::find(chestKinds, itemId, &ChestKind::name);
    return found == std::end(chestKinds) ? nullptr : found;
}

// Only quests use the level, because their lists are kept by level and then by quest id. A missing
// entry gives empty text, which later reads as no list.
std::string StoredText(PrebuiltChest chest, int level) {
    switch (chest.kind) {
    case PrebuiltKind::FreeChest:
        return GlobalVariables::FreeChestRewards().value_or(chest.id, "");
    case PrebuiltKind::Quest:
        return GlobalVariables::QuestRewards().value_or(level, {}).value_or(chest.id, "");
    case PrebuiltKind::Level:
        return GlobalVariables::LevelRewards().value_or(chest.id, "");
    case PrebuiltKind::Networth:
        return GlobalVariables::NetworthRewards().value_or(chest.id, "");
    }
    return "";
}

} // namespace

LootChestType ChestTypeOf(std::string_view itemId) {
    const ChestKind* kind = FindKind(itemId);
    return kind ? kind->type : LootChestType::common;
}

std::string ChestIdOf(LootChestType type) {
    const auto* found = std::ranges::find(chestKinds, type, &ChestKind::type);
    return found == std::end(chestKinds) ? "" : ChestIdOfWord(found->name);
}

bool IsChestId(std::string_view itemId) {
    return FindKind(itemId) != nullptr;
}

std::string ChestIdOfWord(std::string_view rewardWord) {
    return LowerCase(rewardWord).append(chestSuffix);
}

// An unknown type falls back to the common picture here, while ChestIdOf answers it with empty
// text.
std::string ChestSprite(LootChestType type) {
    const auto* found = std::ranges::find(chestKinds, type, &ChestKind::type);
    return std::string("chests/").append(found == std::end(chestKinds) ? "common" : found->name);
}

std::optional<LootRarity> RarityOf(std::string_view word) {
    for (const auto& [name, rarity] : rarities) {
        if (name == word) {
            return rarity;
        }
    }
    return std::nullopt;
}

std::optional<RewardLines> ParseRewardLines(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    return engine::TryFromJsonText<RewardLines>(text);
}

RewardLines StoredRewardLines(PrebuiltChest chest, int level) {
    // A start reads the same stored lists many times over, and a reload reads them all again:
    // each is read once, known by its whole text, so that a list stored anew is read anew.
    constexpr size_t mostKept = 64;
    // One map for each thread, so the lookup needs no lock.
    thread_local std::unordered_map<std::string, RewardLines> read;
    std::string text = StoredText(chest, level);
    if (const auto found = read.find(text); found != read.end()) {
        return found->second;
    }
    // Text that cannot be parsed is kept as an empty list, so it is not parsed again, and the
    // caller sees the same result as for a chest without a list.
    RewardLines lines = ParseRewardLines(text).value_or(RewardLines{});
    // At 64 entries the whole map is dropped before the next one goes in. The caller gets its own
    // copy, so clearing does not touch lists already handed out.
    if (read.size() >= mostKept) {
        read.clear();
    }
    read.emplace(std::move(text), lines);
    return lines;
}

} // namespace game
