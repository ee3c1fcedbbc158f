#pragma once

#include "engine/Numbers.h"

/// The shares of the workers per second, each a whole number.
namespace game::WorkerFormulas {

struct BuildingFactors {
    int trades = 0;
    int perTrade = 1;
    int building = 1;
    int global = 1;
    float buildingResearch = 1;
    /// Covers the three buildings.
    float buildingsResearch = 1;
    /// Covers the depot too.
    float workersResearch = 1;
};

inline double BuildingRate(const BuildingFactors& factors) {
    const auto workers = static_cast<float>(static_cast<double>(factors.trades) * factors.perTrade *
                                            factors.building * factors.global);
    return engine::RoundHalfEven(factors.workersResearch * (factors.buildingsResearch *
                                                            (factors.buildingResearch * workers)));
}

inline double DepotRate(int shipments, int perShipment, int depotMultiplier,
                        float workersResearch) {
    const double workers = static_cast<double>(shipments) * perShipment * depotMultiplier;
    return engine::RoundHalfEven(workersResearch * static_cast<float>(workers));
}

} // namespace game::WorkerFormulas
