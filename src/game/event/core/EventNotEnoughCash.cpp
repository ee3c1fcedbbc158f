#include "game/event/core/EventNotEnoughCash.h"

#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"

#include <limits>

namespace game {
namespace {

EventInventory& Wallet() {
    return *EventGameHandler::eGameHandler->eInventory;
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
    };
}

} // namespace game
