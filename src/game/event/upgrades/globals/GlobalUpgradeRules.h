#pragma once

#include "game/event/core/EventDefinition.h"
#include "game/event/core/EventPlayerSave.h"

#include <span>
#include <string>
#include <string_view>

/// The rules of the eighteen global upgrades that the event's catalog sells: where each keeps its
/// level, cards and effect in the event save, and which level tables price and rate it.
namespace game::GlobalUpgradeRules {

using Tables = EventDataHandler::EventBuildingUpgrades;

/// Upgrades of one family share their tables and texts.
enum class Family {
    BuildingSpeed,
    BuildingPower,
    BuildingMagic,
    BuildingWorkers,
    GlobalSpeed,
    GlobalPower,
    GlobalMagic,
    GlobalWorkers,
    DepotSpeed,
    DepotTrain,
};

/// One upgrade, by its catalog id.
struct Kind {
    std::string_view itemId;
    Family family;
    /// 0 to 2 for the buildings A to C; -1 for the global and depot upgrades.
    int building;
    /// The badge of the card: "Speed", "Power", "MagicChance", "Workers" or "Train".
    std::string_view effect;
    /// The tile's caption within its section, the effect alone; empty where the catalog's name
    /// is short enough.
    std::string_view tileTerm;
    int EventPlayerSave::*level;
    int EventPlayerSave::*units;
    /// Null for the depot's two, whose effects are kept apart.
    int EventPlayerSave::*effectField;
};

/// The eighteen, in the order the screen shows them.
std::span<const Kind> All();
/// Null for an id that is none of them.
const Kind* Find(std::string_view itemId);

/// Six levels, the extra trains two.
int TopLevel(Family family);
/// The cards that the next level takes, by the level before it.
const std::vector<int>& Breakpoints(Family family, const Tables& tables);
/// The event cash that the next level takes. The depot's two have lists of their own.
const std::vector<int>& Costs(Family family, const Tables& tables);
/// The effect by level; empty for the extra trains, whose level is their effect.
const std::vector<int>& Effects(Family family, const Tables& tables);

/// The bought level in the save.
int Level(const Kind& kind, const EventPlayerSave& save);
int Held(const Kind& kind, const EventPlayerSave& save);
/// Credits a reward of cards to every upgrade whose id the item id contains, within what a counter
/// holds.
void AddCards(EventPlayerSave& save, std::string_view itemId, int quantity);
/// Takes the cards of a purchase from the upgrade's counter; other ids change nothing.
void SpendCards(EventPlayerSave& save, std::string_view itemId, int cost);
/// One level more, and the effect of the level before the purchase.
void ApplyStep(const Kind& kind, EventPlayerSave& save, const Tables& tables);

/// The effect in the words of the confirmation: "x3", "+5%", "-10%", "+1".
std::string EffectText(Family family, int value);
/// What the upgrade does before the first purchase: "x1", "0%", "+0".
std::string UnboughtText(Family family);
/// The card's picture: its building's, or the globe and the depot for the others.
std::string Picture(const Kind& kind);

// --- What a building's lines take from the upgrades bought: its own, then every building's ---
/// The factor of workers per second of a building, 0 to 2.
int WorkersMultiplier(const EventPlayerSave& save, int building);
/// The factor by which its cycles are shorter.
int SpeedMultiplier(const EventPlayerSave& save, int building);
/// The factor of what each cycle makes.
int PowerMultiplier(const EventPlayerSave& save, int building);
/// Percent points added to the chance of a magic cycle; nothing before the first purchase.
int MagicChance(const EventPlayerSave& save, int building);

} // namespace game::GlobalUpgradeRules
