#include "server/Registry.h"

namespace server {
namespace {

/// The first upgrade that a step of the tutorial asks the player to buy.
struct FirstUpgrade {
    std::string_view step;
    const char* card;
    /// The greenhouse line whose speed tier it is; none for the building's own speed.
    std::optional<int> line;
};

constexpr FirstUpgrade firstUpgrades[] = {
    {"manager", "R1P1Speed", 1},
    {"clones", "R1P2Speed", 2},
    {"level3", "B1Speed", std::nullopt},
};

struct SavedTier {
    std::string Type;
    int Id = 0;
    int SpeedTier = 0;
    ENGINE_RECORD(SavedTier, Type, Id, SpeedTier);
};

struct SavedBuilding {
    int B1SpeedLevel = 0;
    ENGINE_RECORD(SavedBuilding, B1SpeedLevel);
};

bool IsBought(const Player& player, const FirstUpgrade& upgrade) {
    if (!upgrade.line) {
        return engine::FromJson<SavedBuilding>(player.Read(Scope::Player, "PlayerSave"))
                   .B1SpeedLevel > 0;
    }
    const auto lines =
        engine::FromJson<std::vector<SavedTier>>(player.Read(Scope::Player, "BusinessStates"));
    return std::ranges::any_of(lines, [&](const SavedTier& line) {
        return line.Type == "A" && line.Id == upgrade.line && line.SpeedTier > 0;
    });
}

/// Tops the player up to the upgrade's price. It never just adds, since a step asks repeatedly.
engine::Json FTUECheck(Call& call) {
    const auto* upgrade =
        std::ranges::find(firstUpgrades, call.args.Text("ftue"), &FirstUpgrade::step);
    if (upgrade == std::end(firstUpgrades)) {
        Arguments::Reject("ftue", "manager, clones or level3");
    }
    if (IsBought(call.player, *upgrade)) {
        return TextSuccess();
    }
    const engine::Json& tables = call.content.TitleData("GlobalVariables");
    const int cards =
        tables.at(upgrade->line ? "ProductionUpgradeBreaks" : "BuildingUpgradeBreaks").at(0);
    const double cash =
        tables.at(upgrade->line ? "ProductionUpgradeCost" : "BuildingUpgradeCosts").at(0);
    if (const int missing = cards - call.player.CountOf(upgrade->card); missing > 0) {
        call.player.GrantItem(upgrade->card, missing);
    }
    if (const double missing = cash - call.player.Balance(currency::cash); missing > 0) {
        call.player.AddCurrency(currency::cash, missing);
    }
    return TextSuccess();
}

const Function ftueCheck("FTUECheck", StatusStyle::Text, FTUECheck);

} // namespace
} // namespace server
