/*
 * Builds a tile from a shared manager record and keeps its text, buttons and list in step with the
 * state that ManagerRules works out from the manager's clock. Refresh does this for roster tiles:
 * an active manager shows the time left, a resting one also a button to pay for its return, a
 * ready one the assign button. Clicks go to the window or the handler, which work on the same
 * record, and another Refresh shows the outcome.
 */
#include "game/cards/supermanagers/SuperManager.h"

#include "game/backend/PlayFabController.h"
#include "game/cards/supermanagers/SuperManagerHandler.h"
#include "game/cards/supermanagers/SuperManagerWindow.h"
#include "game/core/Formatting.h"
#include "game/core/Inventory.h"
#include "game/core/ResourceRef.h"
#include "game/core/TextCase.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/DiamondDisplay.h"
#include "platform/Localization.h"

#include <fmt/format.h>

namespace game {

using ManagerRules::State;

SuperManager::SuperManager(SuperManagerWindow& window, ManagerRules::Manager model, bool isMerger)
    : thisModel(std::move(model)), window(window), isMerger(isMerger) {
    Add<ui::Text>("title", thisModel->DisplayName);
    Add<ui::Text>("rarityText", platform::Translate(thisModel->Rarity));
    Add<ui::Text>("effectText", fmt::format("x{}", thisModel->Multiplier));
    Add<ui::Image>("icon", Portrait(*thisModel));
    Add<ui::Image>("newMark").SetActive(thisModel->IsNew && !isMerger);
    SetTrait("rarity", thisModel->Rarity);
    SetTrait("type", thisModel->Type);
    timeText.SetText(
        platform::Translate("Manager Time", {{"minutes", std::to_string(thisModel->Time)}}));

    for (ui::Button* button : {&assignButton, &refreshButton, &mergeButton}) {
        button->SetActive(false);
    }
    // `this->window` is the member; the plain name would be the constructor's parameter, which the
    // lambda does not capture.
    assignButton.Clicked.Subscribe(this, [this] { this->window.AssignManager(thisModel); });
    mergeButton.Clicked.Subscribe(this, [this] { this->window.ToggleSelection(thisModel); });
    refreshButton.Clicked.Subscribe(this, &SuperManager::RefreshButton);
}

std::string SuperManager::Portrait(const SuperManagerModel& manager) {
    // Each kind has a face of its own; the frame around it tells the rarity.
    static constexpr std::string_view kinds[] = {"Speed", "Power", "Magic"};
    // "Speed" gives "characters/manager_speed"; a type outside the list on an "Epic" manager gives
    // the icon of "EpicSuperManager".
    if (std::ranges::find(kinds, manager.Type) != std::end(kinds)) {
        return "characters/manager_" + LowerCase(manager.Type);
    }
    return ResourceRef::IconOf(manager.Rarity + "SuperManager");
}

void SuperManager::Start() {
    Refresh();
}

void SuperManager::OnDestroy() {
    // The roster shares this record, so the next tile built for the manager has no new mark.
    thisModel->IsNew = false;
}

void SuperManager::Refresh() {
    if (isMerger) {
        return;
    }
    const State state = ManagerRules::StateOf(*thisModel);
    assignButton.SetActive(state == State::Ready);
    refreshButton.SetActive(state == State::Cooldown);
    if (state == State::Active) {
        timeText.SetText(
            platform::Translate("Manager Remaining", {{"time", TimeUntil(thisModel->EndTime)}}));
    } else if (state == State::Cooldown) {
        RunCooldown();
    } else {
        timeText.SetText(platform::TranslateCount("Manager Effect", thisModel->Time));
    }

    // Resting managers stay in the same list as the ready ones; only active ones go to the other.
    engine::Node& list = state == State::Active ? window.assignedList : window.unassignedList;
    if (Parent() != &list) {
        SetParent(list);
    }
}

void SuperManager::RunCooldown() {
    timeText.SetText(
        platform::Translate("Manager Cooldown", {{"time", TimeUntil(thisModel->CooldownEndTime)}}));
    // RefreshButton charges this stored price, so the player pays what the button last showed.
    curCost = ManagerRules::SkipPrice(
        (thisModel->CooldownEndTime - ManagerRules::Clock(*thisModel)).TotalSeconds());
    refreshButton.SetText(std::to_string(curCost));
    // Until the wallet has been read again, it still counts the diamonds of the last skip.
    const Inventory& wallet = *engine::Find<Inventory>();
    refreshButton.SetInteractable(wallet.Diamonds > curCost && wallet.inventoryRetrieved);
}

std::string SuperManager::TimeUntil(engine::DateTime end) const {
    const double seconds = (end - ManagerRules::Clock(*thisModel)).TotalSeconds();
    // An end already passed shows as zero, not as a negative time.
    return FormatTimeLeftText(static_cast<float>(std::max(0.0, seconds)), true);
}

void SuperManager::RefreshButton() {
    // Cleared before RefreshTiles, so that RunCooldown disables the skip button of a tile until
    // the wallet is read again.
    engine::Find<Inventory>()->inventoryRetrieved = false;
    PlayFabController::PFC->CloudSpendCurrency("diamonds", curCost, "superManagerRefresh", false);
    engine::Find<SuperManagerHandler>()->EndCooldown(*thisModel);
    engine::Find<DiamondDisplay>()->SpendDiamonds(curCost, "superManagerRefresh");
    AudioPlayer::PurchaseFX();
    window.RefreshTiles();
}

void SuperManager::ShowMerge(bool offered, bool selected) {
    // An assigned manager gets no merge button, whatever is offered; the selection mark sits on
    // that same button.
    mergeButton.SetActive(offered && !thisModel->IsAssigned);
    selectionMark.SetActive(selected);
}

} // namespace game
