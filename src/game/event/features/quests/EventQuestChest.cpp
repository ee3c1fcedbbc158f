#include "game/event/features/quests/EventQuestChest.h"

#include "engine/Numbers.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/features/quests/EventQuest.h"
#include "game/progression/quests/QuestStates.h"

#include <array>

namespace game::EventQuests {
namespace {

constexpr std::array<std::string_view, 3> resourceLines{"resourceA", "resourceB", "resourceC"};

void Credit(EventInventory& wallet, const DisplayRewardModel& line) {
    const double quantity = engine::ParseDouble(line.quantity).value_or(0);
    if (!(quantity > 0)) {
        return;
    }
    if (line.rewardType == "cash") {
        wallet.AddCash(quantity);
    } else if (line.rewardType == "workers") {
        wallet.AddWorkers(quantity);
    } else if (const auto* found = std::ranges::find(resourceLines, line.rewardType);
               found != resourceLines.end()) {
        wallet.AddResource(EventBuildings()[size_t(found - resourceLines.begin())], quantity);
    }
    // Diamonds and time travel are the backend's: its grant comes with the next inventory read.
}

} // namespace

void OpenPrebuiltQuestChest(EventQuest& card) {
    EventGameHandler& root = *EventGameHandler::eGameHandler;
    EventPlayerSave& save = *root.eventPlayerSave;
    std::string& state = save.QuestStates[card.quest.Level][card.quest.Id];
    if (state != QuestState::completed || card.rewardsList.empty() || !root.eInventory) {
        return;
    }
    for (const DisplayRewardModel& line : card.rewardsList) {
        Credit(*root.eInventory, line);
    }
    state = QuestState::collected;
    ++save.TotalQuestsCompleted;
    card.SetState();
    root.SetUserEventData("quest complete");
}

} // namespace game::EventQuests
