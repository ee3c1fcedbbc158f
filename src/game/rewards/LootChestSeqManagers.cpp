/*
 * Keeps the saved list of super managers still owed and builds them one after another. Both a
 * collected page and BuildOwedSuperManagers go through HandOverSuperManagers, which waits for each
 * manager's window to close before starting the next.
 */
#include "game/cards/supermanagers/SuperManagerHandler.h"
#include "game/rewards/LootChestSeq.h"
#include "game/rewards/RuntimeValue.h"

namespace game {
namespace {

constexpr const char* owedKey = "OwedSuperManagers";

using Rarities = std::vector<std::string>;

// Removes a single entry, so of two owed managers of the same rarity one stays on the list.
void StrikeOff(const std::string& rarity) {
    auto owed = ReadRuntimeValue<Rarities>(owedKey);
    if (const auto found = std::ranges::find(owed, rarity); found != owed.end()) {
        owed.erase(found);
        WriteRuntimeValue(owedKey, owed);
    }
}

} // namespace

void LootChestSeq::OweSuperManager(const std::string& rarity) {
    auto owed = ReadRuntimeValue<Rarities>(owedKey);
    owed.push_back(rarity);
    WriteRuntimeValue(owedKey, owed);
}

void LootChestSeq::BuildOwedSuperManagers() {
    StartRoutine(HandOverSuperManagers(ReadRuntimeValue<Rarities>(owedKey)));
}

// The list comes by value, since the routine outlives the temporary that BuildOwedSuperManagers
// passes.
engine::Routine LootChestSeq::HandOverSuperManagers(Rarities rarities) {
    for (const std::string& rarity : rarities) {
        SuperManagerHandler& handler = *engine::Find<SuperManagerHandler>();
        // Raised before the build, so that a window closing within that call still ends the wait.
        WaitForSM = true;
        handler.OnWindowClosed.Subscribe(this, [this, &handler] {
            handler.OnWindowClosed.Unsubscribe(this);
            WaitForSM = false;
        });
        StrikeOff(rarity);
        handler.BuildNewManager(rarity, "", true);
        while (WaitForSM) {
            co_await engine::NextFrame{};
        }
    }
}

engine::Routine LootChestSeq::CollectSuperManagers() {
    Rarities rarities = std::exchange(SuperManagerRewards, {});
    co_await HandOverSuperManagers(rarities);
    // Must be cleared first, or the call below would return at once.
    IsCollecting = false;
    OnCollectBtnClick();
}

} // namespace game
