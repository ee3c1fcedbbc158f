#include "game/production/Business.h"
#include "game/production/BusinessCanvasController.h"
#include "game/production/BuyPercentageButton.h"

// Lets the game link until the production lines have bodies, which replace these.
namespace game {

[[gnu::weak]] void BusinessCanvasController::OnBudsClick(bool) {}
[[gnu::weak]] void BuyPercentageButton::UpdateBuyPercentage(std::string_view) {}
[[gnu::weak]] float Business::GetSpeed() {
    return 1;
}
[[gnu::weak]] double Business::GetProduction(bool) {
    return 0;
}
[[gnu::weak]] double Business::ProductionComplete() {
    return 0;
}

} // namespace game
