#include "game/progression/quests/QuestTexts.h"

#include "game/core/ResourceRef.h"
#include "game/production/LineNames.h"
#include "game/rewards/ChestRecords.h"
#include "platform/Localization.h"

namespace game {
namespace {

using MagnorClasses::QuestData;

/// A text is a pattern in which "{term}" is translated, "#" is the goal and "@" the line's name.
struct QuestKind {
    std::string_view type;
    /// Empty for any production line.
    std::string_view target;
    std::string_view picture;
    std::string_view shortText;
    std::string_view fullText;
    std::string_view longText;
};

constexpr QuestKind kinds[] = {
    {"Own", "", "", "{Own} @", "{Own} # @", "{OwnLongQuestDescription} @"},
    {"Automate", "", "", "{Automate} @", "{Automate} @", "{AutomateQuestDescription}"},
    {"Unlock", "", "", "{Unlock} @", "{Unlock} @", "{UnlockLineQuestDescription}"},
    {"Collect", "Buds", "resources/buds", "{Produce} {Buds}", "{Produce} # {Buds}",
     "{ProduceResourceQuestLongDescription1} {Buds}. {ProduceResourceQuestLongDescription2}"},
    {"Collect", "Extracts", "resources/extracts", "{Produce} {Extracts}", "{Produce} # {Extracts}",
     "{ProduceResourceQuestLongDescription1} {Extracts}. {ProduceResourceQuestLongDescription2}"},
    {"Collect", "Munchies", "resources/munchies", "{Produce} {Munchies}", "{Produce} # {Munchies}",
     "{ProduceResourceQuestLongDescription1} {Munchies}. {ProduceResourceQuestLongDescription2}"},
    {"Unlock", "Extracts", "buildings/laboratory", "{Unlock the} {Laboratory}",
     "{Unlock the} {Laboratory}", "{UnlockLabQuestDescription}"},
    {"Unlock", "Munchies", "buildings/bakery", "{Unlock the} {Bakery}", "{Unlock the} {Bakery}",
     "{UnlockBakeryQuestDescription}"},
    {"Collect", "Upgrades", "icons/arrow_up", "{Complete} {Upgrades}", "{Complete} # {Upgrades}",
     "{CompleteUpgradesQuestDescription}"},
    {"Collect", "Puffs", "characters/puff", "{Catch Puff}", "{Catch Puff} # {Times}",
     "{CatchPuffQuestDescription}"},
    {"Collect", "Cash", "resources/cash", "{Earn} {Cash}", "{Earn} # {Cash}",
     "{EarnCashQuestDescription}"},
    {"Unlock", "TrainOne", "buildings/depot", "{Unlock Station One}", "{Unlock Station One}",
     "{UnlockStationOneQuestDescription}"},
    {"Unlock", "TrainTwo", "buildings/depot", "{Unlock Station Two}", "{Unlock Station Two}",
     "{UnlockStationTwoQuestDescription}"},
    {"Own", "Investments", "icons/investments", "{Own} {Investments}", "{Own} # {Investments}",
     "{OwnInvestmentsQuestDescription}"},
    {"Collect", "Cards", "icons/cards", "{Earn Upgrade Cards}", "{Earn} # {Upgrade Cards}",
     "{EarnUpgradeCardsQuestDescription}"},
    {"Collect", "FactoryGoods", "buildings/factory", "{Produces Factory Goods}",
     "{Produce} # {Factory Goods}", "{QuestDescriptionProduceFactoryGoods}"},
    {"Invested", "Workers", "resources/workers", "{Place} {Workers}", "{Place} # {Workers}",
     "{QuestDescriptionPlaceWorkers}"},
    {"Collect", "Investments", "icons/investments", "{Collect} {Investments}",
     "{Collect} # {Investments}", "{QuestDescriptionCollectInvestments}"},
    {"Collect", "Shipments", "trains/crate", "{Complete} {Train Shipments}",
     "{Complete} # {Train Shipments}", "{CompleteShipmentsQuestDescription}"},
    {"Invested", "Cash", "resources/cash", "{Invest} {Cash}", "{Invest} # {Cash}",
     "{QuestDescriptionInvestCash}"},
};

const QuestKind* KindOf(const QuestData& quest) {
    const auto found = std::ranges::find_if(kinds, [&quest](const QuestKind& kind) {
        return kind.type == quest.Type &&
               (kind.target.empty() ? quest.TargetType == "Business" : kind.target == quest.Target);
    });
    return found == std::end(kinds) ? nullptr : found;
}

std::string Expand(std::string_view pattern, const QuestData& quest) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] == '{') {
            const size_t end = pattern.find('}', at);
            text += platform::Translate(pattern.substr(at + 1, end - at - 1));
            at = end;
        } else if (pattern[at] == '#') {
            text += quest.Goal;
        } else if (pattern[at] == '@') {
            text += LocalLineName(quest.Target);
        } else {
            text += pattern[at];
        }
    }
    return text;
}

} // namespace

QuestTexts DescribeQuest(const QuestData& quest) {
    const QuestKind* kind = KindOf(quest);
    if (!kind) {
        return {};
    }
    return {Expand(kind->shortText, quest), Expand(kind->fullText, quest),
            Expand(kind->longText, quest)};
}

bool QuestHasTexts(const QuestData& quest) {
    return KindOf(quest) != nullptr;
}

std::string QuestPicture(const QuestData& quest) {
    const QuestKind* kind = KindOf(quest);
    return kind && !kind->picture.empty() ? std::string(kind->picture)
                                          : ResourceRef::IconOf(quest.Target);
}

std::string QuestChestPicture(const QuestData& quest) {
    return ResourceRef::IconOf(ChestIdOfWord(quest.Reward));
}

} // namespace game
