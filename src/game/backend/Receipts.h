#pragma once

#include "game/backend/PlayFabController.h"

/// A call that fails may have been carried out, with only its answer lost. One that carries a
/// "receiptId" is carried out once however often it is sent, so it can safely be sent again.
namespace game::Receipts {

/// Calls a server function under a new receipt, and repeats the call when it fails.
void Call(engine::Owner owner, const std::string& name, engine::Json argument,
          PlayFabController::Answered answered, PlayFabController::Failed failed);

/// Collected cash that the server has not confirmed, by receipt. It is kept in the save, so that it
/// is stored together with the lines it was taken from and outlasts a restart.
using OwedCash = engine::OrderedMap<std::string, float>;
OwedCash Owed();
void Owe(const std::string& receiptId, float amount);
void Settle(const std::string& receiptId);

} // namespace game::Receipts
