#include "tools/rig/AutoPlayer.h"

#include "tools/rig/Widgets.h"

#include <ranges>

namespace drive {
namespace {

constexpr double oncePerVisit = AutoPlayer::visitLength;

bool HasBadge(const ui::Button& button) {
    for (int i = 0; i < button.ChildCount(); ++i) {
        if (button.Child(i).NodeName().ends_with("CTA") && button.Child(i).IsShown()) {
            return true;
        }
    }
    return false;
}

bool LooksAffordable(const ui::Button& button) {
    return Looks(button, "affordable");
}

/// An upgrade shows a check mark when its cards are together.
bool HasTheCards(const ui::Button& button) {
    return ShownPart(*button.Parent(), "checkMark");
}

bool HasCardsAndCash(const ui::Button& button) {
    const engine::Node* mark = ShownPart(*button.Parent(), "checkMark");
    return mark && Looks(*mark, "affordable");
}

} // namespace

std::span<const AutoPlayer::Habit> AutoPlayer::WindowHabits() {
    static const Habit habits[] = {
        {"acceptButton"},
        {"OpenBtn"},
        {"CollectBtn"},
        {"recapButton"},
        {"collectButton", 2},
        {"confirmButton", 1},
        {"tileButton", oncePerVisit},
        {"ClaimButton", 5},
        {"claimButton", 5},
        {"turnButton"},
        {"watchButton", 30},
        {"videoAdWatchButton"},
        {"freeChestCollectButton", 5},
        {"jumpButton", 5},
        {"Speed/upgradeButton", 20, HasTheCards},
        {"Power/upgradeButton", 20, HasCardsAndCash},
        {"NotEnoughCash/purchaseButton", 30},
        {"CardUpgradeWindow/purchaseButton", 3, HasCardsAndCash},
        {"mainButton", 60, HasCardsAndCash},
        {"globalUpgradesButton", 300},
        {"ResearchBtn"},
        {"Btn", 5,
         [](const ui::Button& research) {
             return Looks(*research.Parent(), "status", "unlocked");
         }},
        {"readyButton", 5},
        {"passiveCollectButton", 60},
        {"cardCollectButton", 60},
        {"purchaseButton", 60, LooksAffordable},
        {"activateButton", 60, LooksAffordable},
    };
    return habits;
}

std::span<const AutoPlayer::Habit> AutoPlayer::MainHabits() {
    static const Habit habits[] = {
        {"DragonBody"},
        {"tileButton", 2},
        {"collectWorkers"},
        {"QuestPanel/collectButton", 1},
        {"fullLevelCompleteButton", 3},
        {"earlyLevelCompleteButton", 3},
        {"Buildings/unlockButton", 20},
        {"infoButton", 90, [](const ui::Button& line) { return Looks(line, "upgradeAvailable"); }},
        {"chainButton", 120, [](const ui::Button& chain) { return Looks(chain, "ready"); }},
        {"lines/collectButton", 240},
        {"bottomProductionBoostButton", oncePerVisit},
        {"bottomDailyButton", 300, HasBadge},
        {"bottomResearchButton", 60, HasBadge},
        {"bottomInvestmentsButton", 300},
        {"bottomPawnShopButton", oncePerVisit},
        {"networthButton", 300},
        {"wheelButton", 60},
        {"achievementsButton", oncePerVisit},
    };
    return habits;
}

void AutoPlayer::ReadQuests(const Screen& screen) {
    questPictures.clear();
    for (const engine::Node* picture : screen.Find("ActivePanel/QuestImage")) {
        questPictures.insert(static_cast<const ui::Image*>(picture)->Sprite());
    }
}

/// From the highest line down: workers go to the highest one that is short of nothing else, or to
/// one that a quest asks for.
bool AutoPlayer::WorkLines(const Screen& screen) {
    const auto rows = screen.Find("lines/unlockedPanel");
    for (ui::Button* amount : screen.Buttons("percentageButton")) {
        if (level > 1 && amount->GetText() != "50%") {
            return Tap(*amount);
        }
    }
    for (const engine::Node* row : rows | std::views::reverse) {
        auto& picture = *static_cast<ui::Button*>(row->FindChild("tapButton"));
        if (!Looks(picture, "automated") && Tap(picture, 2)) {
            return true;
        }
    }
    bool savingWorkers = false;
    for (const engine::Node* row : rows | std::views::reverse) {
        auto& buy = *static_cast<ui::Button*>(row->FindChild("buyButton"));
        const auto& picture = *static_cast<ui::Button*>(row->FindChild("tapButton"));
        if ((!savingWorkers || questPictures.contains(picture.Sprite())) && Tap(buy, 3)) {
            return true;
        }
        savingWorkers =
            savingWorkers || buy.IsInteractable() || buy.GetText().ends_with("<sprite=8>");
    }
    return false;
}

bool AutoPlayer::WorkFactory(const Screen& screen) {
    static const Habit habits[] = {{"startButton", 30}};
    return TapAny(screen, habits);
}

bool AutoPlayer::WorkDepot(const Screen&) {
    return false;
}

bool AutoPlayer::ChooseGoods(const Screen&) {
    return false;
}

} // namespace drive
