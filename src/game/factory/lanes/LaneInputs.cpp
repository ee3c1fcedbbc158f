/*
 * Finds, checks and takes the inputs of a run. The good being made decides the source: a raw good
 * is paid from balances in the player's save or a business line, a finished good from the factory
 * storages. Reading and paying use the same lookup, so they act on the same balance.
 */
#include "game/factory/lanes/LaneInputs.h"

#include "engine/Numbers.h"
#include "game/factory/Factory.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/FactoryTables.h"
#include "game/production/Business.h"
#include "game/production/BusinessHandler.h"

namespace game::LaneInputs {
namespace {

struct LineSource {
    std::string_view dataName;
    std::string_view type;
    int id;
};

// Maps a data name from the lookup table to the type and id that FindLine expects.
constexpr LineSource lineSources[] = {
    {"BusinessB2Units", "B", 2}, {"BusinessC2Units", "C", 2}, {"BusinessB3Units", "B", 3}};

// Returns a pointer to the live balance, so that Pay changes the balance itself. It is null when
// the lookup row, the data name or the line is not found.
Observed<double>* RawBalance(const ProductionCost& cost) {
    const auto* lookup = FindRow(factoryGoods->ResourceLookups, &ResourceLookup::ID, cost.ID);
    if (!lookup) {
        return nullptr;
    }
    if (lookup->DataName == "BudsUnits") {
        return &FactoryCommon::Save().ResourceAUnits;
    }
    if (lookup->DataName == "ExtractsUnits") {
        return &FactoryCommon::Save().ResourceBUnits;
    }
    for (const LineSource& source : lineSources) {
        if (source.dataName == lookup->DataName) {
            Business* line = engine::Find<BusinessHandler>()->FindLine(source.type, source.id);
            return line ? &line->BusinessState->CurrentUnits : nullptr;
        }
    }
    return nullptr;
}

} // namespace

double Available(const FactoryGoods& goods, const ProductionCost& cost) {
    if (goods.IsRaw()) {
        const Observed<double>* balance = RawBalance(cost);
        return balance ? balance->Get() : 0;
    }
    const FactoryGoodsStorage* storage = Factory::FactoryPage->Storage.Find(cost.ID);
    return storage ? storage->Inventory() : 0;
}

bool IsHeld(const FactoryGoods& goods, const ProductionCost& cost) {
    // An input without a source counts as 0, so any positive amount of it is short and the run
    // does not start.
    return Available(goods, cost) >= cost.Amount();
}

void Pay(const FactoryGoods& goods, const ProductionCost& cost) {
    if (goods.IsRaw()) {
        if (Observed<double>* balance = RawBalance(cost)) {
            *balance -= std::trunc(cost.Amount());
        }
    } else if (FactoryGoodsStorage* storage = Factory::FactoryPage->Storage.Find(cost.ID)) {
        storage->SetInventory(storage->Inventory() - engine::ToInt(cost.Amount()));
    }
}

} // namespace game::LaneInputs
