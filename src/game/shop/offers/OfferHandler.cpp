/*
 * Takes special offers from the catalog to their cards in the shop. Start launches BuildAllOffers,
 * which waits for loading, builds an offer and a state for each suitable item, has LoadSpecials
 * hand out cards and then starts HandleLastChance. LoadSpecials runs again on a level-up. The
 * states live in the gateway's OfferStates and the cards hold references to them, so they must all
 * exist before the first card is made. Offers found expired gather in LastChance and get cards on
 * a separate screen.
 */
#include "game/shop/offers/OfferHandler.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/PlayerSave.h"
#include "game/progression/quests/LevelComplete.h"
#include "game/shell/UIHandler.h"
#include "game/shop/PawnShop.h"
#include "game/shop/offers/OfferContents.h"
#include "game/shop/offers/RebornOffer.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

namespace game {
namespace {

using MagnorClasses::SpecialOffer;
using MagnorClasses::SpecialOfferState;

constexpr int mostLastChances = 3;
constexpr float secondsBeforeLastChance = 10;

/// The offers made from the catalog's items, each beside the parts of its item that it was made
/// from. A reload makes them again from the same catalog, and making one reads its custom data
/// and counts its bundle; an item changed in any of those parts is made anew.
struct KeptOffers {
    struct Made {
        std::string displayName;
        std::string customData;
        std::optional<platform::Bundle> bundle;
        std::optional<SpecialOffer> offer;
    };
    std::map<std::string, Made, std::less<>> byItem;
};

bool SameBundle(const std::optional<platform::Bundle>& one,
                const std::optional<platform::Bundle>& other) {
    // Once both are known to be present or absent alike, testing one of them is enough before both
    // are read.
    return one.has_value() == other.has_value() &&
           (!one || (one->items == other->items && one->currencies == other->currencies));
}

const std::optional<SpecialOffer>& OfferOf(const platform::CatalogItem& item) {
    auto& kept = engine::Shared<KeptOffers>().byItem;
    auto found = kept.find(item.itemId);
    // An item that could not be built is kept too, as an empty offer, so it is not parsed again
    // until one of these parts changes.
    if (found == kept.end() || found->second.displayName != item.displayName ||
        found->second.customData != item.customData ||
        !SameBundle(found->second.bundle, item.bundle)) {
        found =
            kept.insert_or_assign(item.itemId, KeptOffers::Made{item.displayName, item.customData,
                                                                item.bundle, BuildOffer(item)})
                .first;
    }
    return found->second.offer;
}

} // namespace

OfferHandler::OfferHandler() {
    UIHandler::Register(lastChanceScreenCanvas, "Last Chance");
    lastChanceScreenCanvas.AddCloseButton([this] { CloseLastChance(); });
}

void OfferHandler::Start() {
    StartRoutine(BuildAllOffers());
    // A level-up before the offers are built finds SpecialOffers empty and changes nothing.
    LevelComplete::OnLevelUp.Subscribe(this, &OfferHandler::LoadSpecials);
}

void OfferHandler::Update() {
    // Cards on this screen destroy themselves when bought out, so an empty screen has nothing left
    // to sell and closes.
    if (lastChanceScreenCanvas.IsEnabled() && lastChanceContent.ChildCount() == 0) {
        CloseLastChance();
    }
}

SpecialOfferState& OfferHandler::StateOf(const SpecialOffer& offer) {
    auto& states = PlayFabController::PFC->OfferStates;
    // Searches from the back, so the newest state wins if a catalog id occurs twice.
    const auto last = std::ranges::find(states.rbegin(), states.rend(), offer.CatalogId,
                                        &SpecialOfferState::CatalogId);
    if (last != states.rend()) {
        return *last;
    }
    SpecialOfferState& state = states.emplace_back();
    state.CatalogId = offer.CatalogId;
    state.Type = offer.Type;
    state.Category = offer.Category;
    return state;
}

engine::Routine OfferHandler::BuildAllOffers() {
    // The catalog, the saved states and the player's level are all read further on, so nothing is
    // built until loading is complete.
    while (!GameHandler::GH->loadingComplete) {
        co_await engine::NextFrame{};
    }
    for (const platform::CatalogItem& item : PlayFabController::PFC->CatalogItems()) {
        if (!IsSpecialOffer(item)) {
            continue;
        }
        if (const std::optional<SpecialOffer>& offer = OfferOf(item)) {
            SpecialOffers.push_back(*offer);
            // Every state is made now, so that none moves once a card refers to it.
            StateOf(*offer);
        } else {
            engine::LogError("The offer " + item.itemId + " lacks its bundle or custom data");
        }
    }
    LoadSpecials();
    StartRoutine(HandleLastChance());
    // Set last, so whoever sees it true finds the states made and the first cards handed out.
    OffersBuilt = true;
}

void OfferHandler::LoadSpecials() {
    for (const SpecialOffer& offer : SpecialOffers) {
        if (std::ranges::count(ActiveOffers, offer.CatalogId) > 0) {
            return;
        }
        SpecialOfferState& state = StateOf(offer);
        // The purchase limit is exclusive: with MaxPurchases 2, a count of 1 still gets a card and
        // a count of 2 does not. With MaxPurchases 0 the offer never gets one.
        if (GameHandler::GH->PlayerSave->PlayerLevel >= offer.Level && !state.IsExpired &&
            state.TimesPurchased.Get() < offer.MaxPurchases) {
            // Each new card goes to the front, so offers looked through as A, B, C stand in the
            // shop as C, B, A.
            engine::Find<PawnShop>()
                ->offerCards.Add<RebornOffer>(offer.CatalogId, offer, state, false)
                .SetSiblingIndex(0);
            ActiveOffers.push_back(offer.CatalogId);
        }
    }
    // Sorting waits until the loop above is done with the list. Being stable, it keeps offers of
    // equal level in their earlier order.
    std::ranges::stable_sort(SpecialOffers, std::greater{}, &SpecialOffer::Level);
    for (const SpecialOffer& offer : SpecialOffers) {
        if (const SpecialOfferState& state = StateOf(offer); state.IsExpired && !state.LastChance) {
            LastChance.push_back(offer);
        }
    }
}

engine::Routine OfferHandler::HandleLastChance() {
    // Holds the screen back until the player is on the main window and the session has run for ten
    // seconds.
    while (UIHandler::UIH->CurrentOpenWindow != "Main" ||
           GameHandler::GH->sessionTimer < secondsBeforeLastChance) {
        co_await engine::NextFrame{};
    }
    for (const SpecialOffer& offer : LastChance) {
        SpecialOfferState& state = StateOf(offer);
        // The flag is set before the cards are counted: with five offers waiting, three get cards
        // and all five are marked. It also stops an offer that is listed twice from getting a
        // second card.
        if (!std::exchange(state.LastChance, true) &&
            lastChanceContent.ChildCount() < mostLastChances) {
            lastChanceContent.Add<RebornOffer>(offer.CatalogId, offer, state, true);
        }
    }
    lastChanceScreenCanvas.SetEnabled(lastChanceContent.ChildCount() > 0);
}

const SpecialOffer* OfferHandler::CountPurchase(const std::string& productId) {
    const auto offer = std::ranges::find(SpecialOffers, productId, &SpecialOffer::CatalogId);
    if (offer == SpecialOffers.end()) {
        return nullptr;
    }
    ++StateOf(*offer).TimesPurchased;
    // Points into SpecialOffers, which LoadSpecials sorts in place, so use it at once rather than
    // keep it.
    return &*offer;
}

} // namespace game
