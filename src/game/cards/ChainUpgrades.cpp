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

/// One card of a chain, and how its total stands in the line of current stats.
struct Link {
    std::string_view effect;
    int sprite;
    std::string_view sign;
    std::string_view unit;
};

constexpr Link lineStats[]{{"Speed", 6, "x", ""},        {"Power", 5, "x", ""},
                           {"MagicChance", 3, "+", "%"}, {"MagicPower", 4, "x", ""},
                           {"Workers", 8, "x", ""},      {"Cash", 1, "+", "%"}};
constexpr Link factoryStats[]{
    {"Speed", 6, "+", "%"}, {"Line", 2, "+", ""}, {"Storage", 9, "+", ""}};
constexpr Link depotStats[]{{"Speed", 6, "+", "%"}, {"Train", 2, "+", ""}, {"Workers", 8, "x", ""}};

constexpr std::string_view lineTiles[]{"Speed",      "Power", "MagicChance",
                                       "MagicPower", "Cash",  "Workers"};
constexpr std::string_view globalTiles[]{"Speed",      "Power",   "MagicChance",
                                         "MagicPower", "Workers", "Cash"};
constexpr std::string_view factoryTiles[]{"Speed", "Storage", "Line"};
constexpr std::string_view depotTiles[]{"Speed", "Train", "Workers"};

struct Chain {
    std::string_view type;
    /// How its cards' ids begin.
    std::string_view prefix;
    std::string_view titleTerm;
    std::string_view descriptionTerm;
    std::string_view iconName;
    std::span<const std::string_view> tiles;
    std::span<const Link> stats;
    /// The tab on which its button is shown, and from which player level.
    std::string_view tab;
    int buttonLevel;

    std::string CardId(std::string_view effect) const { return std::string(prefix).append(effect); }
    bool AnyCard(bool (ChainCard::*test)() const) const {
        return std::ranges::any_of(
            tiles, [&](std::string_view effect) { return (ChainCard(CardId(effect)).*test)(); });
    }
};

constexpr std::string_view aboutLines = "Greenhouse Chain Upgrade Descritpion";
constexpr std::string_view aboutTrains =
    "Building upgrades can be found in Epic and Legendary chests. Upgrades affect ALL TRAIN LINES "
    "within this chain.";
constexpr std::string_view aboutGlobal =
    "Global upgrades are primarily found in Legendary chests. Upgrades affect ALL PRODUCTION LINES "
    "within Greenhouse, Laboratory, and Bakery";

/// The five buildings come first, in the order of their buttons.
constexpr std::array<Chain, 6> chains{{
    {"A", "B1", "Greenhouse", aboutLines, "Greenhouse", lineTiles, lineStats, "BudsOpen", 3},
    {"B", "B2", "Laboratory", aboutLines, "Laboratory", lineTiles, lineStats, "ExtractsOpen", 3},
    {"C", "B3", "Bakery", aboutLines, "Bakery", lineTiles, lineStats, "MunchiesOpen", 5},
    {"D", "B4", "Factory", aboutLines, "Factory", factoryTiles, factoryStats, "FactoryOpen", 7},
    {"E", "B5", "Train Depot", aboutTrains, "TrainDepot", depotTiles, depotStats, "TrainsOpen", 7},
    {"G", "G", "Global Upgrades", aboutGlobal, "GlobalUpgrades", globalTiles, lineStats, "", 0},
}};

constexpr engine::Vec2 offScreen{-600, 0};
constexpr float slideSeconds = 0.3F;

std::string StatsLine(const Chain& chain, const MagnorClasses::PlayerSave& save) {
    std::string line;
    for (const Link& link : chain.stats) {
        const float total = FindUpgradeFamily(chain.CardId(link.effect))->Effect(save);
        line += fmt::format("{}<size=120%><sprite={}></size>{}{}{}", line.empty() ? "" : " ",
                            link.sprite, link.sign, engine::ToText(total), link.unit);
    }
    return line;
}

} // namespace

ChainUpgrades::ChainUpgrades() : Window("cards/ChainWindow", ui::Layer::Popup) {
    UIHandler::Register(*this, "Building Upgrade");
    AddCloseButton([this] { OnCloseBuildingUpgrade(); });
    globalUpgradesButton.Clicked.Subscribe(this, &ChainUpgrades::OnGlobalUpgradeButton);
    currentStatsText.SetSpriteSheet("upgrades");

    auto& bar = engine::Find<MainScreen>()->mainMidBarCanvas.Add<ui::Window>(
        "ChainButtons", "cards/ChainButtons", ui::Layer::Bars);
    for (size_t i = 0; i < buttons.size(); ++i) {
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
    FollowOpenTab();
    SetAccess();
    SetButtonColors();
    SetBanner();
    Every(1, [this] { SetBanner(); });
}

void ChainUpgrades::OnOpenBuildingUpgrade(std::string_view type) {
    AudioPlayer::menuOpenFX();
    slide.Kill();
    frame.SetOffset(offScreen);
    slide = Animate().Append(engine::MoveTo(frame, {}, slideSeconds));
    currentOpenUpgradeType = type;
    SetEnabled(true);
    ShowChain();
}

void ChainUpgrades::ShowChain() {
    tiles.DestroyChildren();
    const auto* chain = std::ranges::find(chains, currentOpenUpgradeType, &Chain::type);
    if (chain == chains.end() || !IsEnabled()) {
        return;
    }
    SetTrait("type", currentOpenUpgradeType);
    titleText.SetText(platform::Translate(chain->titleTerm));
    descriptionText.SetText(platform::Translate(chain->descriptionTerm));
    buildingIcon.SetSprite(ResourceRef::IconOf(chain->iconName));
    currentStatsText.SetText(StatsLine(*chain, *GameHandler::GH->PlayerSave));
    globalUpgradesButton.SetActive(chain->type != "G");
    for (const std::string_view effect : chain->tiles) {
        const std::string id = chain->CardId(effect);
        tiles.Add<ChainUpgrade>(id, id);
    }
}

void ChainUpgrades::OnGlobalUpgradeButton() {
    SlideOut([this] { OnOpenBuildingUpgrade("G"); });
}

void ChainUpgrades::OnCloseBuildingUpgrade() {
    SlideOut([this] {
        SetEnabled(false);
        tiles.DestroyChildren();
    });
}

void ChainUpgrades::SlideOut(std::function<void()> then) {
    if (IsEnabled()) {
        AudioPlayer::menuCloseFX();
        slide.Kill();
        slide = Animate()
                    .Append(engine::MoveTo(frame, offScreen, slideSeconds, engine::Ease::InQuad))
                    .OnComplete(std::move(then));
    }
}

void ChainUpgrades::FollowOpenTab() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].slot->SetActive(engine::Find<BusinessCanvasController>()->state ==
                                   chains[i].tab);
    }
}

void ChainUpgrades::SetAccess() {
    for (size_t i = 0; i < buttons.size(); ++i) {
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
        buttons[i].banner->SetActive(chains[i].AnyCard(&ChainCard::IsNew));
    }
}

} // namespace game
