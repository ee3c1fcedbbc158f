#include "game/progression/networth/Networth.h"

#include "game/core/GameHandler.h"

namespace game {

engine::Routine Networth::CollectNetworthRewardCompleted() {
    ++GameHandler::GH->PlayerSave->NetworthLevel;
    co_await engine::NextFrame{};
}

} // namespace game
