/*
 * Charges the player through a server call and reports the outcome once, repeating calls that
 * fail.
 */
#include "game/factory/trains/TrainPayment.h"

#include "game/rewards/ReceiptId.h"

namespace game {
namespace {

constexpr int mostTries = 4;
constexpr double secondsBetweenTries = 1;

void Try(engine::Component* payer, const engine::Json& argument,
         const std::function<void(bool)>& ended, int attempt) {
    PlayFabController::PFC->CallFunction(
        payer, "SpendCurrency", argument,
        [ended](const platform::FunctionResult& answer) { ended(answer.Succeeded()); },
        [=](const platform::BackendError& error) {
            PlayFabController::PFC->SendErrorToDiscord(FormatFunctionError(error), "SpendCurrency");
            // Attempts count from 1, so the fourth failure reports false.
            if (attempt < mostTries) {
                payer->After(secondsBetweenTries,
                             [=] { Try(payer, argument, ended, attempt + 1); });
            } else {
                ended(false);
            }
        });
}

} // namespace

void PayAndWait(engine::Component& payer, engine::Json argument,
                std::function<void(bool paid)> ended) {
    // Made once, outside Try, so every repeat carries the same receipt.
    argument["receiptId"] = NewReceiptId();
    Try(&payer, argument, ended, 1);
}

} // namespace game
