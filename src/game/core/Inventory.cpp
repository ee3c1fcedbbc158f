/*
 * Mirrors the player's balances and books their changes. A completed read enters through `Fill`,
 * which assigns the currencies; assigning `Cash` leads to `SetCash`, which books the difference as
 * earned or spent and updates the display. `Update` asks for the first read once the title data is
 * there, and later ones are asked for when the last has grown old.
 */
#include "game/core/Inventory.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/WalletDisplay.h"

namespace game {
namespace {

constexpr double loadDelaySeconds = 3;
constexpr double staleAfterSeconds = 10;

} // namespace

Inventory::Inventory() : display(Add<WalletDisplay>("display")) {}

MagnorClasses::PlayerSave& Inventory::Save() {
    return *GameHandler::GH->PlayerSave;
}

void Inventory::ReportFailure(const std::string& function, const platform::BackendError& error) {
    PlayFabController::PFC->SendErrorToDiscord(
        fmt::format("Error API: {} \nError:{}\nMessage: {}\nExtra: {}\nCode: {}", error.endpoint,
                    error.code, error.message, error.DetailsText(), error.status),
        function);
}

void Inventory::OnCreate() {
    playerInventory = PlayFabController::PFC->playerInventory;
}

void Inventory::Start() {
    // The save is in place from the game handler's creation step on, which is why the
    // subscriptions wait for the start step.
    MagnorClasses::PlayerSave& save = Save();
    save.WorkerUnitsChanged.Subscribe(this, &Inventory::UpdateWorkerDisplays);
    for (engine::Event* changed :
         {&save.ResourceAUnitsChanged, &save.ResourceBUnitsChanged, &save.ResourceCUnitsChanged}) {
        changed->Subscribe(this, &Inventory::UpdateResourceDisplays);
    }
    PlayFabController::PFC->InventoryRetrieved.Subscribe(this, &Inventory::UpdateInventory);

    display.Prepare();
    // The events tell only of later changes, so the present values are shown once by hand.
    UpdateResourceDisplays();
    UpdateWorkerDisplays();
    After(loadDelaySeconds, [this] { LoadDelayComplete = true; });
}

void Inventory::Update() {
    if (!hasRun && PlayFabController::PFC->titleDataIsLoaded) {
        // Set before the calls, so that they are made once and not in each following frame.
        hasRun = true;
        GetItemPrices();
        PlayFabController::PFC->GetPlayerInventory();
    }
}

void Inventory::UpdateResourceDisplays() {
    display.ShowResources(Save());
}

void Inventory::UpdateWorkerDisplays() {
    display.ShowWorkers(Save().WorkerUnits);
}

void Inventory::SetCash(double cash) {
    const double gained = cash - Cash;
    if (gained == 0) {
        return;
    }
    MagnorClasses::PlayerSave& save = Save();
    if (hasBaseline && gained < 0) {
        // `gained` is negative here, so subtracting it adds: a fall from 500 to 380 gives -120 and
        // raises the three totals by 120.
        save.InvestedCash -= gained;
        save.LifetimeInvestedCash -= gained;
        save.DailySpendCash -= gained;
        display.ShowCashSpent(-gained);
        PlayFabController::PFC->GetPlayerNetworth(false);
    } else if (hasBaseline) {
        save.CashCollected += gained;
        save.DailyEarnCash += gained;
        display.ShowCashGained(gained);
    }
    display.ShowCash(cash);
    // `Cash` keeps the old balance up to this point, as the difference above is taken from it. A
    // plain assignment would lead back into this method.
    Cash.Store(cash, CashBalanceChanged);
}

void Inventory::SetDiamonds(int diamonds) {
    if (diamonds != Diamonds) {
        // The display needs both the old and the new number, so it is told before the new one is
        // stored.
        display.CountDiamonds(Diamonds, diamonds);
        Diamonds.Store(diamonds, DiamondsBalanceChanged);
    }
}

void Inventory::Fill(const std::vector<platform::ItemInstance>& items,
                     const std::map<std::string, int>& currencies) {
    inventoryRetrieved = true;
    playerInventory = items;
    ApplyCurrencies(currencies);
    FillTimeTravels();
    FillCards();
    // Set only after the currencies have been applied, so that the opening balance is not booked
    // as cash earned.
    hasBaseline = true;
    // A listener may have cleared it in the meantime.
    inventoryRetrieved = true;
    lastRefreshed = GameHandler::GH->timeNowUTC;
}

void Inventory::UpdateInventory() {
    ApplyCurrencies(PlayFabController::PFC->playerCurrencies);
}

void Inventory::ApplyCurrencies(const std::map<std::string, int>& currencies) {
    const auto apply = [&currencies](const char* code, auto& balance) {
        // A currency that the map does not list keeps its balance instead of falling to 0.
        if (const auto found = currencies.find(code); found != currencies.end()) {
            balance = found->second;
        }
    };
    apply("CS", Cash);
    apply("DM", Diamonds);
    apply("RS", Research);
}

bool Inventory::IsStale() const {
    // Both times come from the server's last answer, which stands still in between. After a read
    // at 12:00:00 the wallet turns stale only when a later answer tells a time past 12:00:10.
    return (GameHandler::GH->timeNowUTC - lastRefreshed).TotalSeconds() > staleAfterSeconds;
}

void Inventory::RefreshInventory(bool forceRefresh) {
    if (forceRefresh || IsStale()) {
        PlayFabController::PFC->Log(LogPriority::Low, "Inventory stale, refreshing. ");
        // Cleared before the read is asked for, so that its answer can set it again.
        inventoryRetrieved = false;
        PlayFabController::PFC->GetPlayerInventory();
    }
}

void Inventory::AutoRefresh() {
    // The flag is down while a read or a spend is under way, which keeps a second read from
    // starting on top of it.
    if (IsStale() && inventoryRetrieved &&
        GameHandler::GH->currentOpenWindow.find("Main") != std::string::npos) {
        RefreshInventory(true);
        PlayFabController::PFC->Log(LogPriority::Low,
                                    "Inventory Autorefresh called to avoid stale inventory.");
    }
}

} // namespace game
