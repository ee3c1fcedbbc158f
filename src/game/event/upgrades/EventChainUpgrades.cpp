/*
 * Drives the chain window and its four buttons from one table of chains. A button sets the open
 * type, slides the window in and has the tiles and texts rebuilt; a completed purchase runs the
 * same rebuild. Separately, a scan repeated each second counts new cards, sets the ready trait and
 * looks for global cards, while each late update shows the button of the page in view. Buttons and
 * chains share their index, so the order of the table matters.
 */
#include "game/event/upgrades/EventChainUpgrades.h"

#include "engine/Numbers.h"
#include "game/cards/ChainCard.h"
#include "game/cards/ChainUpgrade.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/upgrades/EventCardBook.h"
#include "game/event/upgrades/EventUpgradeTable.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Localization.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view depotTiles[]{"Speed", "Workers"};

// Adds to the shared description of a chain where its button belongs. The page is compared
// directly with the number that `EventBusinessHandler::Shown` returns.
struct Chain : ChainKind {
    /// The building page on which its button shows; -1 the depot, -2 none.
    int page;
};

/// The four with a button come first, in the order of `EventChainUpgrades::buttons`.
constexpr std::array<Chain, 5> chains{{
    {{"A", "B1", "Confectionary", "Confectionary Description", "buildings/candyKitchen",
      lineChainTiles, lineChainStats},
     0},
    {{"B", "B2", "Chocolatier", "Chocolatier Description", "buildings/chocolatier", lineChainTiles,
      lineChainStats},
     1},
    {{"C", "B3", "Milkshake Shop", "Milkshake Description", "buildings/shakeShop", lineChainTiles,
      lineChainStats},
     2},
    {{"E", "B5", "Train Depot", aboutTrainChain, "buildings/candyDepot", depotTiles,
      depotChainStats},
     -1},
    {{"G", "G", "Global Upgrades", aboutGlobalChain, "buildings/global", globalChainTiles,
      lineChainStats},
     -2},
}};

const Chain* FindChain(std::string_view type) {
    const auto* found = std::ranges::find(chains, type, &Chain::type);
    return found == chains.end() ? nullptr : found;
}

/// What the save holds in an effect field.
float Stored(const EventPlayerSave& save, std::string_view id) {
    // The trains are kept in a save field of their own, so this id is answered before the upgrade
    // table is asked.
    if (id == "B5Train") {
        return static_cast<float>(save.B5TrainsModifer);
    }
    const EventUpgradeRow* row = FindEventUpgrade(id);
    // Effect fields have different number types; the visitor reads whichever one the row names and
    // turns it into a float.
    return row ? std::visit([&save](auto field) { return static_cast<float>(save.*field); },
                            row->effect)
               : 0;
}

/// The global upgrades' window, under the event scene's root; none when the event lacks it.
engine::Node* GlobalUpgradesWindow() {
    engine::Node* root = EventGameHandler::eGameHandler->Parent();
    return root ? root->FindDescendant("eGlobalUpgrades") : nullptr;
}

} // namespace

// Gives an empty text for an unknown type. Otherwise `ChainStatsLine` asks the callback for the
// value of each effect it needs.
std::string EventChainStats(std::string_view type, const EventCardBook& book) {
    const Chain* chain = FindChain(type);
    if (!chain) {
        return "";
    }
    const EventPlayerSave& save = *EventGameHandler::eGameHandler->eventPlayerSave;
    // True for pages 0 to 2, the chains A, B and C. The depot at -1 and the global chain at -2
    // take their values from the save fields.
    const bool weighed = chain->page >= 0;
    return ChainStatsLine(chain->stats, [&](std::string_view effect) {
        const std::string id = chain->CardId(effect);
        const CardInfo* card = FindCard(id);
        // An effect without a card in the tables falls back to the stored value, even in a
        // building's chain.
        return weighed && card
                   ? EventCardTexts::WeighedWorth(*card, book.Tables(), save, book.Level(*card))
                   : Stored(save, id);
    });
}

EventChainUpgrades::EventChainUpgrades(EventCardBook& book, ui::Window& bar)
    : Window("cards/ChainWindow", ui::Layer::Popup), book(book) {
    AddCloseButton([this] { OnCloseBuildingUpgrade(); });
    parts.globalUpgradesButton.Clicked.Subscribe(this, &EventChainUpgrades::OnGlobalUpgradeButton);

    // Walks the first four chains; the global one, last in the table, gets no button and is
    // reached from inside the window.
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto& [slot, button, banner, globalMarker] = buttons[i];
        slot = &bar.Add(std::string(chains[i].prefix) + "UpgradeOpenButton");
        button = &slot->Add<ui::Button>("chainButton");
        // The index is captured by value, and the type it leads to lies in a constant table, so
        // the handler holds nothing that could go stale.
        button->Clicked.Subscribe(this, [this, i] { OnOpenBuildingUpgrade(chains[i].type); });
        banner = &button->Add<ui::Image>("banner");
        banner->SetActive(false);
        globalMarker = &slot->Add<ui::Image>("globalUpgradesGroup");
        globalMarker->SetSprite("buildings/global");
        globalMarker->SetActive(false);
    }
    bar.SetEnabled(true);
}

void EventChainUpgrades::Start() {
    book.EpicLegCardsChanged.Subscribe(this, &EventChainUpgrades::SetAvailability);
    book.BuildingUpgradeComplete.Subscribe(this, &EventChainUpgrades::RefreshAfterPurchase);
    // Done once here so that the right button shows before the first late update.
    FollowOpenTab();
    ScanBanners();
    Every(1, [this] { ScanBanners(); });
}

void EventChainUpgrades::LateUpdate() {
    FollowOpenTab();
}

void EventChainUpgrades::FollowOpenTab() {
    const EventBusinessHandler* lines = EventGameHandler::eGameHandler->eBusinessHandler.Get();
    // Without a line handler the page counts as 0 and `open` becomes false, which hides the four
    // buttons. A negative page is the depot, which has no lock to check and must not be used as an
    // index into the buildings.
    const int shown = lines ? lines->Shown() : 0;
    // A building's lock screen has no chain to offer.
    const bool open = shown < 0 || (lines && lines->IsUnlocked(EventBuildings().at(shown)));
    for (size_t i = 0; i < buttons.size(); ++i) {
        // At most one slot matches, since the four pages 0, 1, 2 and -1 are distinct.
        buttons[i].slot->SetActive(open && chains[i].page == shown);
    }
}

void EventChainUpgrades::OnOpenBuildingUpgrade(std::string_view type) {
    // Set before the refresh, which finds its chain by this field.
    currentOpenUpgradeType = type;
    parts.SlideIn();
    // The refresh stops early on a window that is not enabled, so it comes after the slide in.
    RefreshAfterPurchase();
}

void EventChainUpgrades::RefreshAfterPurchase() {
    // Old tiles go before the early return, so a purchase reported while the window is closed
    // leaves no outdated tiles behind.
    parts.tiles.DestroyChildren();
    const Chain* chain = FindChain(currentOpenUpgradeType);
    if (!chain || !IsEnabled()) {
        return;
    }
    SetTrait("type", currentOpenUpgradeType);
    // Keeps what follows the slash: "buildings/shakeShop" gives the place "shakeShop".
    SetTrait("place", std::string(chain->icon.substr(chain->icon.find('/') + 1)));
    parts.titleText.SetText(platform::Translate(chain->titleTerm));
    parts.descriptionText.SetText(platform::Translate(chain->descriptionTerm));
    parts.buildingIcon.SetSprite(std::string(chain->icon));
    parts.currentStatsText.SetText(EventChainStats(chain->type, book));
    // In the global chain the button leads on to the global upgrades, when the event has them.
    const bool inGlobal = chain->type == "G";
    parts.globalUpgradesButton.SetActive(!inGlobal || GlobalUpgradesWindow() != nullptr);
    for (const std::string_view effect : chain->tiles) {
        const std::string id = chain->CardId(effect);
        // The card id doubles as the name of the tile's node.
        parts.tiles.Add<ChainUpgrade>(id, id, book);
    }
}

// Works in two stages: from a building or the depot it reopens this window on "G", and from "G" it
// hands over to the event's own globals window. The next step runs in the callback of `SlideOut`.
void EventChainUpgrades::OnGlobalUpgradeButton() {
    if (currentOpenUpgradeType != "G") {
        parts.SlideOut([this] { OnOpenBuildingUpgrade("G"); });
        return;
    }
    parts.SlideOut([this] {
        SetEnabled(false);
        engine::Node* globals = GlobalUpgradesWindow();
        // The node may be a window or a plain node; a window is enabled, anything else is
        // activated. A null node fails the cast and the check after it, so nothing is opened.
        if (auto* window = dynamic_cast<ui::Window*>(globals)) {
            window->SetEnabled(true);
        } else if (globals) {
            globals->SetActive(true);
        }
    });
}

void EventChainUpgrades::OnCloseBuildingUpgrade() {
    parts.SlideOut([this] {
        SetEnabled(false);
        // The tiles are cleared in the callback rather than at the click, so the window does not
        // slide away empty.
        parts.tiles.DestroyChildren();
    });
}

void EventChainUpgrades::ScanBanners() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The count is kept besides the banner's state, so others can read how many new cards each
        // chain holds.
        bannerCounts[i] = static_cast<int>(std::ranges::count_if(CardsOf(i), &ChainCard::IsNew));
        buttons[i].banner->SetActive(bannerCounts[i] > 0);
    }
    SetAvailability();
    MarkGlobals();
}

void EventChainUpgrades::MarkGlobals() {
    const auto& root = EventGameHandler::eGameHandler;
    // Once a global card has been found the search is skipped, so spending the last card does not
    // take the markers away.
    if (!globalsFound && root && root->eventPlayerSave) {
        const EventPlayerSave& save = *root->eventPlayerSave;
        globalsFound = std::ranges::any_of(EventUpgradeRows(), [&save](const EventUpgradeRow& row) {
            return row.id.starts_with('G') &&
                   ((row.cards && save.*row.cards > 0) || save.*row.level > 0);
        });
    }
    for (const Shortcut& shortcut : buttons) {
        shortcut.globalMarker->SetActive(globalsFound);
    }
}

// Runs on granted cards as well as in the scan, so a button turns ready without waiting for the
// next second.
void EventChainUpgrades::SetAvailability() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].button->SetTrait(
            "ready", engine::Trait(std::ranges::any_of(CardsOf(i), &ChainCard::CheckUpgrade)));
    }
}

const std::vector<ChainCard>& EventChainUpgrades::CardsOf(size_t button) {
    // Asked for once a second by the banners and the ready colours.
    if (cardsOfButtons.empty()) {
        // Filled in a local and moved in whole, so the emptiness test sees either nothing or the
        // lists for all buttons. Later calls return references into the same lists.
        std::vector<std::vector<ChainCard>> found(buttons.size());
        for (size_t i = 0; i < buttons.size(); ++i) {
            for (const std::string_view effect : chains[i].tiles) {
                found[i].emplace_back(chains[i].CardId(effect), book);
            }
        }
        cardsOfButtons = std::move(found);
    }
    return cardsOfButtons[button];
}

} // namespace game
