/*
 * Shows a building's lines once it is unlocked, and until then the level, price and progress that
 * lead there. The first building is open from the start; the others each have a `Gate` and are
 * paid for with the previous building's resource. `CanUnlock` adds the wallet check to
 * `IsUnlockDue`. `Unlock` changes the save without calling `Refresh`, which is what brings the
 * page in line with the save.
 */
#include "game/production/BuildingPage.h"

#include "game/core/Inventory.h"
#include "game/core/MoneyFormat.h"
#include "game/production/Business.h"
#include "game/production/Surroundings.h"
#include "game/shell/ScriptLocalization.h"

namespace game {
namespace {

/// What opens a building. It is paid in the resource of the building before it.
struct Gate {
    int level;
    bool Building::Save::*unlocked;
    std::string Building::Tables::*cost;
    const std::string& (*description)();
};

const Gate& GateOf(const Building& building) {
    static constexpr std::array<Gate, 2> gates{{
        {3, &Building::Save::ResourceBUnlocked, &Building::Tables::BuildingBUnlockCost,
         ScriptLocalization::LaboratoryLockedDescription},
        {5, &Building::Save::ResourceCUnlocked, &Building::Tables::BuildingCUnlockCost,
         ScriptLocalization::MunchiesLockedDescription},
    }};
    // Building 1 takes gate 0 and building 2 gate 1. Building 0 has no gate and would make `at`
    // throw, so callers rule it out first through `IsUnlocked`.
    return gates.at(building.index - 1);
}

Observed<double>& PaymentFor(const Building& building) {
    return Surroundings::Save().*Buildings().at(building.index - 1).resource;
}

} // namespace

BuildingPage::BuildingPage(const Building& building)
    : Window("production/BuildingPage", ui::Layer::Page), building(building) {
    SetTrait("place", std::string(building.place));
    SetEnabled(building.index == 0);
    lockedGroup.SetActive(false);
    MakeContentsWhenEnabled([this] {
        // From here on `HasShownRows` stays true, so a line that moves to this page later has its
        // row made by `Business::SetState`.
        rowsMade = true;
        for (int index = 0; index < lines.ChildCount(); ++index) {
            if (auto* line = dynamic_cast<Business*>(&lines.Child(index))) {
                line->row.Made();
            }
        }
    });
}

bool BuildingPage::IsUnlocked() const {
    return building.index == 0 || Surroundings::Save().*GateOf(building).unlocked;
}

bool BuildingPage::HasLevel() const {
    return Surroundings::Save().PlayerLevel >= GateOf(building).level;
}

double BuildingPage::Saved() const {
    return PaymentFor(building);
}

double BuildingPage::Goal() const {
    return MoneyFormat::ParseNumber(Surroundings::Tables().*GateOf(building).cost);
}

bool BuildingPage::IsUnlockDue() const {
    return !IsUnlocked() && HasLevel() && Saved() >= Goal();
}

bool BuildingPage::CanUnlock() const {
    return IsUnlockDue() && engine::Find<Inventory>()->inventoryRetrieved;
}

void BuildingPage::Unlock() {
    Surroundings::Save().*GateOf(building).unlocked = true;
    PaymentFor(building) -= Goal();
}

void BuildingPage::Refresh() {
    const bool unlocked = IsUnlocked();
    unlockedCanvas.SetEnabled(unlocked);
    lockedGroup.SetActive(!unlocked);
    // The two groups are switched even on a disabled page, but the texts are not written, so a
    // locked page needs another `Refresh` once it is enabled.
    if (unlocked || !IsEnabled()) {
        return;
    }
    const Gate& gate = GateOf(building);
    progress.SetActive(HasLevel());
    // Capped so that a surplus leaves the bar full: 25 saved of 100 gives 0.25, and 150 gives 1.
    progress.SetValue(static_cast<float>(std::min(Saved() / Goal(), 1.0)));
    progressText.SetText(MoneyFormat::FormatNumber(Saved()) + " / " +
                         Surroundings::Tables().*gate.cost);
    descriptionText.SetText(
        HasLevel() ? gate.description()
                   : fmt::format("{} {}", ScriptLocalization::Available_on_level(), gate.level));
    unlockButton.SetText(ScriptLocalization::Unlock());
    unlockButton.SetActive(CanUnlock());
}

} // namespace game
