/*
 * Defines the factory's three title tables and keeps its save document local to these lines, so
 * that the rest of the game reads and writes it through the two functions below.
 */
#include "game/factory/FactoryTables.h"

namespace game {
namespace {

const SaveDocument<FactorySaveData> factoryData("FactorySaveData");

} // namespace

const TitleTable<FactoryGoodsInfos> factoryGoods("FactoryGoods");
const TitleTable<FactoryLaneUpgrades> factoryLaneUpgrades("FactoryLaneUpgrades");
const TitleTable<FactoryStorageUpgrades> factoryStorageUpgrades("FactoryStorageUpgrades");

FactorySaveData LoadedFactoryData() {
    const FactorySaveData* loaded = factoryData.Loaded();
    return loaded ? *loaded : FactorySaveData{};
}

void SetFactoryData(const FactorySaveData& data) {
    factoryData.Write(data);
}

} // namespace game
