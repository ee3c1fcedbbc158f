/*
 * Reads the inventory and calls the server functions that change it. CallFunction is the bare
 * call; CallAndRefresh tries once and reads the inventory again after either outcome;
 * CallUntilDone repeats until the server accepts or the attempts run out. Collected cash is
 * entered in Receipts before it is sent and settled when the server accepts, so ResumeAfterOutage
 * can send what is still owed under the same receipt id. Inventory reads meet in TakeInventory,
 * which replaces the gateway's copy and updates the pass fields.
 */
#include "game/backend/PlayFabController.h"

#include "game/backend/Receipts.h"
#include "game/core/GlobalVariables.h"
#include "game/core/Inventory.h"
#include "game/rewards/ReceiptId.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

#include <fmt/format.h>

namespace game {
namespace {

// Attempts count from 1, so 4 allows the first try and three repeats, with at least 4.5 seconds of
// waiting in all.
constexpr int mostAttempts = 4;
constexpr double secondsBetweenAttempts = 1.5;

constexpr const char* collectFunction = "CloudCollectCash";

engine::Json CashArgument(const std::string& receiptId, float amount) {
    return {{"amount", engine::ToJson(amount)}, {"receiptId", receiptId}};
}

bool Names(const platform::ItemInstance& item, std::string_view id) {
    return item.itemId.find(id) != std::string::npos;
}

} // namespace

void PlayFabController::LoadPlayerInventory(engine::Owner owner, Done done, Failed failed) {
    const Reply reply{owner, done, failed};
    const auto read = [this, reply](const platform::InventoryResult& result) {
        reply.Finish([&] { TakeInventory(result); });
    };
    platform::Backend().GetInventory(this, read, reply);
}

void PlayFabController::ReadInventory(int attempt) {
    platform::Backend().GetInventory(
        this,
        [this](const platform::InventoryResult& result) {
            TakeInventory(result);
            if (const auto& wallet = engine::Find<Inventory>()) {
                wallet->Fill(playerInventory, playerCurrencies);
                InventoryRetrieved.Raise();
            }
        },
        [this, attempt](const platform::BackendError& error) {
            SendErrorToDiscord("Get Inventory Error (retrying): " + FormatApiError(error),
                               "API Error");
            if (attempt < mostAttempts) {
                After(secondsBetweenAttempts, [this, attempt] { ReadInventory(attempt + 1); });
            } else {
                // Remembered so that ResumeAfterOutage can start a new round, again from attempt
                // 1.
                inventoryReadGivenUp = true;
            }
        });
}

void PlayFabController::TakeInventory(const platform::InventoryResult& result) {
    static const auto newPassSince = *engine::DateTime::Parse("2023-02-08T16:09:50.37147Z");
    playerInventory = result.items;
    playerCurrencies = result.currencies;
    // The active flags are only set here, not cleared, so an inventory without the pass leaves
    // them as they were. If several items match one name, the last in the list supplies the dates.
    // Names looks for a part of the id, so longer ids that contain it count too.
    for (const platform::ItemInstance& item : playerInventory) {
        if (Names(item, "divozodidor")) {
            divozodIdorIsActive = true;
            divozodIdorExpiry = item.expiration.value_or(engine::DateTime{});
        } else if (Names(item, "rarorozozedu")) {
            raroRozoZeduIsActive = true;
            raroRozoZeduExpiration = item.expiration.value_or(engine::DateTime{});
            raroRozoZeduPurchaseDate = item.purchaseDate.value_or(engine::DateTime{});
            raroRozoZeduIsNew = raroRozoZeduPurchaseDate > newPassSince;
            GlobalVariables::globalVariables()["ProductionBoost"] = "true";
        }
    }
}

void PlayFabController::CallFunction(engine::Owner owner, const std::string& name,
                                     const engine::Json& argument, Answered answered,
                                     Failed failed) {
    // Used only when the caller gives no failed; a given one replaces it and must do its own
    // reporting.
    const Failed report = [](const platform::BackendError& error) {
        PFC->SendErrorToDiscord(FormatFunctionError(error), "API Error");
    };
    platform::Backend().ExecuteFunction(std::move(owner), name, argument, std::move(answered),
                                        failed ? failed : report);
}

/// Also after a failure, since the call may have gone through and only its answer been lost.
void PlayFabController::CallAndRefresh(const std::string& name, const engine::Json& argument,
                                       Answered answered) {
    CallFunction(
        this, name, argument,
        [this, answered](const platform::FunctionResult& result) {
            // Runs before the inventory is requested again, so work started here, such as the save
            // in CloudSpendCash, is asked for first.
            if (answered) {
                answered(result);
            }
            GetPlayerInventory();
        },
        [this](const platform::BackendError& error) {
            SendErrorToDiscord(FormatFunctionError(error), "API Error");
            GetPlayerInventory();
        });
}

void PlayFabController::CallUntilDone(const std::string& name, const engine::Json& argument,
                                      int attempt, Done givenUp) {
    // Captures copies, so each repeat sends the same argument and with it the same receipt id.
    // Starting from 1, the attempts run 1, 2, 3, 4, and the fourth failure calls givenUp instead
    // of waiting.
    const auto again = [=, this] {
        if (attempt < mostAttempts) {
            After(secondsBetweenAttempts,
                  [=, this] { CallUntilDone(name, argument, attempt + 1, givenUp); });
        } else if (givenUp) {
            givenUp();
        }
    };
    CallFunction(
        this, name, argument,
        [this, again, argument](const platform::FunctionResult& answer) {
            // An answer that arrives can still be a refusal. One with a Status must have
            // succeeded; one without a Status counts as done as long as it has no error.
            if (answer.error || (answer.result.contains("Status") && !answer.Succeeded())) {
                again();
            } else if (argument.contains("receiptId")) {
                Receipts::Settle(argument.at("receiptId").get<std::string>());
            }
            GetPlayerInventory();
        },
        [this, again](const platform::BackendError& error) {
            again();
            SendErrorToDiscord(FormatFunctionError(error), "API Error");
        });
}

void PlayFabController::CloudCollectCash(float toCollect, const std::string& caller) {
    Log(LogPriority::None,
        fmt::format("Collect cash called: {} by function: {}", toCollect, caller));
    const std::string receiptId = NewReceiptId();
    // Entered before the call, so the amount is already on record if every attempt fails.
    Receipts::Owe(receiptId, toCollect);
    CallUntilDone(collectFunction, CashArgument(receiptId, toCollect), 1,
                  [this] { Log(LogPriority::High, "Collected cash waits for the next save."); });
}

void PlayFabController::ResumeAfterOutage() {
    if (std::exchange(inventoryReadGivenUp, false)) {
        GetPlayerInventory();
    }
    for (const auto& [receiptId, amount] : Receipts::Owed()) {
        // Starting at mostAttempts gives each receipt a single try: a failure is reported, is not
        // repeated and leaves the receipt owed.
        CallUntilDone(collectFunction, CashArgument(receiptId, amount), mostAttempts, {});
    }
}

void PlayFabController::FtueSafety(const std::string& ftue) {
    CallUntilDone("FTUECheck", {{"ftue", ftue}}, 1, {});
}

void PlayFabController::CloudCollectReward(const std::string& rewardType, int quantity) {
    CallAndRefresh("CollectReward", {{"type", rewardType}, {"quantity", quantity}});
}

void PlayFabController::CloudSpendCurrency(const std::string& currency, double amount,
                                           const std::string& calledBy, bool isFactoryLaneUpgrade) {
    CallAndRefresh(
        "SpendCurrency", {{"currency", currency}, {"amount", amount}, {"caller", calledBy}},
        [=, this](const platform::FunctionResult& result) {
            // The answer may be a refusal, so the event waits for success; a lane upgrade is
            // booked under its own name instead of the caller's.
            if (currency == "diamonds" && result.Succeeded()) {
                DiamondsSpentEvent(amount, isFactoryLaneUpgrade ? "FactoryLaneUpgrade" : calledBy);
            }
        });
}

void PlayFabController::CloudSpendCash(double amount) {
    // The wallet must exist here. It is marked as not retrieved, and listeners are told, before
    // the call goes out.
    engine::Find<Inventory>()->inventoryRetrieved = false;
    RetrievingInventory.Raise();
    CallAndRefresh("SpendCash", {{"amount", amount}}, [this](const auto&) { SetUserData(false); });
}

void PlayFabController::ClientBusinessUpgrade(const std::string& businessType, int blueprintCost,
                                              int cashCost) {
    CallAndRefresh("ClientBusinessUpgrade", {{"productionType", businessType},
                                             {"blueprintCost", blueprintCost},
                                             {"cashCost", cashCost}});
}

} // namespace game
