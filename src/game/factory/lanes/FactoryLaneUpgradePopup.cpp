/*
 * Lets the player pick one of three upgrade tracks for a lane, see what the next level brings and
 * costs, and buy it. A common step record hides that the three upgrade tables have different row
 * types. Selecting a track looks up and shows its next level; confirming looks it up again, spends
 * the diamonds, raises the level, saves and closes. The lane must be set before the panel is
 * refreshed, because the track levels are read from it.
 */
#include "game/factory/lanes/FactoryLaneUpgradePopup.h"

#include "engine/Numbers.h"
#include "game/backend/PlayFabController.h"
#include "game/core/Inventory.h"
#include "game/factory/Factory.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/FactoryTables.h"
#include "game/factory/lanes/FactoryLane.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

namespace game {
namespace {

struct Track {
    const char* name;
    const char* title;
    const char* icon;
    /// What stands before the percentage, for the next level and for the last.
    const char* nextBenefit;
    const char* lastBenefit;
    void (*sound)();
};

// Indexed by the numeric value of UpgradeType, so the rows must stay in the order of that enum.
// The name also serves as the button's node name and as the upgrade type in the reported event.
const Track tracks[] = {
    {"Speed", "SPEED UPGRADE", "icons/speed", "Lane Speed Next", "Lane Speed Last",
     AudioPlayer::SpeedUpgradeFX},
    {"Efficiency", "EFFICIENCY UPGRADE", "icons/wrench", "Lane Cost Next", "Lane Cost Last",
     AudioPlayer::PowerUpgradeFX},
    {"Magic", "MAGIC UPGRADE", "icons/magic_chance", "Lane Magic Next", "Lane Magic Last",
     AudioPlayer::MagicUpgradeFX},
};

const Track& TrackOf(UpgradeType type) {
    return tracks[static_cast<size_t>(type)];
}

/// One level of any track.
struct Step {
    int price;
    float percent;
};

// The member pointer picks the percentage field, which is named differently in each table; the
// result is empty when the level has no row.
template <class Row>
std::optional<Step> StepIn(const std::vector<Row>& rows, int level, float Row::*percent) {
    const Row* row = FindRow(rows, &Row::Level, level);
    return row ? std::optional(Step{row->DiamondsCost, row->*percent}) : std::nullopt;
}

std::optional<Step> FindStep(UpgradeType type, int level) {
    const FactoryLaneUpgrades& table = *factoryLaneUpgrades;
    if (type == UpgradeType::Speed) {
        return StepIn(table.LaneSpeedUpgrades, level, &LaneSpeedUpgrade::TimeDecreaseInPercentage);
    }
    if (type == UpgradeType::Magic) {
        return StepIn(table.LaneMagicUpgrades, level,
                      &LaneMagicUpgrade::ChanceIncreaseInPercentage);
    }
    auto step = StepIn(table.LaneEfficiencyUpgrades, level,
                       &LaneEfficiencyUpgrade::CostDecreaseInPercentage);
    if (step) {
        // The efficiency table stores the share of the cost that remains, as LaneFormulas::Costs
        // uses it, so a stored 90 is shown as a 10 percent saving.
        step->percent = 100 - step->percent;
    }
    return step;
}

} // namespace

FactoryLaneUpgradePopup::FactoryLaneUpgradePopup()
    : FactoryWindow("LaneUpgradePopup", "Factory Lane Upgrade", Sound::Closing) {
    AddDiamondDisplay();
    for (size_t index = 0; index < trackButtons.size(); ++index) {
        ui::Button& button = *(trackButtons[index] = &Add<ui::Button>(tracks[index].name));
        button.SetSprite(tracks[index].icon);
        // The index is captured by value because the loop variable is gone by the time a click
        // arrives.
        button.Clicked.Subscribe(this, [this, index] { OnUpgradeSelect(UpgradeType(index)); });
    }
    Levels.SetSpriteSheet("levels");
    NoneSelectBtn.SetInteractable(false);
    MaxLVBtn.SetInteractable(false);
    ConfirmBtn.Clicked.Subscribe(this, &FactoryLaneUpgradePopup::OnConfirm);
}

engine::Routine FactoryLaneUpgradePopup::ShowRoutine(FactoryLane* lane) {
    // Checks once per frame and opens only after the inventory has been retrieved, so the lane
    // must outlive the wait.
    while (!engine::Find<Inventory>()->inventoryRetrieved) {
        co_await engine::NextFrame{};
    }
    if (Open()) {
        laneToUpgrade = lane;
        Title.SetText(
            platform::Translate("Lane Upgrades Title", {{"lane", std::to_string(lane->ID + 1)}}));
        ShowChoice(std::nullopt, false);
    }
}

// Sets the whole panel to one of three states: nothing chosen, a track with a next level, or a
// track at its last level. An empty track equals no index, so no button is then marked as
// selected.
void FactoryLaneUpgradePopup::ShowChoice(std::optional<UpgradeType> track, bool atLastLevel) {
    for (size_t index = 0; index < trackButtons.size(); ++index) {
        trackButtons[index]->SetTrait("selected", engine::Trait(track == UpgradeType(index)));
        trackButtons[index]->SetTrait("level", laneToUpgrade->Level(UpgradeType(index)));
    }
    InfoPanel.SetActive(track.has_value());
    NoneSelectPanel.SetActive(!track);
    NoneSelectBtn.SetActive(!track);
    MaxLVBtn.SetActive(atLastLevel);
    ConfirmBtn.SetActive(track && !atLastLevel);
}

void FactoryLaneUpgradePopup::OnUpgradeSelect(UpgradeType track) {
    AudioPlayer::standardClickFX();
    const Track& texts = TrackOf(track);
    const int level = laneToUpgrade->Level(track);
    const auto next = FindStep(track, level + 1);
    // At the last level the current row is shown instead: with rows up to 5, level 4 offers row 5,
    // while level 5 finds no row 6 and falls back to row 5 as the maximum.
    const auto shown = next ? next : FindStep(track, level);
    if (!shown) {
        // Returning before upgradeType is set leaves the earlier choice in place.
        engine::LogError(
            fmt::format("{} upgrade level:{} definition is not found!", texts.name, level + 1));
        return;
    }
    upgradeType = track;
    Name.SetText(platform::Translate(texts.title));
    Icon.SetSprite(texts.icon);
    Levels.SetText(
        next ? platform::Translate("Factory Level Step", {{"from", std::to_string(level)},
                                                          {"to", std::to_string(level + 1)}})
             : platform::Translate("MAX LEVEL"));
    Benefits.SetText(platform::Translate(next ? texts.nextBenefit : texts.lastBenefit,
                                         {{"percent", engine::ToText(shown->percent)}}));
    ConfirmBtn.SetText(FactoryCommon::PriceCaption(ScriptLocalization::UPGRADE(), shown->price));
    FactoryCommon::SetAffordable(ConfirmBtn, FactoryCommon::Diamonds() >= shown->price);
    ShowChoice(track, !next);
}

void FactoryLaneUpgradePopup::OnConfirm() {
    const Track& track = TrackOf(upgradeType);
    const int level = laneToUpgrade->Level(upgradeType);
    const auto next = FindStep(upgradeType, level + 1);
    // Price and balance are checked again with the values that hold at the click.
    if (!next || FactoryCommon::Diamonds() < next->price) {
        return;
    }
    auto& gateway = *PlayFabController::PFC;
    gateway.CloudSpendCurrency("diamonds", next->price,
                               fmt::format("Factory Lane{}: {} upgrade from {} to {}",
                                           laneToUpgrade->ID, track.name, level, level + 1),
                               true);
    engine::Find<Inventory>()->RefreshInventory(true);
    // The old level was copied beforehand, so the event below still reports the step from it.
    // Saving comes after this line so that the new level can be stored.
    laneToUpgrade->SetLevel(upgradeType, level + 1);
    track.sound();
    Factory::FactoryPage->SaveFactoryData();
    FactoryCommon::CountLaneUpgrade();
    gateway.SendPlayerEvent("Factory_lane_upgrade",
                            {{"Player_Level", FactoryCommon::Save().PlayerLevel},
                             {"Lane_ID", laneToUpgrade->ID},
                             {"Upgrade_Type", track.name},
                             {"Upgrade_From", level},
                             {"Upgrade_To", level + 1},
                             {"Upgrade_cost", next->price}});
    Hide();
}

} // namespace game
