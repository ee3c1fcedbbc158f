#pragma once

#include "engine/World.h"
#include "game/core/InvestmentRecords.h"
#include "game/core/QuestTable.h"

#include <map>

namespace game {

/// Values and tables that outlive scenes and reloads but not the process. The economy tables of
/// the same name are `MagnorClasses::GlobalVariables`, in EconomyTables.h.
class GlobalVariables {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    /// Chest number, level or milestone to a reward text.
    using Rewards = engine::OrderedMap<int, std::string>;

    /// Named texts, seeded with defaults; features add keys of their own.
    static Values& globalVariables() { return Store().values; }

    /// Level to its number of quests.
    static engine::OrderedMap<int, int>& QuestsPerLevel() { return Store().questsPerLevel; }
    /// "diamonds_" and a pack id, to whether the pack's double bonus has been bought.
    static engine::OrderedMap<std::string, bool>& DiamondDoublers() { return Store().doublers; }
    /// Assigning it to the save's `QuestStates` makes the two one table.
    static SharedQuestTable& QuestsStatus() { return Store().questsStatus; }
    static QuestTable& QuestRewards() { return Store().questRewards; }
    static Rewards& FreeChestRewards() { return Store().freeChestRewards; }
    static Rewards& LevelRewards() { return Store().levelRewards; }
    static Rewards& NetworthRewards() { return Store().networthRewards; }
    static std::vector<MagnorClasses::InvestmentState>& InvestmentStates() {
        return Store().investmentStates;
    }

private:
    static Values Defaults();

    struct Tables {
        Values values = Defaults();
        engine::OrderedMap<int, int> questsPerLevel;
        engine::OrderedMap<std::string, bool> doublers;
        SharedQuestTable questsStatus;
        QuestTable questRewards;
        Rewards freeChestRewards;
        Rewards levelRewards;
        Rewards networthRewards;
        std::vector<MagnorClasses::InvestmentState> investmentStates;
    };

    static Tables& Store() { return engine::Shared<Tables>(); }
};

/// The tier prices of the line info window, by tier number as text. It is the title data
/// "Upgrades" as a record.
struct UpgradeDictionaries {
    engine::OrderedMap<std::string, int> BlueprintCosts;
    engine::OrderedMap<std::string, int> CashCost;
    engine::OrderedMap<std::string, int> UpgradeMultiplier;

    template <class Visitor> void VisitFields(Visitor& field) {
        field("blueprintCosts", BlueprintCosts);
        field("cashCosts", CashCost);
        field("upgradeMultiplier", UpgradeMultiplier);
    }
};

} // namespace game
