/*
 * Shows a line's speed and power tracks and buys their next tier through the inventory.
 * LoadAndUpdate picks the line and fills the texts that stay the same, then Reload fills what
 * changes with a tier. A purchase sets upgradeActive, and Reload passes that on to the tracks, so
 * a refresh in between doesn't reopen buying. The purchase's answer clears the flag, and the next
 * InventoryRetrieved reloads the open window.
 */
#include "game/production/InfoProduction.h"

#include "engine/Numbers.h"
#include "game/backend/PlayFabController.h"
#include "game/core/Inventory.h"
#include "game/core/MoneyFormat.h"
#include "game/core/ResourceRef.h"
#include "game/production/Business.h"
#include "game/production/LineNames.h"
#include "game/production/NotEnoughCashPopup.h"
#include "game/production/Surroundings.h"
#include "game/production/UpgradeEffect.h"
#include "game/production/UpgradeTrack.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/ScriptLocalization.h"
#include "game/shell/UIHandler.h"
#include "platform/Localization.h"

#include <cmath>

namespace game {

InfoProduction::InfoProduction() : Window("production/InfoProduction", ui::Layer::Popup) {
    UIHandler::Register(*this, "Production Info");
    AddCloseButton([this] { CloseInfoProduction(); });
    FTUEArrow.SetActive(false);
    statsText.SetSpriteSheet("line-tiers");
    for (size_t i = 0; i < tracks.size(); ++i) {
        tracks[i] = &Add<UpgradeTrack>(std::string(trackKinds[i].name), trackKinds[i]);
        tracks[i]->upgradeButton.Clicked.Subscribe(this, [this, i] { OnPurchase(*tracks[i]); });
    }
}

void InfoProduction::Start() {
    PlayFabController& gateway = *PlayFabController::PFC;
    Inventory& inventory = *engine::Find<Inventory>();
    // Only the purchase's own answer ends it. The buttons come back with the read that follows.
    for (engine::Event* answer : {&inventory.ProductionUpgradeComplete, &inventory.UpgradeFailed}) {
        answer->Subscribe(this, [this] {
            upgradeActive = false;
            DisableButtons();
        });
    }
    // Cash and cards may change with the read, so buying stops from its start until the reload
    // after it.
    gateway.RetrievingInventory.Subscribe(this, &InfoProduction::DisableButtons);
    gateway.InventoryRetrieved.Subscribe(this, [this] {
        // A closed window skips the refresh, as LoadAndUpdate reloads for the line shown next.
        if (IsEnabled()) {
            Reload();
        }
    });
}

void InfoProduction::OpenInfoProduction() {
    SetEnabled(true);
    statsText.SetActive(Surroundings::Save().PlayerLevel > 2);
}

void InfoProduction::CloseInfoProduction() {
    SetEnabled(false);
    InfoWindowClosed.Raise();
}

void InfoProduction::LoadAndUpdate(Business& line) {
    currentBusiness = line;
    currentBusinessState = line.BusinessState;
    const auto& definition = line.ThisBusiness;
    SetTrait("place", std::string(line.building.place));
    lineIcon.SetSprite(ResourceRef::IconOf(definition.Name));
    nameText.SetText(LocalLineName(definition.Name));
    bodyText.SetText(LocalLineDescription(definition.Name));
    producingText.SetText(platform::Translate(
        "Producing Icon", {{"icon", InlineSpriteOf(definition.ProductionName)}}));
    // Must come last: Reload works on the handles set above and copies the sprite of lineIcon to
    // the tracks.
    Reload();
}

// Starting from a double keeps the whole product out of integer arithmetic. A tier effect of 4
// with a building multiplier of 2 and a global one of 3 gives a speed of 24.
double InfoProduction::Multiplier(const Business& line, const TrackKind& kind, int tier) {
    const auto& save = Surroundings::Save();
    const Building& building = line.building;
    // The clamp lets callers ask for tier + 1 at the top: 11 reads the entry of 10, so both values
    // shown there are equal.
    const double effect = Surroundings::Tables().ProductionUpgradeEffects.at(
        std::min(tier, LineFormulas::highestTier));
    if (kind.name == "Speed") {
        return effect * save.*building.speedMultiplier * save.GSpeedMultiplier;
    }
    // Power has more factors than speed. The research factor counts in whole steps: 2.7 multiplies
    // by 2.
    return effect * save.*building.powerMultiplier * save.GPowerMultiplier *
           Surroundings::InvestmentPower(building) *
           std::trunc(Surroundings::ResearchFactor(building.OutputResearch())) *
           (Surroundings::IsOutputDoubled() ? 2 : 1);
}

void InfoProduction::Reload() {
    if (!currentBusiness) {
        return;
    }
    SetCurrentStats();
    for (UpgradeTrack* track : tracks) {
        const TrackStanding standing(track->kind, *currentBusinessState);
        track->icon.SetSprite(lineIcon.Sprite());
        track->newBanner.SetActive(standing.IsNew());
        if (standing.IsNew()) {
            // The key goes into the save as soon as the banner is set, whether or not the player
            // then buys.
            Surroundings::Save().IsNewUpgrade.push_back(standing.seenKey);
        }
        track->Show(standing, Multiplier(*currentBusiness, track->kind, standing.tier),
                    Multiplier(*currentBusiness, track->kind, standing.tier + 1), !upgradeActive);
    }
}

void InfoProduction::SetCurrentStats() {
    const auto& save = Surroundings::Save();
    // The cash modifiers of building and game are added, not multiplied: 10 and 5 show as +15%.
    statsText.SetText(fmt::format(
        "<size=125%><sprite=3></size>{}% <size=125%><sprite=4></size>x{}"
        "<size=125%><sprite=1></size>+{}%",
        currentBusinessState->CurrentMagicChance,
        MoneyFormat::FormatNumber(currentBusinessState->CurrentMagicPower),
        engine::ToText(save.*currentBusiness->building.cashModifier + save.GCashModifier)));
}

void InfoProduction::DisableButtons() {
    for (UpgradeTrack* track : tracks) {
        track->upgradeButton.SetInteractable(false);
    }
}

void InfoProduction::OnPurchase(UpgradeTrack& track) {
    Inventory& inventory = *engine::Find<Inventory>();
    const TrackStanding standing(track.kind, *currentBusinessState);
    // Cash is checked before cards, so a player short of both sees the cash popup. With a price of
    // 1000 and 700 held, it is given the missing 300.
    if (inventory.Cash < standing.cashCost) {
        engine::Find<NotEnoughCashPopup>()->OpenNotEnoughCash(standing.cashCost - inventory.Cash);
        return;
    }
    if (!standing.HasCards()) {
        return;
    }
    // Set before the purchase call, so that a Reload before the answer leaves the buttons off.
    upgradeActive = true;
    DisableButtons();
    // The effect starts at the click and doesn't wait for the answer. Both multipliers come from
    // the tier read above, before the purchase can change it.
    engine::Find<UpgradeEffect>()->Run(track.kind, currentBusiness->ThisBusiness.Name,
                                       Multiplier(*currentBusiness, track.kind, standing.tier),
                                       Multiplier(*currentBusiness, track.kind, standing.tier + 1));
    inventory.PurchaseProductionUpgrade(*currentBusinessState, std::string(track.kind.name));
    AudioPlayer::Construction2FX();
    AudioPlayer::ConstructionFX();
}

} // namespace game
