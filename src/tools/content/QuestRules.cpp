/*
 * Checks the quest tables, plain and "Alt", and the achievements, and reports what breaks a rule
 * through the shared Check. A quest table is judged from the outside in: CheckTable tests how
 * levels and ids count and how many quests a level holds, CheckEachQuest tests single quests
 * against the business lines, and CheckOpening compares the start of levels 1 and 2 with what the
 * tutorial waits for. The opening is looked up by level and id, so it builds on the counting
 * tested before it.
 */
#include "game/core/BusinessData.h"
#include "game/core/EconomyTables.h"
#include "game/core/Formatting.h"
#include "game/core/ResourceRef.h"
#include "game/progression/quests/QuestStates.h"
#include "game/progression/quests/QuestTexts.h"
#include "tools/content/ContentCheck.h"

namespace content {
namespace {

using namespace game;
using MagnorClasses::QuestData;
using Lines = std::vector<MagnorClasses::BusinessData>;
using Level = QuestDefinitions::mapped_type;
using Targets = engine::OrderedMap<int, int>;

/// Quests that the tutorial waits for, from the start of a level; an empty type is any but
/// "Automate".
using Opening = std::vector<std::pair<std::string, std::string>>;

constexpr int leastLevels = 30;
constexpr std::string_view rewardWords[] = {"Common", "Uncommon", "Epic", "Legendary"};

/// The level that opens what a quest asks for.
const engine::OrderedMap<std::string, int> openingLevels = {
    {"Puffs", 2},       {"Seeds", 2},    {"B", 3},        {"Extracts", 3},
    {"Investments", 4}, {"C", 5},        {"Munchies", 5}, {"FactoryGoods", 7},
    {"Shipments", 7},   {"TrainOne", 7}, {"TrainTwo", 7},
};

// Relies on the map's own order: the keys must come as 1, 2, 3 and so on, so 1, 2, 4 fails at 4,
// where 3 is expected. An empty map passes, which is why callers also demand a least size.
template <class Map> bool CountsFromOne(const Map& map, int last) {
    int expected = 1;
    return std::ssize(map) <= last &&
           std::ranges::all_of(map, [&](const auto& entry) { return entry.first == expected++; });
}

/// The level from which nothing that the quest needs is locked; nothing for an unknown line.
std::optional<int> FirstLevelFor(const QuestData& quest, const Lines& lines,
                                 const MagnorClasses::GlobalVariables& tables) {
    // A target that is not listed counts as open from level 1.
    const int ofTarget = openingLevels.value_or(quest.Target, 1);
    if (quest.TargetType != "Business") {
        return ofTarget;
    }
    const auto line = std::ranges::find(lines, quest.Target, &Lines::value_type::Name);
    // Unlocking the line with Id 1 also yields nothing, so such a quest is refused on every level.
    if (line == lines.end() || (quest.Type == "Unlock" && line->Id == 1)) {
        return std::nullopt;
    }
    const std::string manager = fmt::format("R{}P{}Speed", line->Type.at(0) - 'A' + 1, line->Id);
    // The latest of the needs decides. Automating a type "B" line whose manager comes at level 6
    // gives max(1, 3, 6) = 6; other quest types never look the manager up.
    return std::max({ofTarget, openingLevels.value_or(line->Type, 1),
                     quest.Type == "Automate" ? tables.ItemAvailability.at(manager) : 1});
}

void CheckEachQuest(Check& check, const QuestDefinitions& levels) {
    const auto lines = check.Title<Lines>("BusinessData");
    const auto tables = check.Title<MagnorClasses::GlobalVariables>("GlobalVariables");
    for (const auto& [level, quests] : levels) {
        for (const auto& [id, quest] : quests) {
            const std::string name = fmt::format("quest {} of level {}", id, level);
            // The picture is sought only for a quest that has texts.
            check.Require(QuestHasTexts(quest) && Check::HasPicture(QuestPicture(quest)),
                          "{} is of a kind without texts or a picture", name);
            check.Require(std::ranges::count(rewardWords, quest.Reward) > 0,
                          "{} has an unknown reward", name);
            // Unlocking and automating happen once and have no amount, so their goal must be
            // exactly "0"; other types need a goal that parses to 1 or more.
            const bool hasAmount = quest.Type != "Unlock" && quest.Type != "Automate";
            check.Require(hasAmount ? ParseQuestGoal(quest.Goal) >= 1 : quest.Goal == "0",
                          "{} has a wrong goal", name);
            // An empty result fails before it is read. A quest that needs level 7 is refused on
            // level 5 and accepted on level 7.
            const std::optional<int> first = FirstLevelFor(quest, lines, tables);
            check.Require(first && *first <= level, "{} needs what is not open yet", name);
        }
    }
}

// The wanted quests are matched by position: the first entry against id 1, the second against id
// 2. Ids must therefore count from 1.
void CheckOpening(Check& check, int level, const Level& quests, int target, const Opening& wanted) {
    // With a target below the number of wanted quests, the level could be completed while the
    // tutorial still waits for one of them.
    check.Require(target >= std::ssize(wanted), "level {} would end before its tutorial", level);
    int id = 0;
    for (const auto& [type, subject] : wanted) {
        const QuestData& quest = quests.at(++id);
        check.Require(type.empty() ? quest.Type != "Automate"
                                   : quest.Type == type && quest.Target == subject,
                      "the tutorial expects another quest {} on level {}", id, level);
        // A goal of 1 would not force the player to buy, so 2 is the least that passes.
        check.Require(type != "Own" || ParseQuestGoal(quest.Goal) >= 2,
                      "quest {} of level {} must take a purchase", id, level);
    }
}

// The suffix selects a pair of tables: "Alt" reads "QuestsAlt" and "QuestsPerLevelAlt". Only the
// opening of level 1 differs between the pairs; that of level 2 is shared.
void CheckTable(Check& check, const std::string& suffix, const Opening& levelOne) {
    const auto levels = check.Title<QuestDefinitions>("Quests" + suffix);
    const auto targets = check.Title<Targets>("QuestsPerLevel" + suffix);
    check.Require(CountsFromOne(levels, lastQuestLevel) && levels.size() >= leastLevels,
                  "levels must count from 1 to between {} and {}", leastLevels, lastQuestLevel);
    for (const auto& [level, quests] : levels) {
        check.Require(CountsFromOne(quests, lastQuestId), "the ids of level {} must count from 1",
                      level);
        // A level without a row of its own uses the default target.
        const int target = targets.value_or(level, defaultQuestTarget);
        // The flying bonus needs two quests; prompts wait for a third to be open.
        check.Require(target > 2, "level {} needs a target above 2", level);
        // With a target of 3, level 1 needs three quests and level 2 needs four.
        check.Require(std::ssize(quests) >= target + (level == 1 ? 0 : 1),
                      "level {} needs its target of quests and, after level 1, a spare one", level);
    }
    CheckEachQuest(check, levels);
    CheckOpening(check, 1, levels.at(1), targets.at(1), levelOne);
    CheckOpening(check, 2, levels.at(2), targets.at(2),
                 {{"Unlock", "Clones"}, {"Own", "Clones"}, {"Automate", "Clones"}});
}

// The third quest is left open here and "Automate" comes fourth, so the target of level 1 must be
// at least 4; the "Alt" opening is content with 3.
void CheckQuests(Check& check) {
    CheckTable(check, "",
               {{"Unlock", "Clones"}, {"Own", "Clones"}, {"", ""}, {"Automate", "Plants"}});
}

void CheckAltQuests(Check& check) {
    CheckTable(check, "Alt", {{"Unlock", "Clones"}, {"Own", "Clones"}, {"Automate", "Plants"}});
}

void CheckAchievements(Check& check) {
    const auto data = check.Title<MagnorClasses::AchievementsData>("Achievements");
    check.Require(data.Achievements.size() == 1 && data.Achievements[0].Type == "LifetimeChests",
                  "only LifetimeChests is counted");
    double previous = 0;
    for (const auto& [goal, reward] : data.Achievements.at(0).Breaks) {
        // Goals must rise strictly, and the first must be above 0. After 10 and 100, another 100
        // is refused.
        check.Require(ParseScaleText(goal) > previous, "the goal {} must rise", goal);
        previous = ParseScaleText(goal);
        const std::string& type = reward.rewardType;
        const bool isCurrency = type == "cash" || type == "diamonds" || type == "research";
        // Chests are refused as achievement rewards even when the catalog has them.
        const bool isItem = check.content.FindInCatalog("", type) && !type.ends_with("_chest");
        check.Require((isCurrency || isItem) && ParseQuestGoal(reward.quantity) >= 1 &&
                          Check::HasPicture(ResourceRef::IconOf(type)),
                      "the goal {} needs a reward that can be granted and shown", goal);
    }
    // Without goals the loop reports nothing and previous stays 0, so an empty list is caught
    // here.
    check.Require(previous > 0, "there must be a goal");
}

const Rule rules[] = {
    {"Quests", CheckQuests}, {"QuestsAlt", CheckAltQuests}, {"Achievements", CheckAchievements}};

} // namespace
} // namespace content
