#include "game/event/core/EventNotEnoughCash.h"

#include "engine/Json.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"

#include <limits>
#include <optional>

namespace game {
namespace {

EventInventory& Wallet() {
    return *EventGameHandler::eGameHandler->eInventory;
}

/// The event save's place for a purchase in flight.
constexpr const char* owedKey = "CashPurchaseOwed";

std::optional<NotEnoughCashPopup::Owed> ReadOwed() {
    const auto& variables = EventGameHandler::eGameHandler->eventPlayerSave->RuntimeVariables;
    const std::string text = variables.value_or(owedKey, "");
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        const engine::Json stored = engine::ParseJson(text);
        return NotEnoughCashPopup::Owed{stored.at("receiptId").get<std::string>(),
                                        stored.at("cash").get<double>(),
                                        stored.at("diamonds").get<int>()};
    } catch (const std::exception&) {
        // A damaged entry cannot be sent again; the server has its receipt either way.
        return std::nullopt;
    }
}

void KeepOwed(const std::optional<NotEnoughCashPopup::Owed>& purchase) {
    EventGameHandler& root = *EventGameHandler::eGameHandler;
    auto& variables = root.eventPlayerSave->RuntimeVariables;
    if (purchase) {
        variables[owedKey] = engine::DumpJson({{"receiptId", purchase->receiptId},
                                               {"cash", purchase->cash},
                                               {"diamonds", purchase->diamonds}});
    } else {
        variables.erase(owedKey);
    }
    // Written before the purchase is sent, and with its cash once it is answered, so that no
    // restart finds the diamonds gone and the cash missing, or the cash given twice.
    root.SetUserEventData("CashPurchase");
}

} // namespace

NotEnoughCashPopup::Host EventNotEnoughCash() {
    return {
        .function = "EventPurchaseCashWithDiamonds",
        .diamonds = [] { return Wallet().Diamonds(); },
        .playerLevel = [] { return EventGameHandler::eGameHandler->eventPlayerSave->PlayerLevel; },
        .bought =
            [](double cash, int diamonds) {
                Wallet().AddCash(cash);
                int& spent = EventGameHandler::eGameHandler->eventPlayerSave->DiamondsSpent;
                spent = spent > std::numeric_limits<int>::max() - diamonds
                            ? std::numeric_limits<int>::max()
                            : spent + diamonds;
            },
        .readWallet =
            [] {
                Wallet().inventoryRetrieved = false;
                Wallet().RefreshInventory();
            },
        .walletRead = [] { return Wallet().inventoryRetrieved; },
        .sellsDiamonds = true,
        .receipted = true,
        .owed = ReadOwed,
        .keepOwed = KeepOwed,
    };
}

void ResumeOwedCashPurchase(NotEnoughCashPopup& popup) {
    if (const auto owed = ReadOwed()) {
        popup.Resume(*owed);
    }
}

} // namespace game
