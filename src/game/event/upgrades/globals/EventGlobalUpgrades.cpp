/*
 * Carries the event's global upgrades from the catalog to the purchase. The constructor lays out
 * the cards, Start asks for the catalog, and a routine waits for the game and the answer before it
 * builds one GlobalUpgrade per "card" item. OpenConfirmWindow keeps the chosen upgrade, its price
 * and its card cost in members, and OnConfirmPurchase charges exactly those. The save holds the
 * real levels and each GlobalUpgrade a copy; once building is complete, changing that copy is what
 * moves the save, through GlobalUpgradeRules. The flags eventCatalogRetrieved, buildComplete and
 * upgradesLoaded keep these steps in order.
 */
#include "game/event/upgrades/globals/EventGlobalUpgrades.h"

#include "engine/Json.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/LocalName.h"
#include "game/core/MoneyFormat.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventWorkers.h"
#include "game/event/upgrades/globals/GlobalUpgradeRules.h"
#include "game/event/upgrades/globals/GlobalUpgradesCard.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Localization.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {
namespace {

namespace Rules = GlobalUpgradeRules;

// Looked up anew at each call and dereferenced at once, so the event's handler has to exist before
// anything here runs.
EventGameHandler& Root() {
    return *EventGameHandler::eGameHandler;
}

const Rules::Tables& Tables() {
    return Root().Definition().BuildingUpgrades;
}

/// The sections of the screen: the three buildings, everything at once, the depot.
struct Section {
    std::string_view name;
    std::string_view place;
    std::string_view caption;
    // Compared with Kind::building. The global upgrades and the depot's both carry -1, so this
    // number alone cannot tell them apart and the depot flag decides.
    int building;
    bool depot;
};
constexpr std::array<Section, 5> sectionsShown{{
    {"sectionA", "candyKitchen", "Event Candy Kitchen", 0, false},
    {"sectionB", "chocolatier", "Event Chocolatier", 1, false},
    {"sectionC", "shakeShop", "Event Shake Shop", 2, false},
    {"sectionG", "global", "Global Upgrade Everything", -1, false},
    {"sectionD", "candyDepot", "Event Depot", -1, true},
}};

/// The catalog's custom data, a JSON object of texts; anything else reads as none.
engine::OrderedMap<std::string, std::string> CustomData(const std::string& text) {
    engine::OrderedMap<std::string, std::string> data;
    if (text.empty()) {
        return data;
    }
    // Parsing comes before any entry is stored, so malformed text is logged and leaves the map
    // empty. In a readable object, values that are not strings are passed over and the rest are
    // kept.
    try {
        const engine::Json json = engine::ParseJson(text);
        if (json.is_object()) {
            for (const auto& [key, value] : json.items()) {
                if (value.is_string()) {
                    data[key] = value.get<std::string>();
                }
            }
        }
    } catch (const std::exception& error) {
        engine::LogError(std::string("Global upgrade with unreadable custom data: ") +
                         error.what());
    }
    return data;
}

} // namespace

void EventGlobalUpgrades::GlobalUpgrade::SetCurrentLevel(int value) {
    // An unchanged value ends here, with no event and no step in the save. OnConfirmPurchase leans
    // on this when it sets the level a second time.
    if (value == currentLevel) {
        return;
    }
    currentLevel = value;
    UpgradeLevelChanged.Raise();
    // While the list is being built, the value comes from the save and must not go back into it: a
    // save at level 3 would otherwise climb to 4 on loading.
    if (!eGlobalUpgrades.buildComplete) {
        return;
    }
    // Exactly one step, whatever the new value: the save counts the levels itself.
    if (const Rules::Kind* kind = Rules::Find(ItemId)) {
        Rules::ApplyStep(*kind, *ePlayerSave, Tables());
    }
}

EventGlobalUpgrades::EventGlobalUpgrades() {
    GlobalUpgradesCanvas.AddCloseButton([this] { CloseGlobalUpgrades(); });
    confirmWindow.AddCloseButton([this] { CloseConfirmWindow(); });
    upgradeButton.Clicked.Subscribe(this, &EventGlobalUpgrades::OnConfirmPurchase);
    openButton.Clicked.Subscribe(this, &EventGlobalUpgrades::OpenGlobalUpgrades);
    // The count stays hidden at 0 until CheckUpgrades first gets past its guards.
    bottomBarUpgradeCTA.SetActive(false);
    bottomBarUpgradeCTAtext.SetLiteral("0");
    AddCards();
}

// The cards come from the fixed kinds and not from the catalog, so they are there before the
// catalog has arrived.
void EventGlobalUpgrades::AddCards() {
    for (const Section& shown : sectionsShown) {
        engine::Node& section = sections.Add(std::string(shown.name));
        section.SetTrait("place", std::string(shown.place));
        section.SetTrait("caption", std::string(shown.caption));
        for (const Rules::Kind& kind : Rules::All()) {
            const bool depot = kind.family == Rules::Family::DepotSpeed ||
                               kind.family == Rules::Family::DepotTrain;
            // Both parts must agree: "globalSpeed" has building -1 and is no depot upgrade, so it
            // goes to sectionG, while "depotSpeed", also -1, goes to sectionD. Each kind fits
            // exactly one section.
            if (kind.building == shown.building && depot == shown.depot) {
                section.Add<GlobalUpgradesCard>(std::string(kind.itemId), *this);
            }
        }
    }
}

void EventGlobalUpgrades::Start() {
    GetEventCatalog();
    // The component is passed as a parameter and not captured. A coroutine keeps its parameters in
    // its own frame, but captures would stay in the lambda object, which is gone after this
    // statement while the routine still waits.
    StartRoutine([](EventGlobalUpgrades& self) -> engine::Routine {
        const PlayFabController& gateway = *PlayFabController::PFC;
        // The definition and the save are read during building, so the game's loading has to be
        // over first.
        while (!Root().loadingComplete) {
            co_await engine::NextFrame{};
        }
        gateway.Log(LogPriority::Low, "Global Upgrades - Game Loaded");
        while (!self.eventCatalogRetrieved) {
            co_await engine::NextFrame{};
        }
        gateway.Log(LogPriority::Low, "Global Upgrades - CatalogRetrieved");
        self.BuildGlobalUpgrades();
        while (!self.buildComplete) {
            co_await engine::NextFrame{};
        }
        gateway.Log(LogPriority::Low, fmt::format("Global Upgrades - Building Complete, loaded {} "
                                                  "Upgrades.",
                                                  self.GlobalUpgrades.size()));
        // From here on CheckUpgrades counts; its repeated calls before this return early.
        self.upgradesLoaded = true;
    }(*this));
    Every(1, [this] { CheckUpgrades(); });
}

// The answer comes through a callback, before or after the game has loaded, hence the flag that
// the routine polls. On an error the flag stays false, the routine keeps waiting and the count
// stays at 0.
void EventGlobalUpgrades::GetEventCatalog() {
    platform::Backend().GetCatalog(
        this, engine::World::Current().ActiveSceneName(),
        [this](const platform::CatalogResult& catalog) {
            catalogItems = catalog.catalog;
            eventCatalogRetrieved = true;
        },
        [](const platform::BackendError& error) {
            PlayFabController& gateway = *PlayFabController::PFC;
            gateway.SendErrorToDiscord(FormatFunctionError(error), "Get Event Catalog");
            if (gateway.isDebug) {
                engine::LogError(error.Report());
            }
        });
}

void EventGlobalUpgrades::BuildGlobalUpgrades() {
    const auto& availability = Root().Definition().ItemAvailability;
    for (const platform::CatalogItem& item : catalogItems) {
        if (item.itemClass != "card") {
            continue;
        }
        const auto custom = CustomData(item.customData);
        // The deque matters: adding at its end leaves references to earlier elements valid, and
        // CurrentUpgrade later points at one of them.
        GlobalUpgrade& upgrade = GlobalUpgrades.emplace_back(*this, Root().eventPlayerSave);
        upgrade.ItemId = item.itemId;
        upgrade.DisplayName = item.displayName;
        upgrade.Description = item.description;
        // An item that the definition does not open is never open.
        upgrade.AvailableLevel = availability.contains(item.itemId)
                                     ? availability.at(item.itemId)
                                     : std::numeric_limits<int>::max();
        // buildComplete is still false here, so this only copies the saved level into the new
        // entry.
        upgrade.SetCurrentLevel(GetCurrentLevel(item.itemId));
        if (custom.contains("rarity")) {
            upgrade.Rarity = custom.at("rarity");
        }
    }
    // Set only after the last entry has its level, since from now on SetCurrentLevel writes to the
    // save.
    buildComplete = true;
}

int EventGlobalUpgrades::GetCurrentLevel(std::string_view itemId) const {
    const Rules::Kind* kind = Rules::Find(itemId);
    return kind ? Rules::Level(*kind, *Root().eventPlayerSave) : 0;
}

void EventGlobalUpgrades::OpenGlobalUpgrades() {
    AudioPlayer::menuOpenFX();
    RefreshCards();
    GlobalUpgradesCanvas.SetEnabled(true);
    // Tells Update that this opening has been dealt with, so it does not refresh the cards a
    // second time in the next frame.
    wasOpen = true;
}

void EventGlobalUpgrades::RefreshCards() {
    for (const auto& card : LoadedCards) {
        if (card) {
            card->UpdateCard();
        }
    }
}

void EventGlobalUpgrades::Update() {
    // The chain window opens the screen by its name alone; its cards are refreshed all the same.
    const bool open = GlobalUpgradesCanvas.IsEnabled();
    if (open && !wasOpen) {
        RefreshCards();
    }
    wasOpen = open;
}

void EventGlobalUpgrades::CloseGlobalUpgrades() {
    AudioPlayer::menuCloseFX();
    GlobalUpgradesCanvas.SetEnabled(false);
}

// The card cost and the cards held are the caller's figures. The cost is kept for the purchase,
// while the held count only decides how the button looks; OnConfirmPurchase reads the held cards
// from the save again.
void EventGlobalUpgrades::OpenConfirmWindow(GlobalUpgrade& currentUpgrade,
                                            const std::string& currentIcon, bool isMaxed,
                                            int breakpointCost, int curCards) {
    CurrentUpgrade = &currentUpgrade;
    CurrentBreakPointCost = breakpointCost;
    confirmWindow.SetEnabled(true);
    const Rules::Kind* kind = Rules::Find(currentUpgrade.ItemId);
    confirmWindow.SetTrait("rarity", currentUpgrade.Rarity);
    confirmWindow.SetTrait("effect", kind ? std::string(kind->effect) : std::string());
    confirmMaxedGroup.SetActive(isMaxed);
    confirmAvailableGroup.SetActive(!isMaxed);
    if (isMaxed) {
        maxedIcon.SetSprite(currentIcon);
        maxedUpgradeDescriptionText.SetText(LocalName(currentUpgrade.Description));
        maxedUpgradeTitleText.SetText(LocalName(currentUpgrade.DisplayName));
        if (kind) {
            const Rules::Family family = kind->family;
            const auto& effects = Rules::Effects(family, Tables());
            // A maxed upgrade shows its final effect, the last entry of its list. The trains have
            // no such list, so their top level serves as the amount.
            const int top = family == Rules::Family::DepotTrain
                                ? Rules::TopLevel(family)
                                : (effects.empty() ? 0 : effects.back());
            maxedUpgradeAmountText.SetText(Rules::EffectText(family, top));
        }
        // The price is not set on this path: the purchase button belongs to the available group,
        // which has just been hidden.
        return;
    }
    confirmIcon.SetSprite(currentIcon);
    confirmAvailableDescriptionText.SetText(LocalName(currentUpgrade.Description));
    confirmAvailableUpgradeTitleText.SetText(LocalName(currentUpgrade.DisplayName));
    if (kind) {
        const Rules::Family family = kind->family;
        const int level = currentUpgrade.CurrentLevel();
        const auto& effects = Rules::Effects(family, Tables());
        // The extra trains have no list: their level is what they do.
        const auto worth = [&](int at) {
            return family == Rules::Family::DepotTrain ? at + 1
                                                       : EventDataHandler::LevelEntry(effects, at);
        };
        // Entry n of a list is what the step from level n to n + 1 gives. At level 2 the text
        // before is entry 1 and the text after is entry 2; for the trains at level 1 they are 1
        // and 2. Level 0 has no entry behind it and takes a text of its own.
        confirmPreText.SetText(level == 0 ? Rules::UnboughtText(family)
                                          : Rules::EffectText(family, worth(level - 1)));
        confirmPostText.SetText(Rules::EffectText(family, worth(level)));
        // The cost follows the same index: at level 2, entry 2 is the price of reaching level 3.
        upgradeCost = EventDataHandler::LevelEntry(Rules::Costs(family, Tables()), level);
    }
    PlayFabController::PFC->Log(LogPriority::Low, fmt::format("Loaded card cost: {} curCards: {}",
                                                              breakpointCost, curCards));
    ShowPurchase(curCards);
}

void EventGlobalUpgrades::ShowPurchase(int curCards) {
    upgradeButtonText.SetText(upgradeCost < 1
                                  ? platform::Translate("FREE")
                                  : "<sprite=0>" + MoneyFormat::FormatNumber(upgradeCost));
    // Cash and cards must both suffice. The title follows the same test as the button, so the two
    // always agree.
    const bool affordable =
        Root().eInventory->Cash() >= upgradeCost && curCards >= CurrentBreakPointCost;
    upgradeButton.SetInteractable(affordable);
    upgradeButton.SetActive(true);
    confirmTitleText.SetText(
        platform::Translate(affordable ? "Global Upgrade Confirm" : "Building Upgrade"));
}

void EventGlobalUpgrades::CloseConfirmWindow() {
    confirmWindow.SetEnabled(false);
}

void EventGlobalUpgrades::OnConfirmPurchase() {
    // Closed before anything else, so the button stays shut until ShowPurchase decides about it
    // again at the next opening.
    upgradeButton.SetInteractable(false);
    if (!CurrentUpgrade) {
        return;
    }
    GlobalUpgrade& upgrade = *CurrentUpgrade;
    EventPlayerSave& save = *Root().eventPlayerSave;
    EventInventory& wallet = *Root().eInventory;
    const Rules::Kind* kind = Rules::Find(upgrade.ItemId);
    // The button was open for what the window showed; a second press of the same tap finds the
    // price no longer there and buys nothing.
    if (wallet.Cash() < upgradeCost || (kind && Rules::Held(*kind, save) < CurrentBreakPointCost)) {
        return;
    }
    AudioPlayer::PurchaseFX();
    // The save's level moves only after cash and cards have been taken, and the listeners, workers
    // and cards below then read a save in which the payment is complete.
    wallet.SetCash(wallet.Cash() - upgradeCost);
    Rules::SpendCards(save, upgrade.ItemId, CurrentBreakPointCost);
    // This call does the work: the copy goes up by one, and SetCurrentLevel has ApplyStep write
    // the effect and the level into the save.
    upgrade.SetCurrentLevel(upgrade.CurrentLevel() + 1);
    // The copy is matched to what the save now says. Going from 2 to 3, both already stand at 3
    // and the call returns at its first test.
    upgrade.SetCurrentLevel(GetCurrentLevel(upgrade.ItemId));
    ++save.UpgradesCollected;
    // The new rate shows at once rather than with the next change of a resource.
    if (Root().eWorkers) {
        Root().eWorkers->CheckTrades();
    }
    RefreshCards();
    confirmWindow.SetEnabled(false);
    // Cash and cards have shrunk, so other upgrades may have dropped out of reach; the count is
    // corrected now instead of at the next repeated check.
    CheckUpgrades();
    Purchased.Raise();
}

void EventGlobalUpgrades::CheckUpgrades() {
    // Reset before the guards, so an early return leaves 0 and not an old count. The shown number
    // is left alone in that case.
    availableUpgradeCount = 0;
    if (!Root().loadingComplete || !upgradesLoaded) {
        return;
    }
    for (const auto& card : LoadedCards) {
        if (card) {
            // Each card renews its answer before its flag is read, so the count rests on the
            // present cash and cards.
            card->CheckAvailable();
            availableUpgradeCount += card->upgradeAvailable ? 1 : 0;
        }
    }
    bottomBarUpgradeCTA.SetActive(availableUpgradeCount > 0);
    bottomBarUpgradeCTAtext.SetLiteral(platform::GroupedNumber(availableUpgradeCount));
}

} // namespace game
