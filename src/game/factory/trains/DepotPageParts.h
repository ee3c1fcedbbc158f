#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

/// The parts of a depot's page that the main game's depot and an event's depot show alike: the
/// list of lanes and the line of shipments and workers above it. Made on the page in this order.
struct DepotPageParts {
    explicit DepotPageParts(ui::Window& page) : page(page) {}

    ui::Window& page;
    ui::ScrollView& lanes = page.Add<ui::ScrollView>("trains");
    engine::Node& ShipmentIconGroup = page.Add("ShipmentIconGroup");
    ui::Text& ShipmentTxt = ShipmentIconGroup.Add<ui::Text>("ShipmentTxt");
    ui::Text& trainWorkersPerSecondInline = ShipmentIconGroup.Add<ui::Text>("workersPerSecond");
    ui::Text& TrainLockCanvas = page.Add<ui::Text>("TrainLockCanvas");
};

} // namespace game
