#include "game/cards/ChainCard.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

template <class T> const T& Known(const T* found, std::string_view catalogId) {
    if (!found) {
        throw std::invalid_argument("No building or global card: " + std::string(catalogId));
    }
    return *found;
}

bool WasSeen(const std::string& catalogId) {
    return std::ranges::count(GameHandler::GH->PlayerSave->IsNewUpgrade, catalogId) > 0;
}

} // namespace

const MagnorClasses::GlobalVariables& CardTables() {
    return PlayFabController::PFC->Globals.value();
}

ChainCard::ChainCard(std::string_view catalogId)
    : info(Known(FindCard(catalogId), catalogId)),
      family(Known(FindUpgradeFamily(catalogId), catalogId)) {}

int ChainCard::Level() const {
    return *GameHandler::GH->PlayerSave.*family.level;
}

int ChainCard::Held() const {
    return engine::Find<Inventory>()->GetCurrentEpicLegCards(info.id);
}

const std::vector<int>& ChainCard::Breaks() const {
    return CardTables().*family.breaks;
}

const std::vector<int>& ChainCard::Costs() const {
    return CardTables().*family.costs;
}

int ChainCard::LevelLimit() const {
    if (info.kind == CardKind::Global) {
        return std::numeric_limits<int>::max();
    }
    if (info.id == "B4Line") {
        return 7;
    }
    return info.id == "B5Train" ? 3 : 10;
}

bool ChainCard::IsAtEnd() const {
    return Level() >= std::min(family.MaxLevel(CardTables()), LevelLimit());
}

bool ChainCard::CheckUpgrade() const {
    return !IsAtEnd() && Held() >= Breaks().at(Level());
}

bool ChainCard::IsNew() const {
    return Held() > 0 && !WasSeen(info.id);
}

void ChainCard::MarkSeen() const {
    if (!WasSeen(info.id)) {
        GameHandler::GH->PlayerSave->IsNewUpgrade.push_back(info.id);
    }
}

} // namespace game
