/*
 * Shows one production line's speed and power tracks, sells their tiers and marks the lines that
 * have something to offer. A line's info button opens the window and loads the line; `Reload` then
 * draws the rest from the save and runs again when cash or the inventory changes. `Standing`
 * gathers what a track needs, and the window, the purchase and the hints use it alike, so they
 * agree on price, cards and newness. A purchase checks that standing afresh before it changes the
 * wallet, the cards and the tier.
 */
#include "game/event/upgrades/EventInfoWindow.h"

#include "engine/Numbers.h"
#include "game/backend/PlayFabController.h"
#include "game/core/MoneyFormat.h"
#include "game/core/ResourceRef.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventBusiness.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventFormulas.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/upgrades/EventUpgradeTable.h"
#include "game/production/LineNames.h"
#include "game/production/LineRow.h"
#include "game/production/NotEnoughCashPopup.h"
#include "game/production/UpgradeEffect.h"
#include "game/production/UpgradeTrack.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

#include <fmt/format.h>

namespace game {
namespace {

EventGameHandler& Root() {
    return *EventGameHandler::eGameHandler;
}

EventPlayerSave& Save() {
    return *Root().eventPlayerSave;
}

/// The event's cards of the line's building: B1 for A, B2 for B, B3 for C.
struct BuildingCards {
    // Factors default to 1 and the values counted from nothing to 0, so an untouched set changes
    // no result.
    int speed = 1;
    int power = 1;
    int magicChance = 0;
    int magicPower = 1;
    float cash = 0;
};

// Reads five effects from the save. The row of each is dereferenced directly, so the upgrade table
// must hold all five ids for the building: index 0 needs "B1Speed", "B1Power", "B1MagicChance",
// "B1MagicPower" and "B1Cash".
BuildingCards CardsOf(const EventBuilding& building) {
    const EventPlayerSave& save = Save();
    const std::string prefix = fmt::format("B{}", building.index + 1);
    const auto effect = [&](std::string_view kind) {
        const EventUpgradeRow* row = FindEventUpgrade(prefix + std::string(kind));
        return std::visit([&save](auto field) { return static_cast<double>(save.*field); },
                          row->effect);
    };
    return {static_cast<int>(effect("Speed")), static_cast<int>(effect("Power")),
            static_cast<int>(effect("MagicChance")),
            std::max(1, static_cast<int>(effect("MagicPower"))),
            static_cast<float>(effect("Cash"))};
}

} // namespace

// Builds the id under which the save and tables know a track: a line of type "C" with id 4 and the
// kind "Speed" gives "R3P4Speed". Types other than "B" and "C" count as building 1.
std::string EventInfoWindow::CardKey(const MagnorClasses::BusinessState& line,
                                     const TrackKind& kind) {
    const std::string_view building = line.Type == "B" ? "2" : line.Type == "C" ? "3" : "1";
    // Put together by hand: the hints look up every line's two cards once a second.
    const std::string id = std::to_string(line.Id);
    std::string key;
    // The 2 is for the letters R and P.
    key.reserve(2 + building.size() + id.size() + kind.name.size());
    key += 'R';
    key += building;
    key += 'P';
    key += id;
    key += kind.name;
    return key;
}

// The line's state is dereferenced at once, so callers check that it exists first. A key without a
// card field in the save counts as 0 cards.
TrackStanding EventInfoWindow::Standing(const EventBusiness& line, const TrackKind& kind) {
    const auto& data = Root().Definition();
    const MagnorClasses::BusinessState& state = *line.BusinessState;
    const std::string key = CardKey(state, kind);
    const int* cards = ProductionCards(Save(), key);
    // A track that the tables do not offer stays closed: no level opens it.
    const int unlockLevel = data.ItemAvailability.value_or(key, std::numeric_limits<int>::max());
    return {kind,
            state,
            cards ? *cards : 0,
            data.ProductionUpgradeBreaks,
            data.ProductionUpgradeCost,
            unlockLevel,
            Save().IsNewUpgrade,
            key};
}

// Takes the tier as an argument, so callers can ask for the present tier and the one after it
// without touching the line. Speed combines the tier's effect with the building's and the global
// speed; power does the same with the power cards and adds the boost.
double EventInfoWindow::Multiplier(const EventBusiness& line, const TrackKind& kind, int tier) {
    const auto& data = Root().Definition();
    const EventPlayerSave& save = Save();
    const BuildingCards building = CardsOf(line.building);
    using EventFormulas::Saturated;
    if (kind.name == "Speed") {
        const int effect = EventDataHandler::LevelEntry(data.ProductionUpgradeEffectsSpeed, tier);
        return Saturated(Saturated(effect, building.speed), save.GSpeedMultiplier);
    }
    const int effect = EventDataHandler::LevelEntry(data.ProductionUpgradeEffects, tier);
    // The three boosts are joined by "or": two or three at once still give a single factor of 2.
    const bool doubled = save.ProductionBoost || PlayFabController::PFC->divozodIdorIsActive ||
                         PlayFabController::PFC->raroRozoZeduIsActive;
    return Saturated(Saturated(Saturated(building.power, save.GPowerMultiplier), effect),
                     doubled ? 2 : 1);
}

EventInfoWindow::EventInfoWindow() : Window("production/InfoProduction", ui::Layer::Popup) {
    AddCloseButton([this] { CloseInfoProduction(); });
    tutorialArrow.SetActive(false);
    statsText.SetSpriteSheet("line-tiers");
    for (size_t i = 0; i < tracks.size(); ++i) {
        // The tracks follow the order of `trackKinds`, and the index is what a click passes to
        // `OnPurchase`.
        tracks[i] = &Add<UpgradeTrack>(std::string(trackKinds[i].name), trackKinds[i]);
        tracks[i]->upgradeButton.Clicked.Subscribe(this, [this, i] { OnPurchase(i); });
    }
}

void EventInfoWindow::Start() {
    PlayFabController::PFC->InventoryRetrieved.Subscribe(this, [this] {
        // A closed window is left alone; `LoadAndUpdate` draws it afresh when a line is opened.
        if (IsEnabled()) {
            Reload();
        }
    });
    Root().eInventory->CashBalanceChanged.Subscribe(this, [this] {
        if (IsEnabled()) {
            Reload();
        }
    });
}

void EventInfoWindow::OpenInfoProduction() {
    SetEnabled(true);
    // The building's stats appear from player level 3 on, and this is decided at opening.
    statsText.SetActive(Save().PlayerLevel > 2);
}

void EventInfoWindow::CloseInfoProduction() {
    SetEnabled(false);
    InfoWindowClosed.Raise();
}

void EventInfoWindow::LoadAndUpdate(EventBusiness& line) {
    currentLine = line;
    const auto& definition = line.ThisBusiness;
    SetTrait("place", std::string(line.building.place));
    // Set before `Reload`, which copies this sprite to both tracks; the purchase effect uses it
    // too.
    lineIcon.SetSprite(ResourceRef::IconOf(definition.Name));
    nameText.SetText(platform::Translate("Event " + definition.Name));
    bodyText.SetText(platform::Translate(
        "Event Line Makes",
        {{"product", platform::Translate("Event " + definition.ProductionName)}}));
    producingText.SetText(ScriptLocalization::Producing() + "<size=125%>" +
                          InlineSpriteOf(definition.ProductionName));
    Reload();
}

void EventInfoWindow::Reload() {
    // Cash and inventory events can arrive before a line was chosen, and a line may have no state
    // yet; the window then keeps what it shows.
    if (!currentLine || !currentLine->BusinessState) {
        return;
    }
    SetCurrentStats();
    for (UpgradeTrack* track : tracks) {
        const TrackStanding standing = Standing(*currentLine, track->kind);
        track->icon.SetSprite(lineIcon.Sprite());
        track->newBanner.SetActive(standing.IsNew());
        if (standing.IsNew()) {
            // The banner is set first and the key noted as seen afterwards, so the player still
            // gets to see it. The scan of the hints passes the same list to its standings.
            Save().IsNewUpgrade.push_back(standing.seenKey);
        }
        track->Show(standing, Multiplier(*currentLine, track->kind, standing.tier),
                    Multiplier(*currentLine, track->kind, standing.tier + 1), true,
                    Save().PlayerLevel, Root().eInventory->Cash());
    }
}

// Relies on the check in `Reload` for a current line. The cash figure is a sum: 5 from the
// building and 10 from the global modifier show as +15%.
void EventInfoWindow::SetCurrentStats() {
    const BuildingCards building = CardsOf(currentLine->building);
    statsText.SetText(fmt::format("<size=125%><sprite=3></size>{}% <size=125%><sprite=4></size>x{}"
                                  "<size=125%><sprite=1></size>+{}%",
                                  building.magicChance,
                                  MoneyFormat::FormatNumber(building.magicPower),
                                  engine::ToText(building.cash + Save().GCashModifier)));
}

void EventInfoWindow::OnSpeedPurchase() {
    OnPurchase(0);
}

void EventInfoWindow::OnPowerPurchase() {
    OnPurchase(1);
}

// The checks run from level and last tier to cash and then cards. Missing cash opens a popup,
// while a closed or finished track and missing cards end the click without a message.
void EventInfoWindow::OnPurchase(size_t index) {
    if (!currentLine || !currentLine->BusinessState) {
        return;
    }
    const TrackKind& kind = tracks[index]->kind;
    const TrackStanding standing = Standing(*currentLine, kind);
    EventInventory& wallet = *Root().eInventory;
    if (Save().PlayerLevel < standing.unlockLevel || standing.IsMaxed()) {
        return;
    }
    if (wallet.Cash() < standing.cashCost) {
        // The popup gets the shortfall, not the price: with a cost of 500 and 320 in the wallet it
        // is 180.
        engine::Find<NotEnoughCashPopup>()->OpenNotEnoughCash(standing.cashCost - wallet.Cash());
        return;
    }
    // Unlike the count in the standing, this points into the save, so the subtraction below
    // changes the stored cards.
    int* cards = ProductionCards(Save(), standing.seenKey);
    if (!standing.HasCards() || !cards) {
        return;
    }
    // Both values are taken before anything is spent or raised, so the effect shown at the end
    // runs from the old tier to the new one.
    const double now = Multiplier(*currentLine, kind, standing.tier);
    const double next = Multiplier(*currentLine, kind, standing.tier + 1);
    wallet.SetCash(wallet.Cash() - standing.cashCost);
    *cards -= standing.cardsNeeded;
    // `kind.tier` is a pointer to a member of the line's state, so one purchase path serves both
    // tracks.
    ++((*currentLine->BusinessState).*kind.tier);
    ++Save().UpgradesCollected;
    currentLine->UpdateProductionLine();
    // Needed in addition to the redraw on a cash change, because the cards and the tier are
    // written after the cash.
    Reload();
    engine::Find<UpgradeEffect>()->Run(kind, lineIcon.Sprite(), nameText.GetText(), now, next);
    AudioPlayer::Construction2FX();
    AudioPlayer::ConstructionFX();
}

void EventLineHints::Start() {
    for (EventBusiness* line : Root().eBusinessHandler->Lines()) {
        line->row.Made().infoButton.SetActive(true);
        // The handler keeps the line's pointer and looks the window up at the click, so the window
        // need not exist yet when the hints start.
        line->row.Made().infoButton.Clicked.Subscribe(this, [line] {
            EventInfoWindow& window = *engine::Find<EventInfoWindow>();
            window.OpenInfoProduction();
            window.LoadAndUpdate(*line);
        });
    }
    Scan();
    Every(1, [this] { Scan(); });
}

void EventLineHints::Scan() {
    for (EventBusiness* line : Root().eBusinessHandler->Lines()) {
        // A line without a state is passed over, and its row keeps the look it had.
        if (!line->BusinessState) {
            continue;
        }
        bool available = false;
        bool isNew = false;
        for (const TrackKind& kind : trackKinds) {
            const TrackStanding standing = EventInfoWindow::Standing(*line, kind);
            // One track with enough cards lights the button for the whole line, and one new track
            // shows the banner. The scan marks nothing as seen; that happens in `Reload`.
            available = available || standing.HasCards();
            isNew = isNew || standing.IsNew();
        }
        line->row.Made().infoButton.SetTrait("upgradeAvailable", engine::Trait(available));
        line->row.Made().newBanner.SetActive(isNew);
    }
}

} // namespace game
