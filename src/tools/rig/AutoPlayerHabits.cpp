/*
 * Decides what the automatic player taps, going by what the screen shows. WindowHabits and
 * MainHabits hand out tables of button paths, some with a number or a condition that reads the
 * button's look; WorkFactory and WorkDepot pass small tables of their own to TapAny. WorkLines and
 * ChooseGoods pick their button in code. ReadQuests fills questPictures for WorkLines, so it has
 * to run first for the present quests to count. WorkDepot and ChooseGoods both queue into
 * wantedGoods, which ChooseGoods empties from the back.
 */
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

/// "goods/hemp_shirt", "Hemp Shirt" and "HempShirt" are all "hempshirt".
std::string GoodsKey(std::string_view name) {
    std::string key;
    // Without a slash, find gives npos, and npos + 1 wraps to 0, so the whole name is read. Digits
    // are dropped like spaces and underscores. The letter is unsigned because std::isalpha takes
    // no negative character values.
    for (const unsigned char letter : name.substr(name.find('/') + 1)) {
        if (std::isalpha(letter)) {
            key += static_cast<char>(std::tolower(letter));
        }
    }
    return key;
}

/// The bar has one place for an event: while a live event holds it, the race's entry is not shown.
bool RaceOnTheBar(const ui::Button& entry) {
    return Looks(*entry.Parent(), "exportEventShown");
}

/// The export race's entry shows a mark while an ended race waits to be claimed.
bool OffersClaim(const ui::Button& entry) {
    return RaceOnTheBar(entry) && ShownPart(entry, "claimButton") != nullptr;
}

/// The season's button in the standings is marked while an ended season waits to be claimed.
bool OffersSeasonClaim(const ui::Button& button) {
    return ShownPart(button, "seasonalLeaderboardButtonCta") != nullptr;
}

bool LooksAffordable(const ui::Button& button) {
    return Looks(button, "affordable");
}

/// An upgrade shows a check mark when its cards are together.
bool HasTheCards(const ui::Button& button) {
    return ShownPart(*button.Parent(), "checkMark");
}

// The cash is read from the check mark, not from the button as in LooksAffordable; a hidden mark
// ends the test before it is dereferenced.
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
        {"ConfirmBtn", 5},
        {"Purchases/tileButton", 1},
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
             // "Btn" is a very general name, so the parent's status decides; a parent without that
             // trait does not match.
             return Looks(*research.Parent(), "status", "unlocked");
         }},
        {"readyButton", 5},
        {"mainTrainEventWindow/seasonalButton", 5, OffersSeasonClaim},
        {"passiveCollectButton", 60},
        {"cardCollectButton", 60},
        {"purchaseButton", 60, LooksAffordable},
        {"activateButton", 60, LooksAffordable},
        // Back from the live event to the main game.
        {"returnHomeCanvas/leaveButton"},
        {"EventSaveProblem/homeButton"},
    };
    return habits;
}

std::span<const AutoPlayer::Habit> AutoPlayer::MainHabits() {
    // The race's entry is listed twice: OffersClaim includes RaceOnTheBar, so while a claim waits
    // both conditions hold and the entry with 5 applies too, not just the one for a whole visit.
    static const Habit habits[] = {
        {"DragonBody"},
        // What an ended event or race left floats over the lines until it is claimed.
        {"eventClaimEntry/mainClaimButton", 5},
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
        {"trainEventActiveButton", 5, OffersClaim},
        {"trainEventActiveButton", oncePerVisit, RaceOnTheBar},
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
        // This returns whether or not the tap is made, so above level 1 no line is worked until
        // the button reads "50%".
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
        // Set after the row's own try, so it holds back just the rows below. If the top row's
        // button is interactable but Tap declines it, lower rows are passed over unless a quest
        // shows their picture.
        savingWorkers =
            savingWorkers || buy.IsInteractable() || buy.GetText().ends_with("<sprite=8>");
    }
    return false;
}

bool AutoPlayer::WorkFactory(const Screen& screen) {
    static const Habit habits[] = {
        {"SwapProductBtn", 100,
         [](const ui::Button& swap) {
             const auto* start = static_cast<ui::Button*>(ShownPart(*swap.Parent(), "startButton"));
             // No swap while a start button is shown but cannot be pressed; with none shown, the
             // swap is free to go.
             return !start || start->IsInteractable();
         }},
        {"startButton", 40},
    };
    return TapAny(screen, habits);
}

bool AutoPlayer::WorkDepot(const Screen& screen) {
    static const Habit habits[] = {
        {"reward1", 1}, {"reward2", 1}, {"reward3", 1}, {"UnlockBtn", 200}, {"LoadBtn", 200}};
    // Refilled only when empty, so the same doors are not queued again on each pass.
    if (const auto doors = screen.Find("trains/GoodsIcon"); !doors.empty() && wantedGoods.empty()) {
        for (const engine::Node* picture : doors) {
            wantedGoods.push_back(GoodsKey(static_cast<const ui::Image*>(picture)->Sprite()));
        }
    }
    return TapAny(screen, habits);
}

/// What a start was just refused for, then what the trains ask for, and otherwise each in turn.
bool AutoPlayer::ChooseGoods(const Screen& screen) {
    for (const engine::Node* list : screen.Find("FactoryNotEnough/SpawnedItems")) {
        for (int i = 0; i < list->ChildCount(); ++i) {
            // Queued behind the trains' goods and read from the back: with a, b from the doors and
            // c from here, c is tried first. This happens even when no swap window is open, ready
            // for when one is.
            wantedGoods.push_back(GoodsKey(list->Child(i).NodeName()));
        }
    }
    const auto lists = screen.Find("FactorySwap/goods");
    if (lists.empty()) {
        return false;
    }
    for (ui::Button* select : screen.Buttons("SelectBtn")) {
        // Second step of a choice: an earlier call tapped the goods, this one confirms them. The
        // flag is cleared whatever Tap returns, and also below when no button can confirm, so the
        // next call chooses afresh.
        if (std::exchange(hasChosenGoods, false)) {
            return Tap(*select);
        }
    }
    if (std::exchange(hasChosenGoods, false)) {
        return false;
    }
    auto offered = lists.front()->FindAll<ui::Button>();
    std::erase_if(offered, [](const ui::Button* goods) { return Looks(*goods, "locked"); });
    ui::Button* choice = offered.at(goodsChosen++ % offered.size());
    // The pop runs after every round, the matching one included. With tea, hemp queued and both
    // offered, hemp is chosen and removed while tea stays for the next choice; a name that is not
    // offered is dropped.
    for (bool found = false; !found && !wantedGoods.empty(); wantedGoods.pop_back()) {
        for (ui::Button* goods : offered) {
            if (wantedGoods.back() == GoodsKey(goods->NodeName()) ||
                wantedGoods.back() == GoodsKey(goods->GetText())) {
                choice = goods;
                found = true;
            }
        }
    }
    return hasChosenGoods = Tap(*choice);
}

} // namespace drive
