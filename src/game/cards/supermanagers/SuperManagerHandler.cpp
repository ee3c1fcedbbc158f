#include "game/cards/supermanagers/SuperManagerHandler.h"

namespace game {

void SuperManagerHandler::OpenSuperManagerWindow() {}
void SuperManagerHandler::SetManagerFx() {}
void SuperManagerHandler::BuildNewManager(std::string_view, std::string_view, bool) {}

} // namespace game
