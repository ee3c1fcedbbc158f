#include "game/cards/supermanagers/SuperManagerHandler.h"

namespace game {

void SuperManagerHandler::OpenSuperManagerWindow() {}
void SuperManagerHandler::SetManagerFx() {}

} // namespace game
