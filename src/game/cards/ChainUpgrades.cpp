/*
 * Runs the chain window and the main screen's shortcut buttons from one table, `chains`. Opening
 * records the chain's type, slides the frame in and lets ShowChain fill it; a finished building
 * upgrade runs ShowChain again. Start subscribes the buttons to tab, level and card changes, while
 * their banners are polled on a timer. The index of a button is also the index of its chain and of
 * its entry in CardsOfChains, so the three have to keep the same order.
 */
#include "game/cards/ChainUpgrades.h"

#include "engine/Numbers.h"
#include "game/cards/ChainUpgrade.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/ResourceRef.h"
#include "game/production/BusinessCanvasController.h"
#include "game/progression/quests/LevelComplete.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/MainScreen.h"
#include "game/shell/UIHandler.h"
#include "platform/Localization.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

// The chains hold spans over these arrays, so they need to live as long as the table does.
constexpr std::string_view factoryTiles[]{"Speed", "Storage", "Line"};
constexpr std::string_view depotTiles[]{"Speed", "Train", "Workers"};

// The base is an aggregate, hence the inner braces in the table: they fill ChainKind, and the tab
// and level follow.
struct Chain : ChainKind {
    /// The tab on which its button is shown, and from which player level.
    std::string_view tab;
    int buttonLevel;

    // Takes the check as a pointer to member and stops at the first card that passes. For the
    // factory, prefix "B4" and tile "Speed" give the card "B4Speed".
    bool AnyCard(bool (ChainCard::*test)() const) const {
        return std::ranges::any_of(
            tiles, [&](std::string_view effect) { return (ChainCard(CardId(effect)).*test)(); });
    }
};

// A translation key shared by the three production buildings. It is looked up exactly as spelled
// here.
constexpr std::string_view aboutLines = "Greenhouse Chain Upgrade Descritpion";

/// The five buildings come first, in the order of their buttons.
constexpr std::array<Chain, 6> chains{{
    {{"A", "B1", "Greenhouse", aboutLines, "Greenhouse", lineChainTiles, lineChainStats},
     "BudsOpen",
     3},
    {{"B", "B2", "Laboratory", aboutLines, "Laboratory", lineChainTiles, lineChainStats},
     "ExtractsOpen",
     3},
    {{"C", "B3", "Bakery", aboutLines, "Bakery", lineChainTiles, lineChainStats},
     "MunchiesOpen",
     5},
    {{"D", "B4", "Factory", aboutLines, "Factory", factoryTiles, factoryChainStats},
     "FactoryOpen",
     7},
    {{"E", "B5", "Train Depot", aboutTrainChain, "TrainDepot", depotTiles, depotChainStats},
     "TrainsOpen",
     7},
    {{"G", "G", "Global Upgrades", aboutGlobalChain, "GlobalUpgrades", globalChainTiles,
      lineChainStats},
     "",
     0},
}};

/// Each chain's cards, found once: the tables of cards never change.
const std::array<std::vector<ChainCard>, chains.size()>& CardsOfChains() {
    // Filled on the first call and kept, since SetBanner asks for these cards again and again.
    static const auto found = [] {
        std::array<std::vector<ChainCard>, chains.size()> cards;
        for (size_t i = 0; i < chains.size(); ++i) {
            for (const std::string_view effect : chains[i].tiles) {
                cards[i].emplace_back(chains[i].CardId(effect));
            }
        }
        return cards;
    }();
    return found;
}

std::string StatsLine(const Chain& chain, const MagnorClasses::PlayerSave& save) {
    return ChainStatsLine(chain.stats, [&](std::string_view effect) {
        // The family is dereferenced unchecked, so each effect in a chain's stats needs one under
        // prefix plus effect, such as "B1MagicPower".
        return FindUpgradeFamily(chain.CardId(effect))->Effect(save);
    });
}

} // namespace

ChainUpgrades::ChainUpgrades() : Window("cards/ChainWindow", ui::Layer::Popup) {
    UIHandler::Register(*this, "Building Upgrade");
    AddCloseButton([this] { OnCloseBuildingUpgrade(); });
    parts.globalUpgradesButton.Clicked.Subscribe(this, &ChainUpgrades::OnGlobalUpgradeButton);

    // The buttons live in the main screen's bar, not in this window, so they stay visible while it
    // is closed. MainScreen has to exist by now.
    auto& bar = engine::Find<MainScreen>()->mainMidBarCanvas.Add<ui::Window>(
        "ChainButtons", "cards/ChainButtons", ui::Layer::Bars);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Visibility has two independent switches: the slot follows the open tab and the button
        // follows the player's level. Both must be on.
        auto& [slot, button, banner] = buttons[i];
        slot = &bar.Add(std::string(chains[i].prefix));
        button = &slot->Add<ui::Button>("chainButton");
        button->SetActive(false);
        button->Clicked.Subscribe(this, [this, i] { OnOpenBuildingUpgrade(chains[i].type); });
        banner = &button->Add<ui::Image>("banner");
    }
}

void ChainUpgrades::Start() {
    Inventory& inventory = *engine::Find<Inventory>();
    inventory.EpicLegCardsChanged.Subscribe(this, &ChainUpgrades::SetButtonColors);
    inventory.BuildingUpgradeComplete.Subscribe(this, &ChainUpgrades::ShowChain);
    LevelComplete::OnLevelUp.Subscribe(this, &ChainUpgrades::SetAccess);
    engine::Find<BusinessCanvasController>()->TabSwitched.Subscribe(this,
                                                                    &ChainUpgrades::FollowOpenTab);
    // The events report changes only, so each handler runs once here for the present state.
    FollowOpenTab();
    SetAccess();
    SetButtonColors();
    SetBanner();
    Every(1, [this] { SetBanner(); });
}

void ChainUpgrades::OnOpenBuildingUpgrade(std::string_view type) {
    // The type comes first and ShowChain last: ShowChain looks the type up and gives up unless
    // SlideIn has enabled the window.
    currentOpenUpgradeType = type;
    parts.SlideIn();
    ShowChain();
}

void ChainUpgrades::ShowChain() {
    parts.tiles.DestroyChildren();
    const auto* chain = std::ranges::find(chains, currentOpenUpgradeType, &Chain::type);
    // An upgrade can complete while the window is closed or before any chain was opened. The old
    // tiles are then gone and no new ones are built.
    if (chain == chains.end() || !IsEnabled()) {
        return;
    }
    SetTrait("type", currentOpenUpgradeType);
    parts.titleText.SetText(platform::Translate(chain->titleTerm));
    parts.descriptionText.SetText(platform::Translate(chain->descriptionTerm));
    parts.buildingIcon.SetSprite(ResourceRef::IconOf(chain->icon));
    parts.currentStatsText.SetText(StatsLine(*chain, *GameHandler::GH->PlayerSave));
    parts.globalUpgradesButton.SetActive(chain->type != "G");
    for (const std::string_view effect : chain->tiles) {
        const std::string id = chain->CardId(effect);
        parts.tiles.Add<ChainUpgrade>(id, id);
    }
}

void ChainUpgrades::OnGlobalUpgradeButton() {
    // The global chain opens when the slide out has ended, reusing this same window. If the window
    // is closed, nothing opens.
    parts.SlideOut([this] { OnOpenBuildingUpgrade("G"); });
}

void ChainUpgrades::OnCloseBuildingUpgrade() {
    // Disabling waits for the end of the slide, which would otherwise not be seen.
    parts.SlideOut([this] {
        SetEnabled(false);
        parts.tiles.DestroyChildren();
    });
}

void ChainUpgrades::FollowOpenTab() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].slot->SetActive(engine::Find<BusinessCanvasController>()->state ==
                                   chains[i].tab);
    }
}

void ChainUpgrades::SetAccess() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        // At level 6 the first three buttons are on; the factory and the depot join at 7.
        buttons[i].button->SetActive(GameHandler::GH->PlayerSave->PlayerLevel >=
                                     chains[i].buttonLevel);
    }
}

void ChainUpgrades::SetButtonColors() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].button->SetTrait("ready",
                                    engine::Trait(chains[i].AnyCard(&ChainCard::CheckUpgrade)));
    }
}

void ChainUpgrades::SetBanner() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].banner->SetActive(std::ranges::any_of(CardsOfChains()[i], &ChainCard::IsNew));
    }
}

} // namespace game
