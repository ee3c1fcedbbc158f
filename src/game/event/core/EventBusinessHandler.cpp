/*
 * Builds the pages and tabs of the event's three buildings and the lines in them, pairs each line
 * with its saved state, and sells the later buildings for the resource of the one before. The
 * constructor lays out the interface and `OnCreate` adds and links the lines; `LoadBusinessStates`
 * then gives the lines their states before it starts them. From there `RefreshLocks` follows the
 * wallet's balance and shows either a building's lines or its lock screen. `pages` is indexed by
 * the building's index.
 */
#include "game/event/core/EventBusinessHandler.h"

#include "engine/Log.h"
#include "game/backend/PlayFabController.h"
#include "game/core/Formatting.h"
#include "game/core/MoneyFormat.h"
#include "game/core/StepsTogether.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventBusiness.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventLook.h"
#include "game/production/LineRow.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Localization.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::array<const char*, 3> tabNames{"budsTab", "extractsTab", "munchiesTab"};
constexpr std::array<const char*, 3> titles{"Event Candy Kitchen", "Event Chocolatier",
                                            "Event Shake Shop"};

EventPlayerSave& Save() {
    return *EventGameHandler::eGameHandler->eventPlayerSave;
}

} // namespace

EventBusinessHandler::EventBusinessHandler() {
    for (const EventBuilding& building : EventBuildings()) {
        auto& window = Add<ui::Window>(std::string("Page") + std::string(building.type),
                                       "production/BuildingPage", ui::Layer::Page);
        window.SetTrait("place", std::string(building.place));
        window.SetTrait("title", std::string(titles[static_cast<size_t>(building.index)]));
        if (building.index > 0) {
            window.SetTrait("payment", EventLook::ResourceIcon(building.index - 1));
        }
        auto& unlocked = window.Add<ui::Canvas>("unlocked");
        auto& locked = window.Add("locked");
        auto& progress = locked.Add<ui::Slider>("progress");
        auto& tab = tabBar.Add<ui::Button>(tabNames[static_cast<size_t>(building.index)]);
        tab.SetTrait("place", std::string(building.place));
        tab.SetTrait("caption", std::string(titles[static_cast<size_t>(building.index)]));
        // The values follow the order of `Page`'s fields. The last field, `tabLocked`, gets none
        // and stays empty until `RefreshLocks` first marks the tab.
        pages[static_cast<size_t>(building.index)] = {
            &window,
            &unlocked.Add<ui::ScrollView>("lines"),
            &locked,
            &locked.Add<ui::Button>("unlockButton"),
            &progress,
            &progress.Add<ui::Text>("progressText"),
            &locked.Add<ui::Text>("descriptionText"),
            &tab,
        };
        const int index = building.index;
        tab.Clicked.Subscribe(this, [this, index] {
            AudioPlayer::standardClickFX();
            ShowBuilding(index);
        });
        pages[static_cast<size_t>(index)].unlockButton->Clicked.Subscribe(
            this, [this, index] { UnlockBuilding(index); });
    }
    tabBar.Add<ui::Button>("factoryTab").SetTrait("absent", engine::Trait(true));
    depotTab.SetTrait("place", std::string("candyDepot"));
    depotTab.SetTrait("caption", std::string("Event Depot"));
    depotTab.Clicked.Subscribe(this, &EventBusinessHandler::ShowDepot);
}

void EventBusinessHandler::OnCreate() {
    Add<StepsTogether<EventBusiness>>("lineSteps", lines);
    const auto& definition = EventGameHandler::eGameHandler->Definition();
    EventBusiness* previous = nullptr;
    for (const auto& line : definition.Businesses) {
        const EventBuilding* building = FindEventBuilding(line.Type);
        if (!building) {
            engine::LogError("An event line of no building: " + line.Name);
            continue;
        }
        auto& business = pages[static_cast<size_t>(building->index)].list->Add<EventBusiness>(
            line.Name, line, *building);
        // Only neighbours in the same building are linked. For lines of buildings A, A, B in this
        // order, the second gets the first as `previousBusiness`, while the third gets none. This
        // relies on the definition keeping a building's lines together.
        if (previous && previous->building.index == building->index) {
            business.previousBusiness = previous;
            previous->nextBusiness = &business;
        }
        lines.push_back(&business);
        previous = &business;
    }
}

void EventBusinessHandler::Start() {
    ShowBuilding(0);
}

// Works in separate passes: every line first has an entry in `BusinessStates`, then takes a handle
// to it, and only then do the lines start. Saved entries are matched by name, so the order in the
// save does not matter.
void EventBusinessHandler::LoadBusinessStates() {
    const auto& texts = PlayFabController::PFC->playerSaveData;
    const auto stored = texts.find("EventBusinessStates");
    // A fresh event save starts its lines afresh too, whatever an older run left.
    BusinessStates.clear();
    if (!EventGameHandler::eGameHandler->isInitialLoad && stored != texts.end() &&
        !stored->second.empty()) {
        try {
            engine::FromJson(engine::ParseJson(stored->second), BusinessStates);
        } catch (const engine::JsonError& error) {
            engine::LogError(std::string("EventBusinessStates: ") + error.what());
            // Parsing may have filled part of the vector before it failed; emptied, it lets each
            // line get a fresh state below.
            BusinessStates.clear();
        }
    }
    BusinessStates.reserve(lines.size());
    for (EventBusiness* line : lines) {
        const auto found = std::ranges::find(BusinessStates, line->ThisBusiness.Name,
                                             &MagnorClasses::BusinessState::Name);
        if (found == BusinessStates.end()) {
            // The line with Id 1 starts unlocked with one unit; the others start in state 0,
            // `StandingBy`, locked and without units.
            MagnorClasses::BusinessState fresh;
            fresh.Id = line->ThisBusiness.Id;
            fresh.Name = line->ThisBusiness.Name;
            fresh.Type = line->ThisBusiness.Type;
            fresh.State = line->ThisBusiness.Id == 1 ? EventBusiness::Unlocked : 0;
            fresh.IsLocked.StoredValue() = line->ThisBusiness.Id != 1;
            fresh.CurrentUnits.StoredValue() = line->ThisBusiness.Id == 1 ? 1 : 0;
            BusinessStates.push_back(fresh);
        }
    }
    // A handle is taken only once the vector has stopped growing, since `push_back` may move its
    // elements. The reserve above does not rule that out: with 15 lines and 15 saved entries, one
    // of them under an unknown name, a sixteenth is added. The search cannot fail, as the pass
    // above added what was missing.
    for (EventBusiness* line : lines) {
        line->BusinessState = *std::ranges::find(BusinessStates, line->ThisBusiness.Name,
                                                 &MagnorClasses::BusinessState::Name);
    }
    // By now each line has its state and its neighbours, so a line's start may look at the lines
    // beside it.
    for (EventBusiness* line : lines) {
        line->BusinessInit();
    }
    EventGameHandler::eGameHandler->eInventory->ResourceBalanceChanged.Subscribe(
        this, &EventBusinessHandler::RefreshLocks);
    RefreshLocks();
    EventGameHandler::eGameHandler->businessesLoaded = true;
}

EventBusiness* EventBusinessHandler::FindLine(const std::string& name) const {
    const auto found = std::ranges::find(
        lines, name, [](const EventBusiness* line) { return line->ThisBusiness.Name; });
    return found == lines.end() ? nullptr : *found;
}

bool EventBusinessHandler::IsUnlocked(const EventBuilding& building) const {
    const EventPlayerSave& save = Save();
    return building.index == 0 ||
           (building.index == 1 ? save.ResourceBUnlocked : save.ResourceCUnlocked);
}

// Has a meaning for 1 and 2 only: the first building has no cost, and any index but 1 gives
// building C's. The cost is stored as text and parsed on each call.
double EventBusinessHandler::UnlockCost(int index) const {
    const auto& globals = EventGameHandler::eGameHandler->Definition().GlobalVariables;
    return ParseScaleText(index == 1 ? globals.BuildingBUnlockCost : globals.BuildingCUnlockCost);
}

void EventBusinessHandler::ShowBuilding(int index) {
    shown = index;
    for (const EventBuilding& building : EventBuildings()) {
        Page& page = pages[static_cast<size_t>(building.index)];
        page.window->SetEnabled(building.index == index);
        page.tab->SetTrait("selected", engine::Trait(building.index == index));
    }
    // Read before the page is disabled, so that the close event is raised only when the depot was
    // what the player left, and after the pages have changed.
    const bool wasDepot = depotPage.IsEnabled();
    depotPage.SetEnabled(false);
    depotTab.SetTrait("selected", engine::Trait(false));
    if (wasDepot) {
        OnTrainTabClose.Raise();
    }
    RefreshLocks();
}

void EventBusinessHandler::ShowDepot() {
    AudioPlayer::standardClickFX();
    shown = -1;
    for (Page& page : pages) {
        page.window->SetEnabled(false);
        page.tab->SetTrait("selected", engine::Trait(false));
    }
    depotPage.SetEnabled(true);
    depotTab.SetTrait("selected", engine::Trait(true));
    OnTrainTabOpen.Raise();
}

void EventBusinessHandler::UnlockBuilding(int index) {
    // The first building is open from the start and has no building before it to pay.
    if (index < 1 || static_cast<size_t>(index) >= EventBuildings().size()) {
        return;
    }
    const EventBuilding& building = EventBuildings().at(static_cast<size_t>(index));
    const EventBuilding& payer = EventBuildings().at(static_cast<size_t>(index - 1));
    EventInventory& wallet = *EventGameHandler::eGameHandler->eInventory;
    const double cost = UnlockCost(index);
    // Checked here whatever the button shows. Buildings open in order, so C needs B open and is
    // paid in B's resource. A balance equal to the cost is enough, as for the button: with a cost
    // of 500, 499 is refused and 500 accepted.
    if (IsUnlocked(building) || !IsUnlocked(payer) || wallet.Resource(payer) < cost) {
        return;
    }
    AudioPlayer::standardClickFX();
    // Payment and flag are both in place before `SetUserEventData` is called. The refresh comes
    // last, as the page opens only once the flag is set.
    wallet.AddResource(payer, -cost);
    (index == 1 ? Save().ResourceBUnlocked : Save().ResourceCUnlocked) = true;
    EventGameHandler::eGameHandler->SetUserEventData("BuildingUnlock");
    RefreshLocks();
}

void EventBusinessHandler::RefreshLocks() {
    if (!EventGameHandler::eGameHandler->eInventory->IsLoaded()) {
        return;
    }
    const EventInventory& wallet = *EventGameHandler::eGameHandler->eInventory;
    for (const EventBuilding& building : EventBuildings()) {
        Page& page = pages[static_cast<size_t>(building.index)];
        const bool open = IsUnlocked(building);
        page.locked->SetActive(!open);
        page.list->SetActive(open);
        // The wallet changes about once a frame, the locks seldom.
        if (std::exchange(page.tabLocked, !open) != !open) {
            // An empty `tabLocked` differs from both true and false, so the first refresh marks
            // the tab, and later ones only when the lock changes.
            page.tab->SetTrait("locked", engine::Trait(!open));
        }
        if (open) {
            continue;
        }
        // Only a locked building gets here, and the first is always open, so the index is at least
        // 1 and the payer exists.
        const EventBuilding& payer = EventBuildings().at(static_cast<size_t>(building.index - 1));
        const double cost = UnlockCost(building.index);
        const double held = wallet.Resource(payer);
        // The bar stops at full while the text keeps the true balance: 250 held of 1000 gives
        // 0.25, and 3000 gives 1 with the text still made from 3000.
        page.progress->SetValue(static_cast<float>(std::min(1.0, held / cost)));
        page.progressText->SetText(MoneyFormat::FormatNumber(held) + " / " +
                                   MoneyFormat::FormatNumber(cost));
        page.descriptionText->SetText(platform::Translate(
            "Event Building Locked",
            {{"building", platform::Translate(titles[static_cast<size_t>(building.index)])},
             {"resource", platform::Translate(EventLook::ResourceTerm(payer.index))}}));
        page.unlockButton->SetText(platform::Translate("Event Unlock"));
        page.unlockButton->SetInteractable(IsUnlocked(payer) && held >= cost);
    }
}

} // namespace game
