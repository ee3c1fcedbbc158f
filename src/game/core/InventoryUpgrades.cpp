/*
 * Carries out paid upgrades of production lines, buildings and investments. Each purchase method
 * looks up its costs and the instance id of its card stack, then hands them to PayForUpgrade
 * together with a callback. The cloud function decides whether the upgrade is paid, and levels,
 * counters and success events change only in the callback once it is. Afterwards the inventory is
 * refreshed, on failure as well.
 */
#include "game/backend/PlayFabController.h"
#include "game/backend/Receipts.h"
#include "game/core/ExecuteCloudscriptResult.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/InvestmentUpgrade.h"
#include "game/core/UpgradeFamily.h"

namespace game {
namespace {

constexpr const char* upgradeFunction = "PurchaseProductionUpgrade";

PlayFabController& Gateway() {
    return *PlayFabController::PFC;
}

void LogDebug(std::string_view message) {
    if (Gateway().isDebug) {
        engine::Log(message);
    }
}

// Called once per paid upgrade by all three purchase methods, so the three counters advance
// together.
void CountUpgrade(MagnorClasses::PlayerSave& save) {
    ++save.UpgradesCollected;
    ++save.LifetimeUpgradesCompleted;
    ++save.DailyCompleteUpgrades;
}

// Raises the level first and then derives the multiplier for the new level. The result is worked
// out from the base, not from the current multiplier, so successive upgrades do not compound.
void RaiseInvestment(const std::string& name, MagnorClasses::InvestmentState& state, float base) {
    ++state.Level;
    LogDebug("Investment upgrade success");
    const InvestmentGroup group = GroupOfInvestment(name);
    const std::vector<int>& effects = InvestmentEffects(group, *Gateway().Globals);
    // The new level is the index into the effects. With 5 entries, rising from 3 to 4 uses the
    // last one, while rising to 5 keeps the multiplier as it was and avoids reading past the end.
    if (state.Level >= std::ssize(effects)) {
        return;
    }
    state.CurrentMultiplier = UpgradedMultiplier(group, base, effects[state.Level]);
    if (group == InvestmentGroup::Residential) {
        LogDebug(fmt::format("CurInvestment Multi: {0} + ({0} * ({1} / 100) CURLEVEL: {2} PRE: {0} "
                             "POST: {3} ActualMulti: {3}",
                             base, effects[state.Level], state.Level, state.CurrentMultiplier));
    }
}

} // namespace

// Calls the callback with true or false when the function answers, but not at all when the call
// itself fails; that path only reports, raises UpgradeFailed and refreshes. Work that must follow
// a backend error therefore cannot live in the callback.
void Inventory::PayForUpgrade(engine::Json cashCost, int cardCost, const std::string& instanceId,
                              std::function<void(bool paid)> answered) {
    Receipts::Call(
        this, upgradeFunction,
        {{"cashCost", std::move(cashCost)}, {"cardCost", cardCost}, {"instanceId", instanceId}},
        [this, answered = std::move(answered)](const platform::FunctionResult& answer) {
            const auto result =
                engine::TryFromJson<MagnorClasses::ExecuteCloudscriptResult>(answer.result);
            // An answer that cannot be parsed counts as unpaid. The server's message is logged
            // only if there is a parsed result to take it from.
            const bool paid = result && result->Succeeded();
            if (result && answer.HasResult() && !paid) {
                LogDebug("Production upgrade failed: " + result->Message);
            }
            // The callback comes before UpgradeFailed and the refresh, so on success the new level
            // is in place when the refresh starts.
            answered(paid);
            if (!paid) {
                UpgradeFailed.Raise();
            }
            RefreshInventory(true);
        },
        [this](const platform::BackendError& error) {
            ReportFailure(upgradeFunction, error);
            UpgradeFailed.Raise();
            RefreshInventory(true);
        });
}

void Inventory::PurchaseProductionUpgrade(MagnorClasses::BusinessState& currentBusinessState,
                                          const std::string& upgradeType) {
    using MagnorClasses::BusinessState;
    // A pointer to the chosen tier field lets the cost lookup and the later increase share one
    // path for both upgrade types.
    const auto tier =
        upgradeType == "Speed" ? &BusinessState::SpeedTier : &BusinessState::PowerTier;
    const auto& tables = *Gateway().Globals;
    // The present tier picks the cost of the next one: at tier 3, entry 3 is charged and the tier
    // then becomes 4. A tier beyond the table makes at() throw before anything is sent.
    const double cashCost = tables.ProductionUpgradeCost.at(currentBusinessState.*tier);
    const int cardCost = tables.ProductionUpgradeBreaks.at(currentBusinessState.*tier);
    // Any other type has no stack, so the server refuses it.
    const std::string stack = UpgradeCardIdLookUp(currentBusinessState, upgradeType);
    PayForUpgrade(cashCost, cardCost, stack,
                  [this, line = engine::Handle(currentBusinessState), tier, stack](bool paid) {
                      if (paid && line) {
                          LogDebug("Production upgrade completed successfully");
                          // Increased before it is passed, so the event carries the new tier.
                          Gateway().UpgradeEvent(stack, ++(*line.*tier));
                          CountUpgrade(Save());
                          ProductionUpgradeComplete.Raise();
                      }
                      Gateway().SetUserData(false);
                      Gateway().GetPlayerNetworth(false);
                  });
}

void Inventory::PurchaseBuildingUpgrade(const std::string& catalogId, int upgradeCardCost,
                                        int upgradeCashCost) {
    const std::string stack = BuildingCardIdLookUp(catalogId);
    PayForUpgrade(upgradeCashCost, upgradeCardCost, stack,
                  [this, family = FindUpgradeFamily(catalogId), stack, upgradeCashCost](bool paid) {
                      if (paid) {
                          LogDebug("Building upgrade completed successfully");
                          const int level = family ? RaiseLevel(*family) : 0;
                          CountUpgrade(Save());
                          // Comes after RaiseLevel and CountUpgrade, so the save already holds the
                          // new level and counters.
                          Gateway().SetUserData(false);
                          BuildingUpgradeComplete.Raise();
                          Gateway().BuildingUpgradeEvent(stack, level, upgradeCashCost);
                      }
                      Gateway().GetPlayerNetworth(false);
                  });
}

// Increases the save field that the family points to, applies the level, and returns it for the
// purchase report.
int Inventory::RaiseLevel(const UpgradeFamily& family) {
    const int level = ++(Save().*family.level);
    if (family.id == "B4Storage") {
        // Raised after the level has gone up but before ApplyLevel, unlike the lane, train and
        // worker events below, whose listeners see the applied level.
        FactoryStorageBought.Raise();
    }
    family.ApplyLevel(Save(), *Gateway().Globals);
    // The pairs hold references, so Raise reaches the subscribers of the inventory's own events.
    const std::pair<std::string_view, engine::Event&> sequels[]{{"B4Line", FactoryLaneBought},
                                                                {"B5Train", TrainLaneBought},
                                                                {"B5Workers", TrainWorkersBought}};
    for (const auto& [id, bought] : sequels) {
        if (id == family.id) {
            bought.Raise();
        }
    }
    return level;
}

void Inventory::PurchaseInvestmentUpgrade(engine::Owner investment,
                                          const std::string& investmentName,
                                          MagnorClasses::InvestmentState& state,
                                          const MagnorClasses::InvestmentData& data) {
    const auto& tables = *Gateway().Globals;
    // The level before the upgrade selects both costs, as with production tiers.
    PayForUpgrade(tables.InvestmentUpgradeCosts.at(state.Level),
                  tables.InvestmentUpgradeBreaks.at(state.Level),
                  InvestCardIdLookUp(investmentName),
                  [this, investment, investmentName, &state, base = data.Multiplier](bool paid) {
                      if (paid && investment.IsAlive()) {
                          RaiseInvestment(investmentName, state, base);
                          CountUpgrade(Save());
                          BuildingUpgradeComplete.Raise();
                      }
                      Gateway().GetPlayerNetworth(false);
                      Gateway().SetUserData(false);
                  });
}

} // namespace game
