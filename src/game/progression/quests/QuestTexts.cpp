/*
 * Turns a quest's record into its three texts and its pictures. KindOf finds the quest's row in
 * one table by type and target, and Expand fills that row's terms with the line, the resource and
 * the goal. The names come in through QuestNames, so a caller can supply other wording than
 * mainQuestNames. A quest without a row gets empty texts, and its picture falls back to the icon
 * of its target.
 */
#include "game/progression/quests/QuestTexts.h"

#include "game/core/ResourceRef.h"
#include "game/production/LineNames.h"
#include "game/progression/quests/QuestStates.h"
#include "game/rewards/ChestRecords.h"
#include "platform/Localization.h"

namespace game {
namespace {

using MagnorClasses::QuestData;

/// Each text is a term with the placeholders {line}, {resource} and {goal}; the goal's text counts.
struct QuestKind {
    std::string_view type;
    /// Empty for any production line.
    std::string_view target;
    // Empty where the icon of the quest's target serves instead.
    std::string_view picture;
    // The three terms become the fields of QuestTexts in this order, each expanded with the same
    // values.
    std::string_view shortTerm;
    std::string_view goalTerm;
    std::string_view longTerm;
    /// The term that fills {resource}.
    std::string_view resource = "";
};

// Fields are given by position, so a new one belongs at the end with a default, as resource has.
// The Automate and Unlock rows repeat their short term as the goal term, so those two texts come
// out alike.
constexpr QuestKind kinds[] = {
    {"Own", "", "", "Quest Own", "Quest Own Goal", "Quest Own Long"},
    {"Automate", "", "", "Quest Automate", "Quest Automate", "AutomateQuestDescription"},
    {"Unlock", "", "", "Quest Unlock", "Quest Unlock", "UnlockLineQuestDescription"},
    {"Collect", "Buds", "resources/buds", "Quest Produce", "Quest Produce Goal",
     "Quest Produce Long", "Buds"},
    {"Collect", "Extracts", "resources/extracts", "Quest Produce", "Quest Produce Goal",
     "Quest Produce Long", "Extracts"},
    {"Collect", "Munchies", "resources/munchies", "Quest Produce", "Quest Produce Goal",
     "Quest Produce Long", "Munchies"},
    {"Unlock", "Extracts", "buildings/laboratory", "Quest Unlock Laboratory",
     "Quest Unlock Laboratory", "UnlockLabQuestDescription"},
    {"Unlock", "Munchies", "buildings/bakery", "Quest Unlock Bakery", "Quest Unlock Bakery",
     "UnlockBakeryQuestDescription"},
    {"Collect", "Upgrades", "icons/arrow_up", "Quest Upgrades", "Quest Upgrades Goal",
     "CompleteUpgradesQuestDescription"},
    {"Collect", "Puffs", "characters/puff", "Catch Puff", "Quest Puff Goal",
     "CatchPuffQuestDescription"},
    {"Collect", "Cash", "resources/cash", "Quest Cash", "Quest Cash Goal",
     "EarnCashQuestDescription"},
    {"Unlock", "TrainOne", "buildings/depot", "Unlock Station One", "Unlock Station One",
     "UnlockStationOneQuestDescription"},
    {"Unlock", "TrainTwo", "buildings/depot", "Unlock Station Two", "Unlock Station Two",
     "UnlockStationTwoQuestDescription"},
    {"Own", "Investments", "icons/investments", "Quest Investments", "Quest Investments Goal",
     "OwnInvestmentsQuestDescription"},
    {"Collect", "Cards", "icons/cards", "Earn Upgrade Cards", "Quest Cards Goal",
     "EarnUpgradeCardsQuestDescription"},
    {"Collect", "FactoryGoods", "buildings/factory", "Produces Factory Goods", "Quest Goods Goal",
     "QuestDescriptionProduceFactoryGoods"},
    {"Invested", "Workers", "resources/workers", "Quest Workers", "Quest Workers Goal",
     "QuestDescriptionPlaceWorkers"},
    {"Collect", "Investments", "icons/investments", "Quest Collect Investments",
     "Quest Collect Investments Goal", "QuestDescriptionCollectInvestments"},
    {"Collect", "Shipments", "trains/crate", "Quest Shipments", "Quest Shipments Goal",
     "CompleteShipmentsQuestDescription"},
    {"Invested", "Cash", "resources/cash", "Quest Invest Cash", "Quest Invest Cash Goal",
     "QuestDescriptionInvestCash"},
};

// The first matching row wins. An "Unlock" quest with the target "Extracts" passes over the
// general Unlock row unless its TargetType is "Business", and so reaches the laboratory's row. The
// result points into the constant table and stays valid; it is null when no row fits.
const QuestKind* KindOf(const QuestData& quest) {
    const auto found = std::ranges::find_if(kinds, [&quest](const QuestKind& kind) {
        return kind.type == quest.Type &&
               (kind.target.empty() ? quest.TargetType == "Business" : kind.target == quest.Target);
    });
    return found == std::end(kinds) ? nullptr : found;
}

/// A goal in whole numbers is grouped the language's way; one with a scale keeps its short form.
std::string GoalText(const std::string& goal) {
    // The test for empty is needed because all_of holds for an empty text, which would then be
    // shown as a number. "1500" counts as whole and is grouped, while "1.5M" is returned as it
    // stands.
    const bool whole =
        !goal.empty() && std::ranges::all_of(goal, [](char c) { return c >= '0' && c <= '9'; });
    return whole ? platform::GroupedNumber(ParseQuestGoal(goal)) : goal;
}

std::string Expand(std::string_view term, const QuestKind& kind, const QuestData& quest,
                   const QuestNames& names) {
    // Only rows for production lines look up a line's name; in other rows the target is not a
    // line.
    const std::string line = kind.target.empty() ? names.line(quest.Target) : "";
    const std::string resource = kind.resource.empty() ? "" : names.resource(kind.resource);
    // The count lets the translation choose its plural form; a goal that is not an amount counts
    // as 0. All three placeholders are passed whether or not the term uses them.
    return platform::TranslateCount(
        term, ParseQuestGoal(quest.Goal),
        {{"line", line}, {"resource", resource}, {"goal", GoalText(quest.Goal)}});
}

std::string MainResourceName(std::string_view term) {
    return platform::Translate(term);
}

} // namespace

const QuestNames mainQuestNames{LocalLineName, MainResourceName};

QuestTexts DescribeQuest(const QuestData& quest, const QuestNames& names) {
    const QuestKind* kind = KindOf(quest);
    if (!kind) {
        // No row means three empty texts, not an error; QuestHasTexts tells a caller beforehand.
        return {};
    }
    return {Expand(kind->shortTerm, *kind, quest, names),
            Expand(kind->goalTerm, *kind, quest, names),
            Expand(kind->longTerm, *kind, quest, names)};
}

// Shares its lookup with DescribeQuest, so a new row in the table changes both together.
bool QuestHasTexts(const QuestData& quest) {
    return KindOf(quest) != nullptr;
}

// Quests about a production line have no picture in their row, so they show the icon of the line
// they name.
std::string QuestPicture(const QuestData& quest) {
    const QuestKind* kind = KindOf(quest);
    return kind && !kind->picture.empty() ? std::string(kind->picture)
                                          : ResourceRef::IconOf(quest.Target);
}

// The reward word goes through the same ChestIdOfWord as in CloseQuestRecap, so the picture
// matches the chest that is spawned.
std::string QuestChestPicture(const QuestData& quest) {
    return ResourceRef::IconOf(ChestIdOfWord(quest.Reward));
}

} // namespace game
