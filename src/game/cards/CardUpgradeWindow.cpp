#include "game/cards/CardUpgradeWindow.h"

namespace game {

void CardUpgradeWindow::CloseCardUpgradeWindow() {}

} // namespace game
