/*
 * Lists the rank tiers that are better than the player's present rank, each as a row with tiles
 * for the contents of its bundle. Opening the window fills the list on the first occasion when
 * LeaderboardRewards has both its tiers and a rank, and later openings reuse those rows. Two
 * tables turn item ids and currency codes into tile types; an id or code that they lack gets no
 * tile.
 */
#include "game/social/RankPreview.h"

#include "game/rewards/tiles/CloudReward.h"
#include "game/shell/UIHandler.h"
#include "game/social/LeaderboardRewards.h"
#include "game/social/SocialTexts.h"

#include <fmt/format.h>

namespace game {
namespace {

struct Model {
    std::string type;
    std::string rarity;
};

/// The reward type and rarity that a bundle's item id shows as; none for what is not shown.
std::optional<Model> ModelOf(const std::string& itemId) {
    // Three ids share the type "superManager" and differ only in rarity, which is why AddTier
    // treats that type apart.
    static const std::map<std::string, Model, std::less<>> models{
        {"common_chest", {"common_chest", "common"}},
        {"uncommon_chest", {"uncommon_chest", "uncommon"}},
        {"epic_chest", {"epic_chest", "epic"}},
        {"legendary_chest", {"legendary_chest", "legendary"}},
        {"blueprints_chest", {"blueprints_chest", "legendary"}},
        {"timeTravel15m", {"timeTravel15m", "uncommon"}},
        {"timeTravel1h", {"timeTravel1h", "epic"}},
        {"timeTravel4h", {"timeTravel4h", "legendary"}},
        {"timeTravel24h", {"timeTravel24h", "legendary"}},
        {"uncommonSuperManager", {"superManager", "uncommon"}},
        {"epicSuperManager", {"superManager", "epic"}},
        {"legendarySuperManager", {"superManager", "legendary"}},
    };
    const auto found = models.find(itemId);
    return found == models.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Model> CurrencyModelOf(const std::string& code) {
    static const std::map<std::string, Model, std::less<>> models{
        {"BB", {"bakeryBlueprints", "epic"}},
        {"BF", {"factoryBlueprints", "uncommon"}},
        {"BG", {"greenhouseBlueprints", "common"}},
        {"CS", {"cash", "common"}},
        {"DM", {"diamonds", "common"}},
        {"RS", {"research", "common"}},
    };
    const auto found = models.find(code);
    return found == models.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

RankPreview::RankPreview() : Window("social/RankPreview", ui::Layer::Popup) {
    UIHandler::Register(*this, "Networth Rewards");
    AddCloseButton([this] { CloseNetworthRewardsDisplay(); });
}

void RankPreview::OpenNetworthRewardsDisplay() {
    SetEnabled(true);
    if (!rewardsLoaded) {
        LoadRewards();
    }
    previewList.ScrollTo(1);
}

// Appends to the list without emptying it, so it must succeed only once; the rewardsLoaded test in
// OpenNetworthRewardsDisplay sees to that.
void RankPreview::LoadRewards() {
    const LeaderboardRewards& rewards = *engine::Find<LeaderboardRewards>();
    // Returning before rewardsLoaded is set lets the next opening try again. Rank 0 means unknown:
    // no tier would lie below it, and an empty list would be kept as the final one.
    if (!rewards.breakpointsBuilt || rewards.playerNetworthRank == 0) {
        emptyText.SetActive(true);
        return;
    }
    // The best tier first, so that the nearest is at the bottom.
    for (const RankTier& tier : rewards.tiers.all) {
        // A smaller number is a better rank. At rank 50 the tiers 10 and 25 are listed, while 50
        // itself is already reached and left out.
        if (tier.breakpoint < rewards.playerNetworthRank) {
            AddTier(tier);
        }
    }
    // Hides the text that an earlier, too early attempt may have shown, or shows it when no better
    // tier remains.
    emptyText.SetActive(previewList.ChildCount() == 0);
    rewardsLoaded = true;
}

void RankPreview::AddTier(const RankTier& tier) {
    engine::Node& row = previewList.Add(fmt::format("Tier {}", tier.breakpoint));
    row.Add<ui::Text>("rankText", RankTierTitle(tier.breakpoint));
    engine::Node& panel = row.Add("rewards");
    // A tier without a bundle still gets its titled row, with no tiles in it.
    const platform::Bundle bundle = tier.item->bundle.value_or(platform::Bundle{});
    // The tile's name carries the type, so a repeated item finds its own tile: two "epic_chest"
    // ids give one tile of quantity 2. Super managers are exempt, because merging by type would
    // hide the rarity of the second.
    const auto add = [&](const Model& model, double quantity) {
        const std::string name = "Reward " + model.type;
        if (auto* shown = dynamic_cast<CloudReward*>(panel.FindChild(name));
            shown && model.type != "superManager") {
            ++shown->quantity;
            return;
        }
        auto& tile = panel.Add<CloudReward>(name);
        tile.displayOnly = true;
        tile.rewardsPanel = panel;
        tile.Set(model.type, quantity, model.rarity);
    };
    for (const std::string& itemId : bundle.items) {
        if (const auto model = ModelOf(itemId)) {
            add(*model, 1);
        }
    }
    for (const auto& [code, amount] : bundle.currencies) {
        if (const auto model = CurrencyModelOf(code)) {
            add(*model, amount);
        }
    }
}

} // namespace game
