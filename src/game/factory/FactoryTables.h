#pragma once

#include "game/backend/Documents.h"
#include "game/factory/FactoryRecords.h"

namespace game {

extern const TitleTable<FactoryGoodsInfos> factoryGoods;
extern const TitleTable<FactoryLaneUpgrades> factoryLaneUpgrades;
extern const TitleTable<FactoryStorageUpgrades> factoryStorageUpgrades;

/// As it was read at loading; empty for a player who has none.
FactorySaveData LoadedFactoryData();
void SetFactoryData(const FactorySaveData& data);

} // namespace game
