/*
 * Sorts catalog ids by the kind of their registered card and reads bought levels from the player's
 * save. An id that no card has fits no kind, and one without an upgrade family has level 0.
 */
#include "game/cards/CardHandler.h"

#include "game/core/Cards.h"
#include "game/core/GameHandler.h"
#include "game/core/UpgradeFamily.h"

namespace game {
namespace {

bool IsOfKind(std::string_view id, CardKind kind) {
    const CardInfo* card = FindCard(id);
    return card && card->kind == kind;
}

} // namespace

int CardHandler::GetLevel(std::string_view catalogId) {
    const UpgradeFamily* family = FindUpgradeFamily(catalogId);
    // `family->level` is a pointer to a member of the save, so this one expression serves every
    // family.
    return family ? *GameHandler::GH->PlayerSave.*family->level : 0;
}

bool CardHandler::IsCardProduction(std::string_view rewardType) {
    return IsOfKind(rewardType, CardKind::Production);
}

bool CardHandler::IsCardBuilding(std::string_view rewardType) {
    return IsOfKind(rewardType, CardKind::Building) || IsCardGlobal(rewardType);
}

bool CardHandler::IsCardInvestment(std::string_view rewardType) {
    return IsOfKind(rewardType, CardKind::Investment);
}

bool CardHandler::IsCardGlobal(std::string_view rewardType) {
    return IsOfKind(rewardType, CardKind::Global);
}

} // namespace game
