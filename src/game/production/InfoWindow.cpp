/*
 * Shows a line's two upgrade offers and its super manager hints, and sells the next tier through a
 * cloud function. LoadAndUpdate fills the window from businessScript, while Update keeps the
 * buttons and the call to action current in every frame. OnPurchase sends the prices and sets
 * purchaseRuns; a successful answer goes to OnPurchased, which raises the tier and books the cash
 * locally. Success or not, the purchase then ends with a fresh inventory read, and the buttons
 * stay off until that is in.
 */
#include "game/production/InfoWindow.h"

#include "engine/Numbers.h"
#include "game/backend/Documents.h"
#include "game/backend/PlayFabController.h"
#include "game/backend/Receipts.h"
#include "game/cards/supermanagers/SuperManagerHandler.h"
#include "game/core/ExecuteCloudscriptResult.h"
#include "game/core/GlobalVariables.h"
#include "game/core/Inventory.h"
#include "game/core/MoneyFormat.h"
#include "game/core/ResourceRef.h"
#include "game/production/Business.h"
#include "game/production/InfoProduction.h"
#include "game/production/LineNames.h"
#include "game/production/Surroundings.h"
#include "game/production/UpgradeEffect.h"
#include "game/production/UpgradeTrack.h"
#include "game/progression/networth/Networth.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/CashDisplay.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

namespace game {
namespace {

using MoneyFormat::FormatNumber;

// Names both the function called and the source given with an error report.
constexpr const char* upgradeFunction = "ClientBusinessUpgrade";
const TitleTable<UpgradeDictionaries> tierPrices("Upgrades");

/// The next tier of a track, at the prices of the title data "Upgrades".
struct NextTier {
    NextTier(const Business& line, const TrackKind& kind) : tier((*line.BusinessState).*kind.tier) {
        const UpgradeDictionaries& prices = *tierPrices;
        // Prices are keyed by the tier being bought, as text: a line at tier 3 looks up "4".
        const std::string key = std::to_string(tier + 1);
        // A missing price reads as 0 below, so this flag alone tells a free tier from one that
        // isn't sold.
        exists = tier < LineFormulas::highestTier && prices.CashCost.contains(key);
        blueprints = prices.BlueprintCosts.value_or(key, 0);
        cash = prices.CashCost.value_or(key, 0);
    }

    /// Nothing gives the player blueprints, so only a tier that asks for none can be paid.
    bool IsAffordable() const {
        return exists && blueprints <= 0 && cash <= engine::Find<Inventory>()->Cash;
    }

    // Must stay the first member: members are set up in this order, and the constructor's body
    // works from the current tier.
    int tier;
    bool exists;
    int blueprints;
    int cash;
};

} // namespace

InfoWindow::InfoWindow()
    : Window("production/InfoWindow", ui::Layer::Popup), offers{AddOffer(trackKinds[0]),
                                                                AddOffer(trackKinds[1])} {
    AddCloseButton([this] { CloseInfoPanel(); });
    superManagerButton.Clicked.Subscribe(
        this, [] { engine::Find<SuperManagerHandler>()->OpenSuperManagerWindow(); });
}

// The kind is held by reference in the offer and in the click handler, so it must outlive the
// window, as the entries of trackKinds do. The handler captures the kind and not the local offer,
// whose address needn't hold after the return.
InfoWindow::Offer InfoWindow::AddOffer(const TrackKind& kind) {
    Offer offer{kind, Add(std::string(kind.name))};
    offer.panel.SetTrait("badge", std::string(kind.badge));
    offer.purchaseButton.Clicked.Subscribe(this, [this, &kind] { OnPurchase(kind); });
    return offer;
}

bool InfoWindow::OffersSuperManagers() {
    const auto& roster = engine::Find<SuperManagerHandler>();
    return roster && roster->superManagerSettings.IsEnabled && !roster->superManagersList.empty();
}

void InfoWindow::Start() {
    PlayFabController::PFC->InventoryRetrieved.Subscribe(this, [this] {
        if (IsEnabled()) {
            LoadAndUpdate();
        }
    });
}

void InfoWindow::Update() {
    // SetButtons and SetCallToAction use the line without a check of their own, so this test has
    // to come first.
    if (IsEnabled() && businessScript) {
        SetButtons();
        SetCallToAction();
    }
}

void InfoWindow::OpenInfoPanel() {
    SetEnabled(true);
    ++engine::Find<SuperManagerHandler>()->ftueStep;
    AudioPlayer::menuOpenFX();
}

void InfoWindow::CloseInfoPanel() {
    // Closing a window that is already closed plays no sound.
    if (IsEnabled()) {
        SetEnabled(false);
        AudioPlayer::menuCloseFX();
    }
}

void InfoWindow::LoadAndUpdate() {
    if (!businessScript) {
        return;
    }
    const auto& line = businessScript->ThisBusiness;
    businessVname = line.Name;
    businessName = LocalLineName(line.Name);
    SetTrait("place", std::string(businessScript->building.place));
    titleText.SetText(platform::Translate("Line Info Title", {{"line", businessName}}));
    lineIcon.SetSprite(ResourceRef::IconOf(line.Name));
    producingImage.SetSprite(ResourceRef::IconOf(line.ProductionName));
    // A product that is no line itself may have no local name; its raw name is then translated as
    // a term instead.
    const std::string product = LocalLineName(line.ProductionName);
    descriptionText.SetText(platform::Translate(
        "Line Produces",
        {{"product", product.empty() ? platform::Translate(line.ProductionName) : product}}));

    // With a ManagerLevel of 5, a player at level 4 sees the unlock text and no offers; from level
    // 5 on it is the reverse.
    const bool open = Surroundings::Save().PlayerLevel >= line.ManagerLevel;
    managerDescription.SetActive(!open);
    managerDescription.SetText(platform::Translate("Line Unlocks On Level",
                                                   {{"level", std::to_string(line.ManagerLevel)}}));
    for (Offer& offer : offers) {
        offer.panel.SetActive(open);
        ShowOffer(offer);
    }
    SetButtons();
    // The badge's sprite doubles as the switch: without one the image is hidden.
    managerEffect.SetSprite(businessScript->ManagerBadge());
    managerEffect.SetActive(!managerEffect.Sprite().empty());
    superManagerButton.SetActive(businessScript->BusinessState->SpeedTier > 0 &&
                                 OffersSuperManagers());
}

void InfoWindow::ShowOffer(Offer& offer) {
    const NextTier next(*businessScript, offer.kind);
    offer.levelText.SetText(platform::Translate(
        "Track Level", {{"track", offer.kind.title()}, {"tier", std::to_string(next.tier)}}));
    // This is the multiplier at the current tier, not at the one for sale.
    offer.totalText.SetText(
        "x" + FormatNumber(InfoProduction::Multiplier(*businessScript, offer.kind, next.tier)));
    // At the top tier, or where no price is listed, the button carries the track's closing text
    // and the cost is hidden.
    offer.purchaseButton.SetText(next.exists ? ScriptLocalization::UPGRADE()
                                             : platform::Translate(offer.kind.maxText));
    offer.costText.SetActive(next.exists);

    std::string cost;
    if (next.blueprints > 0) {
        cost = InlineSpriteOf("blueprints") + "<color=#FF2626>" + FormatNumber(next.blueprints);
    }
    // Cash equal to the price is enough, as in IsAffordable: 500 held against 500 shows white.
    const bool hasCash = next.cash <= engine::Find<Inventory>()->Cash;
    offer.costText.SetText(fmt::format("{}<sprite=0><color={}>{}", cost,
                                       hasCash ? "#FFFFFF" : "#FF2626", FormatNumber(next.cash)));
}

void InfoWindow::SetButtons() {
    // Both conditions are needed: the first covers the running call, the second the inventory read
    // that follows it.
    const bool ready = !purchaseRuns && engine::Find<Inventory>()->inventoryRetrieved;
    for (Offer& offer : offers) {
        offer.purchaseButton.SetInteractable(ready &&
                                             NextTier(*businessScript, offer.kind).IsAffordable());
    }
}

// Calls for a manager while none is assigned to this line and at least one is free. A free one off
// cooldown turns on the "ready" trait; if all free ones are on cooldown, the text shows without
// it.
void InfoWindow::SetCallToAction() {
    bool assignedHere = false;
    bool anyReady = false;
    bool anyResting = false;
    for (const auto& manager : engine::Find<SuperManagerHandler>()->superManagersList) {
        // A manager assigned to another line counts neither as ready nor as resting.
        if (manager->IsAssigned) {
            assignedHere = assignedHere || manager->AssignedTo == businessVname;
        } else {
            (manager->IsCooldown ? anyResting : anyReady) = true;
        }
    }
    callToAction.SetActive(!assignedHere && (anyReady || anyResting));
    callToAction.SetTrait("ready", engine::Trait(anyReady));
}

void InfoWindow::OnPurchase(const TrackKind& kind) {
    Business& line = *businessScript;
    const NextTier next(line, kind);
    // Checked again against the present cash, since the button's state dates from the last
    // SetButtons.
    if (purchaseRuns || !next.IsAffordable()) {
        return;
    }
    purchaseRuns = true;
    SetButtons();
    // Marking the inventory as not retrieved before asking for it keeps Update from opening the
    // buttons on the old cash once purchaseRuns is false.
    const auto settle = [this] {
        purchaseRuns = false;
        engine::Find<Inventory>()->inventoryRetrieved = false;
        PlayFabController::PFC->GetPlayerInventory();
    };
    Receipts::Call(
        this, upgradeFunction,
        {{"productionType", line.ThisBusiness.Type},
         {"blueprintCost", next.blueprints},
         {"cashCost", next.cash}},
        [this, &line, &kind, settle, cash = next.cash](const platform::FunctionResult& answer) {
            const auto result =
                engine::TryFromJson<MagnorClasses::ExecuteCloudscriptResult>(answer.result);
            // An answer that can't be parsed counts as a refusal, so the tier and the cash stay as
            // they are.
            if (result && result->Succeeded()) {
                // The line and price are those of the click, even if businessScript points
                // elsewhere by now. As settle runs afterwards, the refresh in here still finds the
                // buttons locked.
                OnPurchased(line, kind, cash);
            }
            settle();
        },
        [settle](const platform::BackendError& error) {
            PlayFabController::PFC->SendErrorToDiscord(FormatFunctionError(error), upgradeFunction);
            settle();
        });
}

void InfoWindow::OnPurchased(Business& line, const TrackKind& kind, int cash) {
    // A reference into the line's state, so the multiplier for the effect must be taken before the
    // tier goes up. From tier 3, "before" is read at 3 and the later call at 4.
    int& tier = (*line.BusinessState).*kind.tier;
    const double before = InfoProduction::Multiplier(line, kind, tier);
    tier = std::min(tier + 1, LineFormulas::highestTier);
    ++Surroundings::Save().UpgradesCollected;
    line.ResetProduction();

    std::string& invested = GlobalVariables::globalVariables()["InvestedCash"];
    // The total is kept as text, and one that can't be parsed counts as 0: "1500" and a price of
    // 500 give 2000.
    invested = engine::ToText(engine::ParseDouble(invested).value_or(0) + cash);
    engine::Find<CashDisplay>()->SpendCash(cash, std::string(kind.name) + "Upgrade");
    engine::Find<Networth>()->NetworthFX(148, kind.name == "Speed" ? 80 : 155);
    engine::Find<Networth>()->AddNetworthDisplay(cash);

    (kind.name == "Speed" ? AudioPlayer::SpeedUpgradeFX : AudioPlayer::PowerUpgradeFX)();
    AudioPlayer::UpgradeExtraFX();
    engine::Find<UpgradeEffect>()->Run(kind, line.ThisBusiness.Name, before,
                                       InfoProduction::Multiplier(line, kind, tier));
    LoadAndUpdate();
    // Comes last, when the tier, the upgrade count and the invested total have their new values.
    PlayFabController::PFC->SetUserData(false);
}

} // namespace game
