/*
 * Checks that the event's quests are well formed, can be counted and come in an order that can be
 * played. CheckEventQuests reads the same title data twice, as the quest book and as the event
 * definition, hands the quests one by one to CheckQuest and gathers their ids by level. It then
 * sorts a copy by level and id for CheckOrder, which compares a quest's place with that of the
 * unlock it depends on. Findings go to the Check that is passed along, and the result of Require
 * also guards code that needs the tested condition.
 */
#include "game/core/Formatting.h"
#include "game/event/core/EventDefinition.h"
#include "game/event/features/quests/EventQuestBook.h"
#include "game/event/features/quests/EventQuestTexts.h"
#include "tools/content/ContentCheck.h"

#include <map>
#include <set>

namespace content {
namespace {

using game::EventDataHandler::LiveEventData;
using game::EventQuests::EventQuestData;
using game::EventQuests::QuestBook;

constexpr int lastLevelWithQuests = game::EventQuests::finishedLevel - 1;

/// The kinds that the event counts, besides those of one production line.
const std::set<std::pair<std::string, std::string>> countedKinds{
    {"Collect", "Cash"},      {"Collect", "Upgrades"},  {"Collect", "Shipments"},
    {"Collect", "Puffs"},     {"Collect", "Cards"},     {"Collect", "ResourceA"},
    {"Collect", "ResourceB"}, {"Collect", "ResourceC"}, {"Collect", "Buds"},
    {"Collect", "Extracts"},  {"Collect", "Munchies"},  {"Invested", "Cash"},
    {"Invested", "Workers"},
};

// Allows at most one blank, between number and scale word: "5 Million" reaches the parser, while
// "5 Million " has a second blank and is refused before parsing. Zero is refused too, unlike in a
// plain amount.
bool IsPositiveAmount(const std::string& goal) {
    const auto blank = goal.find(' ');
    if (goal.empty() || (blank != std::string::npos && goal.find(' ', blank + 1) != goal.npos)) {
        return false;
    }
    try {
        return game::ParseScaleText(goal) > 0;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

/// The building (0 to 2) whose lines or resource a quest needs, or none.
std::optional<int> BuildingNeeded(const EventQuestData& quest, const LiveEventData& data) {
    // The building comes from the first letter of the line's type, so "B" gives 1. An unknown line
    // gives none here because CheckQuest already reports it.
    if (quest.TargetType == "Business") {
        const auto line = std::ranges::find(data.Businesses, quest.Target,
                                            &game::MagnorClasses::BusinessData::Name);
        return line == data.Businesses.end() ? std::nullopt
                                             : std::optional<int>(line->Type[0] - 'A');
    }
    // A quest that opens a building must not count as needing it, or it would have to come after
    // itself.
    if (game::EventQuests::BuildingOfUnlock(quest)) {
        return std::nullopt;
    }
    return game::EventQuests::ResourceOfTarget(quest.Target);
}

/// Only three quests show at a time and in order, so a quest may need only what its own level or
/// an earlier one unlocks: a line opened by an earlier quest, a building opened before.
void CheckOrder(Check& check, const std::vector<EventQuestData>& quests,
                const LiveEventData& data) {
    // Both maps hold the place of the opening quest as (level, id). Pairs compare by level first,
    // so (2, 3) comes before (3, 1). Building 0 is entered at (0, 0), ahead of any valid quest,
    // because no quest has to open it.
    std::map<std::string, std::pair<int, int>> lineOpened;
    std::map<int, std::pair<int, int>> buildingOpened{{0, {0, 0}}};
    for (const EventQuestData& quest : quests) {
        if (quest.Type == "Unlock" && quest.TargetType == "Business") {
            // emplace keeps the first entry for a key. With the quests sorted by the caller, that
            // is the earliest unlock, even if a later quest names the same line again.
            lineOpened.emplace(quest.Target, std::pair{quest.Level, quest.Id});
        } else if (const auto building = game::EventQuests::BuildingOfUnlock(quest)) {
            buildingOpened.emplace(*building, std::pair{quest.Level, quest.Id});
        }
    }
    // This needs a second pass: the maps must be complete first, so that an unlock that comes too
    // late can be told by its place.
    for (const EventQuestData& quest : quests) {
        const std::pair at{quest.Level, quest.Id};
        if (const auto building = BuildingNeeded(quest, data)) {
            const auto opened = buildingOpened.find(*building);
            // The comparison is strict, so the opening quest must come earlier in the order. A
            // quest that unlocks a line passes through here as well: its building has to be open
            // before the line can be.
            check.Require(opened != buildingOpened.end() && opened->second < at,
                          "event quest {}-{} needs building {} before a quest opens it",
                          quest.Level, quest.Id, char('A' + *building));
        }
        const auto line = std::ranges::find(data.Businesses, quest.Target,
                                            &game::MagnorClasses::BusinessData::Name);
        // The first line of a building needs no unlock quest, so lines with Id 1 are exempt.
        // Unlock quests are exempt because they do the opening themselves. An unknown line is
        // skipped before its Id is read.
        if (quest.TargetType == "Business" && quest.Type != "Unlock" &&
            line != data.Businesses.end() && line->Id > 1) {
            const auto opened = lineOpened.find(quest.Target);
            check.Require(opened != lineOpened.end() && opened->second < at,
                          "event quest {}-{} needs {} before a quest opens it", quest.Level,
                          quest.Id, quest.Target);
        }
    }
}

// Looks at one quest by itself; whatever depends on other quests is left to CheckEventQuests and
// CheckOrder.
void CheckQuest(Check& check, const EventQuestData& quest, const LiveEventData& data) {
    const std::string name = fmt::format("event quest {}-{}", quest.Level, quest.Id);
    check.Require(quest.Reward == "Common" || quest.Reward == "Uncommon" ||
                      quest.Reward == "Epic" || quest.Reward == "Legendary",
                  "{} rewards \"{}\"", name, quest.Reward);
    check.Require(IsPositiveAmount(quest.Goal), "{} has the goal \"{}\"", name, quest.Goal);
    check.Require(Check::HasPicture(game::EventQuests::EventQuestPicture(quest)),
                  "{} has no picture: {}", name, game::EventQuests::EventQuestPicture(quest));
    // Nothing in the event sets the train flags or counts blueprints.
    check.Require(!quest.Target.starts_with("Train") && quest.Target != "Blueprints",
                  "{} targets {}, which can never complete", name, quest.Target);
    if (quest.TargetType == "Business") {
        const auto line = std::ranges::find(data.Businesses, quest.Target,
                                            &game::MagnorClasses::BusinessData::Name);
        // Require returns the condition, which keeps the end iterator from being dereferenced when
        // the name is unknown.
        if (check.Require(line != data.Businesses.end(), "{} names no line: {}", name,
                          quest.Target)) {
            check.Require(quest.Type != "Unlock" || line->Id > 1,
                          "{} unlocks {}, which is open from the start", name, quest.Target);
        }
        check.Require(quest.Type == "Own" || quest.Type == "Unlock" || quest.Type == "Automate",
                      "{} is of no kind: {} {}", name, quest.Type, quest.Target);
    } else {
        // Type and target must match as a pair: "Invested" with "Cash" is counted, but "Invested"
        // with "Upgrades" is not, although both words occur in the table. Quests that open a
        // building are recognised separately and need no entry there.
        check.Require(game::EventQuests::BuildingOfUnlock(quest).has_value() ||
                          countedKinds.contains({quest.Type, quest.Target}),
                      "{} is of no kind: {} {}", name, quest.Type, quest.Target);
    }
}

void CheckEventQuests(Check& check) {
    const auto quests = check.Title<QuestBook>("EventOneData").Quests;
    const auto data = check.Title<LiveEventData>("EventOneData");
    std::map<int, std::set<int>> ids;
    for (const EventQuestData& quest : quests) {
        check.Require(quest.Level >= 1 && quest.Level <= lastLevelWithQuests,
                      "event quest {}-{} is of no level", quest.Level, quest.Id);
        // insert reports whether the id was new for its level, so the same id may occur again at
        // another level.
        check.Require(ids[quest.Level].insert(quest.Id).second, "event quest {}-{} is there twice",
                      quest.Level, quest.Id);
        CheckQuest(check, quest, data);
    }
    // Goes over the levels rather than the quests, so that a level without quests is noticed;
    // indexing the map creates an empty set for it.
    for (int level = 1; level <= lastLevelWithQuests; ++level) {
        const std::set<int>& ofLevel = ids[level];
        check.Require(!ofLevel.empty(), "event level {} has no quests", level);
        // The ids in a set are distinct, so a smallest of 1 and a largest equal to the count prove
        // an unbroken run. {1, 2, 3} passes, while {1, 2, 4} has three ids but ends at 4. An empty
        // set is let through because it was just reported and has no first element to read.
        check.Require(ofLevel.empty() ||
                          (*ofLevel.begin() == 1 && *ofLevel.rbegin() == int(ofLevel.size()) &&
                           *ofLevel.rbegin() <= game::EventQuests::lastQuestId),
                      "the quest ids of event level {} do not run from 1 without a gap", level);
    }
    // CheckOrder relies on this order to find the earliest unlock, and the data itself may list
    // the quests in any order.
    std::vector<EventQuestData> ordered = quests;
    std::ranges::sort(ordered, {}, [](const EventQuestData& quest) {
        return std::pair{quest.Level, quest.Id};
    });
    CheckOrder(check, ordered, data);
}

const Rule rules[] = {{"EventQuests", CheckEventQuests}};

} // namespace
} // namespace content
