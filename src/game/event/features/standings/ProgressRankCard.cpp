/*
 * Draws one milestone of the progress track against the player's event level. Start turns the
 * node's name into a level and copies the matching milestone; UpdateProgressRank then redraws from
 * that copy and the event save. A redraw asked for before the milestone is found or the event has
 * loaded does nothing, so it has to be asked for again after loading.
 */
#include "game/event/features/standings/ProgressRankCard.h"

#include "game/core/MoneyFormat.h"
#include "game/event/core/EventDataHolder.h"
#include "game/event/core/EventGameHandler.h"
#include "game/rewards/RewardLook.h"
#include "platform/Localization.h"

#include <charconv>

namespace game {
namespace {

/// The quest states that count as done for the level bar.
constexpr std::string_view collectedState = "Collected";

// The whole name must be a number: "12" gives 12, while "12a" and an empty name give nothing.
std::optional<int> LevelOfName(const std::string& name) {
    int level = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), level);
    return error == std::errc() && end == name.data() + name.size() ? std::optional(level)
                                                                    : std::nullopt;
}

// Reads the rarity from the start of the id. An id with none of these prefixes counts as
// legendary.
std::string RarityOfItem(const std::string& itemId) {
    for (const char* rarity : {"uncommon", "common", "epic", "legendary"}) {
        if (itemId.starts_with(rarity)) {
            return rarity;
        }
    }
    return "legendary";
}

} // namespace

ProgressRankCard::ProgressRankCard() {
    SetView("event/standings/ProgressRankCard");
    completedObject.SetActive(false);
    progressObject.SetActive(false);
}

void ProgressRankCard::Start() {
    const auto level = LevelOfName(NodeName());
    if (!level || !EventDataHolder::EDH) {
        return;
    }
    const auto& milestones = EventDataHolder::EDH->ThisEventData().ProgressRewards;
    const auto found =
        std::ranges::find(milestones, *level, &EventDataHandler::ProgressReward::Level);
    if (found != milestones.end()) {
        thisProgressCard = *found;
        UpdateProgressRank();
    }
}

// Gives {0, 0} when there is no event or the save holds no quests for the level.
std::pair<int, int> ProgressRankCard::LevelProgress(int level) {
    const auto& root = EventGameHandler::eGameHandler;
    if (!root) {
        return {0, 0};
    }
    const auto& states = root->eventPlayerSave->QuestStates;
    const auto found = states.find(level);
    if (found == states.end()) {
        return {0, 0};
    }
    int collected = 0;
    for (const auto& [id, state] : found->second) {
        // Only the start of the state is compared, so a state that adds something after
        // "Collected" counts too.
        collected += state.starts_with(collectedState) ? 1 : 0;
    }
    return {collected, static_cast<int>(found->second.size())};
}

void ProgressRankCard::UpdateProgressRank() {
    const auto& root = EventGameHandler::eGameHandler;
    if (!thisProgressCard || !root || !root->loadingComplete) {
        return;
    }
    const EventDataHandler::ProgressReward& milestone = *thisProgressCard;
    const int level = root->eventPlayerSave->PlayerLevel;
    levelText.SetLiteral(std::to_string(milestone.Level));
    rankTitleText.SetText(platform::Translate(milestone.Title));
    rewardQuantityText.SetLiteral("x" + MoneyFormat::FormatNumber(milestone.Quantity));
    itemId = milestone.ItemId;
    rewardIcon.SetSprite(RewardIcon(itemId, RarityOfItem(itemId)));
    // For a player at level 5, milestone 4 is done, 5 is current and 6 is ahead.
    const char* state = milestone.Level < level    ? "done"
                        : milestone.Level == level ? "current"
                                                   : "ahead";
    SetTrait("state", engine::Trait(std::string(state)));
    completedObject.SetActive(milestone.Level < level);
    progressObject.SetActive(milestone.Level == level);
    if (milestone.Level == level) {
        // With three of the level's five quests collected the text reads "3 / 5".
        const auto [collected, quests] = LevelProgress(level);
        progressText.SetLiteral(std::to_string(collected) + " / " + std::to_string(quests));
    } else if (milestone.Level > level) {
        progressText.SetLiteral("");
    }
}

} // namespace game
