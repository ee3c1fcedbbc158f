/*
 * Small helpers shared by the factory's code: access to the save and the wallet, lookups in the
 * resource table, and the texts and button looks built from them. They keep no state of their own.
 */
#include "game/factory/FactoryCommon.h"

#include "game/core/Formatting.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/ResourceRef.h"
#include "game/factory/FactoryRecords.h"
#include "game/production/LineNames.h"
#include "game/shell/StaticCounters.h"
#include "platform/Localization.h"

namespace game::FactoryCommon {
namespace {

const ResourceInfo* RowOf(int resourceId) {
    return FindRow(ResourceRef::Instance().Resources, &ResourceInfo::ID, resourceId);
}

} // namespace

MagnorClasses::PlayerSave& Save() {
    return *GameHandler::GH->PlayerSave;
}

int Diamonds() {
    return engine::Find<Inventory>()->Diamonds;
}

void CountLaneUpgrade() {
    AddToStaticCounter("UpgradesCollected", 1);
    AddToStaticCounter("LifetimeUpgrades", 1);
}

float CardSpeedBonus(const std::vector<int>& percents, int level) {
    // A bonus of 1 leaves a divided time unchanged. The empty test also keeps size() - 1 below
    // from wrapping.
    if (level <= 0 || percents.empty()) {
        return 1;
    }
    // Levels past the table's end use its last entry: with {0, 10, 25}, level 1 gives 1.1 and
    // level 5 gives 1.25.
    return 1 + static_cast<float>(percents[std::min<size_t>(level, percents.size() - 1)]) / 100;
}

std::string IconOf(int resourceId) {
    const ResourceInfo* row = RowOf(resourceId);
    return row ? row->Icon : "";
}

std::string InlineIconOf(int resourceId) {
    const ResourceInfo* row = RowOf(resourceId);
    // An unknown resource or a negative InLineID gives no tag; 3 gives "<sprite=3>".
    return row && row->InLineID >= 0 ? fmt::format("<sprite={}>", row->InLineID) : "";
}

std::string InputName(std::string_view name) {
    const std::string line = LocalLineName(name);
    // A line name goes first; only an empty one falls back to translating the name itself.
    return line.empty() ? platform::Translate(name) : line;
}

std::string DurationText(int seconds, bool zeroSeconds) {
    const auto span = engine::TimeSpan::FromSeconds(seconds);
    std::string text;
    for (const auto& [amount, unit] :
         {std::pair{span.Hours(), 'H'}, {span.Minutes(), 'M'}, {span.Seconds(), 'S'}}) {
        // Zero parts are left out: 3600 gives hours alone, or hours and zero seconds with
        // zeroSeconds set.
        if (amount > 0 || (unit == 'S' && zeroSeconds)) {
            text += FormatTimePart(amount, unit);
        }
    }
    return text;
}

std::string PriceCaption(std::string_view action, int diamonds) {
    return fmt::format("{}<br>{}<sprite=1>", action, diamonds);
}

void SetAffordable(ui::Button& button, bool affordable) {
    button.SetSprite(affordable ? GreenBtn : WhiteBtn);
}

void ShowCount(ui::Text& badge, int count) {
    badge.SetText(std::to_string(count));
    badge.SetActive(count > 0);
}

} // namespace game::FactoryCommon
