/*
 * Gives event quests their texts and pictures by reusing the main game's quest wording. Targets
 * are matched against a small table in which a row's position serves as both the resource and the
 * building number. `DescribeEventQuest` words building unlocks itself and passes other quests to
 * `DescribeQuest` under the main game's resource names, with `eventNames` supplying the event's
 * own words. The picture functions choose in the same way and fall back to the main game's
 * pictures.
 */
#include "game/event/features/quests/EventQuestTexts.h"

#include "game/event/core/EventLook.h"
#include "game/event/features/chests/EventChestLook.h"
#include "game/rewards/ChestRecords.h"
#include "platform/Localization.h"

#include <algorithm>
#include <array>

namespace game::EventQuests {
namespace {

// One resource under the names that quest content may use for it, with the building that belongs
// to it.
struct TargetNames {
    std::string_view resourceName;
    /// The main game's name of the same resource, which its quest kinds know.
    std::string_view mainName;
    std::string_view buildingName;
};

// The order matters: a row's index is passed to `EventLook` as the resource number and selects the
// entry in `buildingTerms`, so both lists must stay aligned.
constexpr std::array<TargetNames, 3> targets{{
    {"ResourceA", "Buds", "BuildingA"},
    {"ResourceB", "Extracts", "BuildingB"},
    {"ResourceC", "Munchies", "BuildingC"},
}};

constexpr std::array<std::string_view, 3> buildingTerms{"Event Candy Kitchen", "Event Chocolatier",
                                                        "Event Shake Shop"};

/// A line that the event does not know keeps its stored name.
std::string EventLineName(std::string_view line) {
    const std::string term = "Event " + std::string(line);
    return platform::HasTerm(term) ? platform::Translate(term) : std::string(line);
}

// Takes the main game's name and returns the event's: "Extracts" is row 1 and gets the translated
// term of resource 1. A name outside the table is returned unchanged.
std::string EventResourceName(std::string_view mainTerm) {
    const auto found = std::ranges::find(targets, mainTerm, &TargetNames::mainName);
    return found == targets.end()
               ? std::string(mainTerm)
               : platform::Translate(EventLook::ResourceTerm(int(found - targets.begin())));
}

// Handed to `DescribeQuest` so that shared wording comes out with the event's line and resource
// names.
constexpr QuestNames eventNames{EventLineName, EventResourceName};

/// "event/candy_kettles" for "Candy Kettles".
std::string LinePicture(std::string_view line) {
    std::string name(line);
    std::ranges::transform(name, name.begin(), [](char letter) {
        return letter == ' ' ? '_'
                             : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    });
    return "event/" + name;
}

} // namespace

std::optional<int> ResourceOfTarget(std::string_view target) {
    const auto found = std::ranges::find_if(targets, [target](const TargetNames& names) {
        return names.resourceName == target || names.mainName == target;
    });
    return found == targets.end() ? std::nullopt : std::optional<int>(int(found - targets.begin()));
}

// Quests that unlock a line have the target type "Business" and are left out here, as they are
// measured in units and not as a flag.
std::optional<int> BuildingOfUnlock(const EventQuestData& quest) {
    if (quest.Type != "Unlock" || quest.TargetType == "Business") {
        return std::nullopt;
    }
    const auto found = std::ranges::find_if(targets, [&quest](const TargetNames& names) {
        return names.buildingName == quest.Target || names.mainName == quest.Target;
    });
    const int building = int(found - targets.begin());
    // A miss gives index 3 and is dropped together with building 0, so callers get 1 or 2 and may
    // look up the building before it.
    return found == targets.end() || building == 0 ? std::nullopt : std::optional<int>(building);
}

QuestTexts DescribeEventQuest(const EventQuestData& quest) {
    if (const auto building = BuildingOfUnlock(quest)) {
        const auto index = static_cast<size_t>(*building);
        const std::string name = platform::Translate(buildingTerms.at(index));
        const std::string title =
            platform::Translate("Event Quest Open Building", {{"building", name}});
        // For building 2 the long text names "Event Shake Shop", with "Event Chocolatier" as the
        // previous building and resource 1 as the resource.
        return {title, title,
                platform::Translate(
                    "Event Quest Open Building Long",
                    {{"building", name},
                     {"previous", platform::Translate(buildingTerms.at(index - 1))},
                     {"resource", platform::Translate(EventLook::ResourceTerm(*building - 1))}})};
    }
    // Works on a copy, as the target is rewritten: "ResourceA" becomes "Buds", which
    // `EventResourceName` then turns into the event's own word.
    EventQuestData asMain = quest;
    if (const auto resource = ResourceOfTarget(quest.Target)) {
        asMain.Target = targets.at(static_cast<size_t>(*resource)).mainName;
    }
    return DescribeQuest(asMain, eventNames);
}

std::string EventQuestPicture(const EventQuestData& quest) {
    // Checked before the resource lookup, because an unlock may name its building by the resource,
    // as "Munchies" does for building 2.
    if (const auto building = BuildingOfUnlock(quest)) {
        return EventLook::ResourceIcon(*building);
    }
    if (quest.TargetType == "Business") {
        return quest.Type == "Automate" ? "icons/automate" : LinePicture(quest.Target);
    }
    if (const auto resource = ResourceOfTarget(quest.Target)) {
        return EventLook::ResourceIcon(*resource);
    }
    EventQuestData asMain = quest;
    return QuestPicture(asMain);
}

std::string EventQuestChestPicture(const EventQuestData& quest) {
    // The chest that the event's opening shows.
    const std::string chest = ChestIdOfWord(quest.Reward);
    // A reward word that does not lead to a chest id gets the main game's chest picture instead.
    return IsChestId(chest) ? EventChestLook::ChestSprite(ChestTypeOf(chest))
                            : QuestChestPicture(quest);
}

} // namespace game::EventQuests
