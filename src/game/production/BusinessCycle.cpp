/*
 * Computes how long a line's cycle takes and what it yields, and pays that out when a cycle
 * completes. GetSpeed has to run before GetProduction, because it stores the high-speed factor
 * that GetProduction multiplies into its result. RefreshOutput uses the pair for the displayed
 * figure, and ProductionComplete uses it for the real payout. The results are also written to the
 * line's BusinessState, so both methods change state despite their names.
 */
#include "engine/World.h"
#include "game/production/Business.h"
#include "game/production/LineRow.h"
#include "game/production/Surroundings.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/FTUEReborn.h"

namespace game {
namespace {

/// The tutorial lets the first buds and the first cloned plants fly.
void PlayTutorialParticles(const std::string& line) {
    const auto& save = Surroundings::Save();
    const auto& tutorial = engine::Find<FTUEReborn>();
    // Past level 1, or without a tutorial in the scene, no particles fly.
    if (save.PlayerLevel != 1 || !tutorial) {
        return;
    }
    if (save.LifetimeQuests <= 0 && line == "Plants") {
        tutorial->budsEmitter.Emit(5);
    } else if (save.LifetimeQuests == 1 && line == "Clones") {
        tutorial->plantsEmitter.Emit(5);
    }
}

} // namespace

float Business::GetSpeed() {
    const auto& save = Surroundings::Save();
    auto& line = *BusinessState;
    const LineFormulas::Cycle cycle = LineFormulas::CycleOf({
        .baseSpeed = ThisBusiness.BaseSpeed,
        .tierEffect =
            line.SpeedTier > 0 ? ThisBusiness.SpeedUpgradeEffect.value_or(line.SpeedTier, 1) : 1,
        .building = save.*building.speedMultiplier,
        .global = save.GSpeedMultiplier,
        .research = Surroundings::ResearchFactor(building.speedResearch),
        .manager = managerSpeedMulti,
    });
    highSpeedMutliplier = cycle.highSpeedFactor;
    line.CurrentSpeed = cycle.seconds;
    return cycle.seconds;
}

double Business::GetProduction(bool isReal) {
    const auto& save = Surroundings::Save();
    auto& line = *BusinessState;
    double output = LineFormulas::OutputOf({
        .units = line.CurrentUnits,
        .baseProduction = ThisBusiness.BaseProduction,
        .tierEffect = ThisBusiness.PowerUpgradeEffect.value_or(line.PowerTier, 1),
        .building = save.*building.powerMultiplier,
        .global = save.GPowerMultiplier,
        .research = Surroundings::ResearchFactor(building.OutputResearch()),
        .investment = Surroundings::InvestmentPower(building),
        .manager = managerPowerMulti,
        .doubled = Surroundings::IsOutputDoubled(),
    });
    // Stored before the crit and the high-speed factor are applied; RefreshOutput replaces it with
    // the figure to display.
    line.CurrentProduction = output;
    line.CurrentMagicChance =
        LineFormulas::CritChance(Surroundings::ResearchFactor(building.CritResearch()),
                                 save.*building.magicModifier, save.GMagicModifier);
    line.CurrentMagicPower = LineFormulas::CritMultiplier(
        Surroundings::Tables().BaseProductionMagicMultiplier, save.*building.magicPowerMultiplier,
        save.GMagicPowerMultiplier, managerMagicMulti);
    // Only a real cycle rolls for a crit. An estimate leaves critHit as the last real cycle set
    // it.
    if (isReal) {
        critHit = engine::RandomRange(1, 101) <= line.CurrentMagicChance;
        if (critHit) {
            output *= line.CurrentMagicPower;
        }
    }
    return output * highSpeedMutliplier;
}

bool Business::IsFast() const {
    return BusinessState->SpeedTier > 0 && BusinessState->CurrentSpeed <= LineFormulas::fastCycle;
}

double Business::RefreshOutput() {
    const float speed = GetSpeed();
    const double output = GetProduction(false);
    // A fast line reports output per second instead of per cycle: 10 units from a cycle of 0.5
    // seconds, if that counts as fast, become 20.
    return BusinessState->CurrentProduction = IsFast() ? output / speed : output;
}

void Business::SetBonuses() {
    RefreshOutput();
    rowIsStale = true;
}

double Business::ProductionComplete() {
    PlayTutorialParticles(ThisBusiness.Name);
    const float speed = GetSpeed();
    const double units = GetProduction(true);
    BusinessState->CurrentProductionProgress = 0;
    // The next tap after a completed cycle counts as a first click again, which OnClick gives no
    // extra progress.
    firstProductionClick = true;
    rowIsStale = true;

    if (ThisBusiness.Id == 1) {
        Surroundings::Save().*building.resource += units;
    } else if (previousBusiness) {
        previousBusiness->AddUnits(units);
        // Cycles shorter than a second show no floating number, though their units are still
        // added.
        if (speed >= 1 && units > 0) {
            previousBusiness->row.FloatAdded(units, critHit);
        }
    }
    return units;
}

void Business::OnClick() {
    tapFtueTimer = 0;
    if (Surroundings::Save().FTUESteps.contains("Tap")) {
        tapTutorialArrow.SetActive(false);
    }
    AudioPlayer::standardClickFX();
    // A line without units has nothing to produce with, so the tap does not start it.
    if (BusinessState->CurrentUnits > 0) {
        productionActive = true;
    }
    const float speed = GetSpeed();
    // The exchange clears the flag and returns its old value: the first tap adds no progress, and
    // the second and later ones push the running cycle forward.
    if (!std::exchange(firstProductionClick, false)) {
        BusinessState->CurrentProductionProgress += LineFormulas::TapProgress(speed);
    }
}

} // namespace game
