/*
 * Answers questions about upgrade cards by id or reward type: the level comes from the event save
 * through the upgrade table, and the kind checks are passed straight on to `CardHandler`.
 */
#include "game/event/upgrades/EventCardHandler.h"

#include "game/cards/CardHandler.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/upgrades/EventUpgradeTable.h"

namespace game {

int EventCardHandler::GetLevel(std::string_view catalogId) {
    const EventUpgradeRow* row = FindEventUpgrade(catalogId);
    const auto& root = EventGameHandler::eGameHandler;
    // Both the row and the handler are checked before the save is reached, so a caller may ask
    // early or with an unknown id and gets 0.
    return row && root ? *root->eventPlayerSave.*row->level : 0;
}

bool EventCardHandler::IsCardProduction(std::string_view rewardType) {
    return CardHandler::IsCardProduction(rewardType);
}

bool EventCardHandler::IsCardBuilding(std::string_view rewardType) {
    return CardHandler::IsCardBuilding(rewardType);
}

bool EventCardHandler::IsCardGlobal(std::string_view rewardType) {
    return CardHandler::IsCardGlobal(rewardType);
}

bool EventCardHandler::IsCardInvestment(std::string_view rewardType) {
    return CardHandler::IsCardInvestment(rewardType);
}

} // namespace game
