#pragma once

#include "engine/Lifetime.h"
#include "game/core/RewardModels.h"
#include "platform/backend/BackendRecords.h"

namespace game {

class Quest;

/// The numbers are stored with an unopened purchased chest.
enum class LootChestType {
    uncommon = 511,
    epic = 512,
    legendary = 513,
    common = 515,
    blueprint = 516,
    diamond = 517,
};

enum class LootRarity { common = 101, uncommon, epic, legendary };

using RewardLines = std::vector<DisplayRewardModel>;

/// Where a chest comes from, which decides the bookkeeping that follows its opening. Name only
/// what applies: `{.freeChest = true, .container = id}`.
struct ChestSource {
    bool quest = false;
    bool freeChest = false;
    bool isNetworth = false;
    bool levelComplete = false;
    bool spinWheel = false;
    bool unclaimed = false;
    /// The item instance to use up, for a chest that the player owns.
    std::string container{};
    /// The quest's id or the free chest's number.
    std::string questId{};
    engine::Handle<Quest> questScript{};
    /// A free chest that is drawn as it opens; it uses up a free-chest slot.
    bool onDemand = false;
    /// With either of these two the chest is stored until its contents have arrived.
    std::optional<platform::ItemInstance> itemInstance{};
    bool FromCarousel = false;
    /// Names a chest that is offered again after a restart, so that the server grants it once.
    std::string openingId{};

    bool IsPurchased() const { return itemInstance || FromCarousel; }
    /// A prize from a tile. It is stored as a carousel's chest is, so that a restart keeps it.
    static ChestSource Prize() { return {.spinWheel = true, .FromCarousel = true}; }
};

/// The kinds of chest whose contents are drawn ahead of time; the numbers are stored and sent.
enum class PrebuiltKind { FreeChest = 1, Quest, Level, Networth };

/// One pre-built chest: a free chest's number, a quest's id, a level or a net-worth rank.
struct PrebuiltChest {
    PrebuiltKind kind = PrebuiltKind::FreeChest;
    int id = 0;

    bool operator==(const PrebuiltChest&) const = default;
};

/// Any text but the six item ids is a common chest.
LootChestType ChestTypeOf(std::string_view itemId);
/// Empty for a number that is no member.
std::string ChestIdOf(LootChestType type);
bool IsChestId(std::string_view itemId);
/// "Epic" gives "epic_chest".
std::string ChestIdOfWord(std::string_view rewardWord);
/// The picture of the closed chest.
std::string ChestSprite(LootChestType type);

/// Only for the four lower-case words.
std::optional<LootRarity> RarityOf(std::string_view word);
/// 0 for common to 3 for legendary.
constexpr int RankOf(LootRarity rarity) {
    return static_cast<int>(rarity) - static_cast<int>(LootRarity::common);
}

/// Reads a stored list; nothing when the text is not one.
std::optional<RewardLines> ParseRewardLines(std::string_view text);
/// The stored list of a pre-built chest, empty when there is none. A quest is one of `level`.
RewardLines StoredRewardLines(PrebuiltChest chest, int level);

} // namespace game
