#include "game/event/upgrades/EventChainUpgrades.h"

#include "engine/Numbers.h"
#include "game/cards/ChainCard.h"
#include "game/cards/ChainUpgrade.h"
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

/// How a total stands in the stats line: "<sprite=6>x4", "<sprite=1>+20%".
struct Link {
    std::string_view effect;
    int sprite;
    std::string_view sign;
    std::string_view unit;
};

constexpr Link lineStats[]{{"Speed", 6, "x", ""},        {"Power", 5, "x", ""},
                           {"MagicChance", 3, "+", "%"}, {"MagicPower", 4, "x", ""},
                           {"Workers", 8, "x", ""},      {"Cash", 1, "+", "%"}};
constexpr Link depotStats[]{{"Speed", 6, "+", "%"}, {"Train", 2, "+", ""}, {"Workers", 8, "x", ""}};

constexpr std::string_view lineTiles[]{"Speed",      "Power", "MagicChance",
                                       "MagicPower", "Cash",  "Workers"};
constexpr std::string_view depotTiles[]{"Speed", "Workers"};
constexpr std::string_view globalTiles[]{"Speed",      "Power",   "MagicChance",
                                         "MagicPower", "Workers", "Cash"};

struct Chain {
    std::string_view type;
    std::string_view prefix;
    std::string_view titleTerm;
    std::string_view descriptionTerm;
    std::string_view icon;
    std::span<const std::string_view> tiles;
    std::span<const Link> stats;
    /// The building page on which its button shows; -1 the depot, -2 none.
    int page;

    std::string CardId(std::string_view effect) const { return std::string(prefix).append(effect); }
};

constexpr std::string_view aboutGlobal =
    "Global upgrades are primarily found in Legendary chests. Upgrades affect ALL PRODUCTION LINES "
    "within Greenhouse, Laboratory, and Bakery";
constexpr std::string_view aboutDepot =
    "Building upgrades can be found in Epic and Legendary chests. Upgrades affect ALL TRAIN LINES "
    "within this chain.";

/// The four with a button come first, in the order of `EventChainUpgrades::buttons`.
constexpr std::array<Chain, 5> chains{{
    {"A", "B1", "Confectionary", "Confectionary Description", "buildings/candyKitchen", lineTiles,
     lineStats, 0},
    {"B", "B2", "Chocolatier", "Chocolatier Description", "buildings/chocolatier", lineTiles,
     lineStats, 1},
    {"C", "B3", "Milkshake Shop", "Milkshake Description", "buildings/shakeShop", lineTiles,
     lineStats, 2},
    {"E", "B5", "Train Depot", aboutDepot, "buildings/candyDepot", depotTiles, depotStats, -1},
    {"G", "G", "Global Upgrades", aboutGlobal, "buildings/global", globalTiles, lineStats, -2},
}};

const Chain* FindChain(std::string_view type) {
    const auto* found = std::ranges::find(chains, type, &Chain::type);
    return found == chains.end() ? nullptr : found;
}

constexpr engine::Vec2 offScreen{-600, 0};
constexpr float slideSeconds = 0.3F;

/// What the save holds in an effect field.
float Stored(const EventPlayerSave& save, std::string_view id) {
    if (id == "B5Train") {
        return static_cast<float>(save.B5TrainsModifer);
    }
    const EventUpgradeRow* row = FindEventUpgrade(id);
    return row ? std::visit([&save](auto field) { return static_cast<float>(save.*field); },
                            row->effect)
               : 0;
}

bool AnyCard(const Chain& chain, const EventCardBook& book, bool (ChainCard::*test)() const) {
    return std::ranges::any_of(chain.tiles, [&](std::string_view effect) {
        return (ChainCard(chain.CardId(effect), book).*test)();
    });
}

/// The global upgrades' window, under the event scene's root; none when the event lacks it.
engine::Node* GlobalUpgradesWindow() {
    engine::Node* root = EventGameHandler::eGameHandler->Parent();
    return root ? root->FindDescendant("eGlobalUpgrades") : nullptr;
}

} // namespace

std::string EventChainStats(std::string_view type, const EventCardBook& book) {
    const Chain* chain = FindChain(type);
    if (!chain) {
        return "";
    }
    const EventPlayerSave& save = *EventGameHandler::eGameHandler->eventPlayerSave;
    const bool weighed = chain->page >= 0;
    std::string line;
    for (const Link& link : chain->stats) {
        const std::string id = chain->CardId(link.effect);
        const CardInfo* card = FindCard(id);
        const float total = weighed && card ? EventCardTexts::WeighedWorth(*card, book.Tables(),
                                                                           save, book.Level(*card))
                                            : Stored(save, id);
        line += fmt::format("{}<size=120%><sprite={}></size>{}{}{}", line.empty() ? "" : " ",
                            link.sprite, link.sign, engine::ToText(total), link.unit);
    }
    return line;
}

EventChainUpgrades::EventChainUpgrades(EventCardBook& book, ui::Window& bar)
    : Window("cards/ChainWindow", ui::Layer::Popup), book(book) {
    AddCloseButton([this] { OnCloseBuildingUpgrade(); });
    globalUpgradesButton.Clicked.Subscribe(this, &EventChainUpgrades::OnGlobalUpgradeButton);
    currentStatsText.SetSpriteSheet("upgrades");

    for (size_t i = 0; i < buttons.size(); ++i) {
        auto& [slot, button, banner] = buttons[i];
        slot = &bar.Add(std::string(chains[i].prefix) + "UpgradeOpenButton");
        button = &slot->Add<ui::Button>("chainButton");
        button->Clicked.Subscribe(this, [this, i] { OnOpenBuildingUpgrade(chains[i].type); });
        banner = &button->Add<ui::Image>("banner");
        banner->SetActive(false);
    }
    bar.SetEnabled(true);
}

void EventChainUpgrades::Start() {
    book.EpicLegCardsChanged.Subscribe(this, &EventChainUpgrades::SetAvailability);
    book.BuildingUpgradeComplete.Subscribe(this, &EventChainUpgrades::RefreshAfterPurchase);
    FollowOpenTab();
    ScanBanners();
    Every(1, [this] { ScanBanners(); });
}

void EventChainUpgrades::LateUpdate() {
    FollowOpenTab();
}

void EventChainUpgrades::FollowOpenTab() {
    const EventBusinessHandler* lines = EventGameHandler::eGameHandler->eBusinessHandler.Get();
    const int shown = lines ? lines->Shown() : 0;
    if (shown == followedTab) {
        return;
    }
    followedTab = shown;
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].slot->SetActive(chains[i].page == shown);
    }
}

void EventChainUpgrades::OnOpenBuildingUpgrade(std::string_view type) {
    AudioPlayer::menuOpenFX();
    slide.Kill();
    frame.SetOffset(offScreen);
    slide = Animate().Append(engine::MoveTo(frame, {}, slideSeconds));
    currentOpenUpgradeType = type;
    SetEnabled(true);
    RefreshAfterPurchase();
}

void EventChainUpgrades::RefreshAfterPurchase() {
    tiles.DestroyChildren();
    const Chain* chain = FindChain(currentOpenUpgradeType);
    if (!chain || !IsEnabled()) {
        return;
    }
    SetTrait("type", currentOpenUpgradeType);
    SetTrait("place", std::string(chain->icon.substr(chain->icon.find('/') + 1)));
    titleText.SetText(platform::Translate(chain->titleTerm));
    descriptionText.SetText(platform::Translate(chain->descriptionTerm));
    buildingIcon.SetSprite(std::string(chain->icon));
    currentStatsText.SetText(EventChainStats(chain->type, book));
    // In the global chain the button leads on to the global upgrades, when the event has them.
    const bool inGlobal = chain->type == "G";
    globalUpgradesButton.SetActive(!inGlobal || GlobalUpgradesWindow() != nullptr);
    for (const std::string_view effect : chain->tiles) {
        const std::string id = chain->CardId(effect);
        tiles.Add<ChainUpgrade>(id, id, book);
    }
}

void EventChainUpgrades::OnGlobalUpgradeButton() {
    if (currentOpenUpgradeType != "G") {
        SlideOut([this] { OnOpenBuildingUpgrade("G"); });
        return;
    }
    SlideOut([this] {
        SetEnabled(false);
        engine::Node* globals = GlobalUpgradesWindow();
        if (auto* window = dynamic_cast<ui::Window*>(globals)) {
            window->SetEnabled(true);
        } else if (globals) {
            globals->SetActive(true);
        }
    });
}

void EventChainUpgrades::OnCloseBuildingUpgrade() {
    SlideOut([this] {
        SetEnabled(false);
        tiles.DestroyChildren();
    });
}

void EventChainUpgrades::SlideOut(std::function<void()> then) {
    if (IsEnabled()) {
        AudioPlayer::menuCloseFX();
        slide.Kill();
        slide = Animate()
                    .Append(engine::MoveTo(frame, offScreen, slideSeconds, engine::Ease::InQuad))
                    .OnComplete(std::move(then));
    }
}

void EventChainUpgrades::ScanBanners() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Chain& chain = chains[i];
        bannerCounts[i] = static_cast<int>(std::ranges::count_if(chain.tiles, [&](auto effect) {
            return ChainCard(chain.CardId(effect), book).IsNew();
        }));
        buttons[i].banner->SetActive(bannerCounts[i] > 0);
    }
    SetAvailability();
}

void EventChainUpgrades::SetAvailability() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].button->SetTrait(
            "ready", engine::Trait(AnyCard(chains[i], book, &ChainCard::CheckUpgrade)));
    }
}

} // namespace game
