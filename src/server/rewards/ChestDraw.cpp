/*
 * Fills chests and works out what they must hold for coming quests. DrawChest starts with the cash
 * line, merges in the required lines, draws cards of each kind through one CardDraw and ends with
 * the extras that chance allows. ManagerFunds and ManagerFundsForLevelAfter build lines in the
 * form that DrawChest takes as required, by looking ahead in the quests and splitting a manager's
 * price over the chests before it.
 */
#include "server/rewards/ChestDraw.h"

#include "engine/Numbers.h"

namespace server {
namespace {

using engine::Json;

/// Chests stop growing here.
constexpr int richestLevel = 25;
constexpr int questsThatFundAManager = 3;

/// A reward that a chest may hold beyond its promise.
struct Extra {
    /// "resource" stands for that of any unlocked building.
    std::string rewardType;
    std::string rarity;
    // Compared with a roll of 0 to 99, so 0 never comes and 100 always does.
    int percent = 0;
    int least = 1;
    int most = 1;
    // Compared with the player's real level, not the one capped at richestLevel.
    int fromLevel = 1;

    ENGINE_RECORD(Extra, rewardType, rarity, percent, least, most, fromLevel);
};

/// One row of the table "Chests". A kind of card without stacks is not in the chest.
struct ChestRecipe {
    /// The economy table's field that scales the chest; empty for none.
    std::string factor;
    std::string cashRarity;
    int productionStacks = 0;
    int investmentStacks = 0;
    int buildingStacks = 0;
    /// Multiplies the building cards.
    int buildingBonus = 1;
    int globalPercent = 0;
    std::vector<Extra> extras;

    ENGINE_RECORD(ChestRecipe, factor, cashRarity, productionStacks, investmentStacks,
                  buildingStacks, buildingBonus, globalPercent, extras);
};

bool Rolls(engine::Random& random, int percent) {
    return random.Range(0, 100) < percent;
}

std::string AnyResource(engine::Random& random, const PlayerProgress& progress) {
    std::vector<std::string> resources{"buds"};
    if (progress.laboratoryUnlocked) {
        resources.emplace_back("extracts");
    }
    if (progress.bakeryUnlocked) {
        resources.emplace_back("munchies");
    }
    return resources[random.Range(0, static_cast<int>(resources.size()))];
}

const Json& QuestsOf(const Content& content, int level) {
    // Static, because the function returns a reference that must outlive the call.
    static const Json none = Json::object();
    if (!content.TitleTexts().contains("Quests")) {
        return none;
    }
    const Json& quests = content.TitleData("Quests");
    const auto found = quests.find(std::to_string(level));
    return found == quests.end() ? none : *found;
}

/// Adds one of `shares` equal parts of the price of the manager that the quest asks for.
void AddManagerShare(RewardLines& funds, const Content& content, const Json& quest, int shares) {
    if (quest.value("Type", "") != "Automate") {
        return;
    }
    const Json& tables = content.TitleData("GlobalVariables");
    // Rounds up, so that the shares together cover the price: 10 cards in 3 shares are 4 each, 12
    // in all.
    const auto share = [&](const char* list) {
        return (tables.at(list).at(0).get<int>() + shares - 1) / shares;
    };
    for (const Json& line : content.TitleData("BusinessData")) {
        if (line.at("Name") == quest.at("Target")) {
            AddLine(funds, {ProductionCardId(line, "Speed"), RarityOf(CardKind::Production),
                            share("ProductionUpgradeBreaks")});
            AddLine(funds, {"cash", "common", share("ProductionUpgradeCost")});
            return;
        }
    }
}

} // namespace

RewardLines DrawChest(Call& call, const std::string& type, const PlayerProgress& progress,
                      const RewardLines& required) {
    const Json& recipes = call.content.Table("Chests");
    const auto recipe =
        engine::FromJson<ChestRecipe>(recipes.at(recipes.contains(type) ? type : "common_chest"));
    const Json& tables = call.content.TitleData("GlobalVariables");
    // Only the amounts use the capped level; the card draw and the extras go by the real one.
    const int level = std::min(progress.level, richestLevel);
    // In single precision and in this order, as the client works its promise out.
    const float factor = recipe.factor.empty() ? 1 : tables.at(recipe.factor).get<float>();
    const auto cards = [&](const char* perLevel) {
        return engine::ToInt(tables.at(perLevel).get<float>() * static_cast<float>(level) * factor);
    };

    int cash = engine::ToInt(factor * static_cast<float>(level * tables.value("CashPerLevel", 0)));
    // Adds up to a fifth: 100 becomes 100 to 120.
    cash += call.random.Range(0, cash / 5 + 1);
    int productionCards = cards("CommonCardsPerLevel");
    RewardLines lines{{"cash", recipe.cashRarity, cash}};
    for (const RewardLine& line : required) {
        if (line.rewardType == "cash") {
            // Required cash is a floor and not an addition: with 100 drawn, a required 80 changes
            // nothing and 150 makes it 150. The cash line is at the front because the list starts
            // with it.
            lines.front().quantity = std::max(cash, line.quantity);
        } else {
            AddLine(lines, line);
            // Required cards use up the production cards. The count may fall below zero, for which
            // Stacks gives nothing.
            productionCards -= line.quantity;
        }
    }

    // One draw serves all kinds, so the stored line tiers are read at most once.
    const CardDraw draw(call, progress);
    const auto add = [&](CardKind kind, int count, int stacks) {
        for (const RewardLine& line : draw.Stacks(kind, count, stacks)) {
            AddLine(lines, line);
        }
    };
    add(CardKind::Production, productionCards, recipe.productionStacks);
    add(CardKind::Investment, cards("UncommonCardsPerLevel"), recipe.investmentStacks);
    add(CardKind::Building, cards("EpicCardsPerLevel") * recipe.buildingBonus,
        recipe.buildingStacks);
    add(CardKind::Global, Rolls(call.random, recipe.globalPercent) ? 1 : 0, 1);

    for (const Extra& extra : recipe.extras) {
        if (progress.level >= extra.fromLevel && Rolls(call.random, extra.percent)) {
            const bool isResource = extra.rewardType == "resource";
            // Pushed and not merged, so an extra stays a line of its own even if its reward is
            // already listed. The braces evaluate from left to right, so a resource is rolled
            // before its quantity.
            lines.push_back({isResource ? AnyResource(call.random, progress) : extra.rewardType,
                             extra.rarity, call.random.Range(extra.least, extra.most + 1)});
        }
    }
    return lines;
}

RewardLines ManagerFunds(const Content& content, int level, int questId) {
    RewardLines funds;
    const Json& quests = QuestsOf(content, level);
    // Looks at the three quests after this one. An "Automate" quest 5 is funded by the chests of
    // quests 2, 3 and 4 in three shares, and quest 3 by those of 1 and 2 in two.
    for (int later = questId + 1; later <= questId + questsThatFundAManager; ++later) {
        const auto quest = quests.find(std::to_string(later));
        // Quest 1 has no earlier quest in its level, and its share count would be 0, by which
        // AddManagerShare would divide.
        if (quest != quests.end() && later > 1) {
            AddManagerShare(funds, content, *quest, std::min(later - 1, questsThatFundAManager));
        }
    }
    return funds;
}

RewardLines ManagerFundsForLevelAfter(const Content& content, int level) {
    RewardLines funds;
    const Json& quests = QuestsOf(content, level + 1);
    if (quests.contains("1")) {
        // A single chest comes before that quest, so it carries the whole price.
        AddManagerShare(funds, content, quests.at("1"), 1);
    }
    return funds;
}

} // namespace server
