#pragma once

#include "engine/Component.h"

namespace game {

/// The player's investments.
class InvestmentsHandler : public engine::Component {
public:
    // --- What the running ones do for production ---
    int B1InvestmentPower = 1;
    int B2InvestmentPower = 1;
    int B3InvestmentPower = 1;
    /// In percent.
    float GreenhouseCashBonus = 0;
    float LabCashBonus = 0;
    float BakeryCashBonus = 0;
    /// The Campsite's and the Human Resources Office's parts together; 0.25 for a quarter more.
    double workersShare = 0;
};

} // namespace game
