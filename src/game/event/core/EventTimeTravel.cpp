/*
 * Turns a chosen length in hours into a jump of the event's business. OnTimeTravel takes a held
 * stack or buys one, Use has the server consume one unit, and TimeTravelGo then applies the
 * seconds and fills the result window. The stock in the offers is a copy of the player inventory,
 * so it is read again before each decision. The busy flag spans the whole chain, and each way out
 * of it has to clear the flag.
 */
#include "game/event/core/EventTimeTravel.h"

#include "engine/Log.h"
#include "game/backend/PlayFabController.h"
#include "game/core/MoneyFormat.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventController.h"
#include "game/event/core/EventFormulas.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventWorkers.h"
#include "game/production/Advisor.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Localization.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {
namespace {

// Catalog prices are read in this currency and purchases are paid in it, so the two must stay the
// same code.
constexpr const char* diamonds = "DM";

/// The event's catalog is named after its scene.
std::string CatalogVersion() {
    const auto& calendar = EventController::Instace;
    return calendar && calendar->CurrentEvent ? calendar->CurrentEvent->SceneName : "";
}

} // namespace

EventTimeTravel::EventTimeTravel() {
    result.SetModal(true);
    // Confirming also puts the window back into its waiting state, so that the next travel opens
    // on the travelling picture and not on the last result.
    confirmButton.Clicked.Subscribe(this, [this] {
        result.SetEnabled(false);
        travelling.SetActive(true);
        resultGroup.SetActive(false);
    });
    result.SetCloseButton(confirmButton);
    resultGroup.SetActive(false);
}

void EventTimeTravel::Start() {
    EventGameHandler::eGameHandler->eInventory->InventoryRead.Subscribe(
        this, &EventTimeTravel::ReadStock);
    // Stock that is already there is shown without waiting for the next inventory read.
    ReadStock();
    platform::Backend().GetCatalog(
        this, CatalogVersion(),
        [this](const platform::CatalogResult& catalog) {
            for (const platform::CatalogItem& item : catalog.catalog) {
                for (Offer& offer : offers) {
                    if (item.itemId == offer.itemId) {
                        offer.price = item.Price(diamonds).value_or(0);
                    }
                }
            }
            ReadStock();
        },
        [](const platform::BackendError& error) { engine::LogError(error.Report()); });
}

// Only 1, 4 and 24 have an offer. The search result is dereferenced unchecked, so callers must
// pass one of these.
EventTimeTravel::Offer& EventTimeTravel::OfferOf(int hours) {
    return *std::ranges::find(offers, hours, &Offer::hours);
}

void EventTimeTravel::ReadStock() {
    for (Offer& offer : offers) {
        // Cleared first, so that a stack that has been used up leaves no old instance id behind.
        offer.units = 0;
        offer.instanceId.reset();
        // The main game's rule: a stack is known by its id within the item's.
        for (const platform::ItemInstance& item : PlayFabController::PFC->playerInventory) {
            // The ids stay apart under this search: "timeTravel4h" does not occur within
            // "timeTravel24h". If several stacks match, the last one is kept and their units are
            // not added up.
            if (item.itemId.find(offer.itemId) != std::string::npos) {
                offer.units = item.remainingUses;
                offer.instanceId = item.instanceId;
            }
        }
    }
}

void EventTimeTravel::OnTimeTravel(int hours) {
    Offer& offer = OfferOf(hours);
    if (busy) {
        return;
    }
    AudioPlayer::standardClickFX();
    busy = true;
    ReadStock();
    if (offer.units > 0) {
        Use(hours);
        return;
    }
    // Bought here, it stays in the inventory until it is used, also if the answer is lost.
    platform::Backend().PurchaseItem(
        this, {CatalogVersion(), offer.itemId, diamonds, offer.price},
        [this, hours](const platform::PurchaseResult&) {
            // Counted only once the purchase has succeeded. The refresh must finish before Use,
            // which needs the new stack's instance id from the inventory.
            EventGameHandler::eGameHandler->eventPlayerSave->DiamondsSpent += OfferOf(hours).price;
            EventGameHandler::eGameHandler->eInventory->RefreshInventory(
                [this, hours] { Use(hours); });
        },
        [this](const platform::BackendError&) {
            busy = false;
            // The refresh picks up an item that was bought although the answer failed.
            EventGameHandler::eGameHandler->eInventory->RefreshInventory();
        });
}

void EventTimeTravel::Use(int hours) {
    ReadStock();
    const std::optional<std::string> stack = OfferOf(hours).instanceId;
    if (!stack) {
        // Without a stack nothing can be consumed, so the chain ends here and the next click is
        // let through.
        busy = false;
        return;
    }
    // Opens on the travelling picture while the server answers; TimeTravelGo swaps in the result.
    result.SetEnabled(true);
    platform::Backend().ConsumeItem(
        this, *stack, 1,
        [this, hours](const platform::ConsumeResult&) {
            busy = false;
            // For 4 hours this jumps 14400 seconds, and the analytics event below gets "4h" and
            // 240 minutes.
            TimeTravelGo(hours * 3600.0);
            EventPlayerSave& save = *EventGameHandler::eGameHandler->eventPlayerSave;
            ++save.TimeTravelsUsed;
            save.TimeTravelHours += hours;
            PlayFabController::PFC->TimeTravelEvent(std::to_string(hours) + "h", hours * 60);
            EventGameHandler::eGameHandler->eInventory->RefreshInventory();
        },
        [this](const platform::BackendError&) {
            busy = false;
            result.SetEnabled(false);
            EventGameHandler::eGameHandler->eInventory->RefreshInventory();
        });
}

void EventTimeTravel::TimeTravelGo(double seconds) {
    EventGameHandler& root = *EventGameHandler::eGameHandler;
    OnTimeTravelled.Raise(seconds);
    for (const EventBuilding& building : EventBuildings()) {
        // Locked buildings have no part in the jump.
        if (root.eBusinessHandler->IsUnlocked(building)) {
            root.CalculateBusinessChangesTT(building, seconds);
        }
    }
    // At 5 workers per second, one hour brings 18000.
    const double workers = root.eWorkers->totalWPS * seconds;
    root.eInventory->AddWorkers(workers);
    newWorkersText.SetText(MoneyFormat::FormatNumber(workers));
    // 14400 seconds finds the 4-hour offer and its label; a length without an offer, such as 7200,
    // is written out as a time.
    const auto offer =
        std::ranges::find(offers, seconds, [](const Offer& each) { return each.hours * 3600.0; });
    const std::string length =
        offer != offers.end() ? platform::Translate(offer->label)
                              : EventFormulas::TimeLeftText(static_cast<float>(seconds), false);
    descriptionText.SetText(platform::Translate("Event Time Travel Done", {{"time", length}}));
    advisorText.SetText(std::string(AdvisorRemark(DrawAdvisorRemark())));
    travelling.SetActive(false);
    resultGroup.SetActive(true);
    AudioPlayer::WarpFX();
    root.SetUserEventData("TimeTravel");
}

} // namespace game
