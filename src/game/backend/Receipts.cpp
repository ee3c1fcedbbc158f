/*
 * Repeats failed server calls under one receipt, and keeps the cash the server has not yet
 * confirmed in the running game's save. Call makes the receipt once and Send carries it through
 * every attempt; Owe and Settle each read the whole list, change one entry and store it back.
 */
#include "game/backend/Receipts.h"

#include "game/core/GameHandler.h"
#include "game/rewards/ReceiptId.h"

namespace game::Receipts {
namespace {

// Counts the first send too: attempts 1 and 2 are repeated at once on failure, and the third
// reports to `failed`.
constexpr int mostAttempts = 3;
constexpr const char* owedKey = "OwedCash";

void Send(const engine::Owner& owner, const std::string& name, const engine::Json& argument,
          int attempt, const PlayFabController::Answered& answered,
          const PlayFabController::Failed& failed) {
    const PlayFabController::Failed again = [=](const platform::BackendError&) {
        Send(owner, name, argument, attempt + 1, answered, failed);
    };
    PlayFabController::PFC->CallFunction(owner, name, argument, answered,
                                         attempt < mostAttempts ? again : failed);
}

void Store(const OwedCash& owed) {
    if (!GameHandler::GH) {
        return;
    }
    auto& variables = GameHandler::GH->PlayerSave->RuntimeVariables;
    if (owed.empty()) {
        variables.erase(owedKey);
    } else {
        variables[owedKey] = engine::ToJsonText(owed);
    }
}

} // namespace

void Call(engine::Owner owner, const std::string& name, engine::Json argument,
          PlayFabController::Answered answered, PlayFabController::Failed failed) {
    argument["receiptId"] = NewReceiptId();
    Send(owner, name, argument, 1, answered, failed);
}

OwedCash Owed() {
    if (!GameHandler::GH) {
        return {};
    }
    const std::string text = GameHandler::GH->PlayerSave->RuntimeVariables.value_or(owedKey, "{}");
    return engine::TryFromJsonText<OwedCash>(text).value_or(OwedCash{});
}

// Owing under a receipt already listed replaces its amount. With no game running, nothing is
// stored.
void Owe(const std::string& receiptId, float amount) {
    OwedCash owed = Owed();
    owed[receiptId] = amount;
    Store(owed);
}

void Settle(const std::string& receiptId) {
    OwedCash owed = Owed();
    owed.erase(receiptId);
    Store(owed);
}

} // namespace game::Receipts
