/*
 * Fills, shows and closes the quest handler's two windows: the recap of a collected quest and the
 * panel of the current task. Each opening copies texts and sprites from an `EventQuest` card and
 * keeps a handle to that card. Closing the recap opens the card's chest, while collecting from the
 * task panel hands control back to the card. Both handles are tested before use, since a card may
 * be gone by then.
 */
#include "game/core/LocalName.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/features/quests/EventQuest.h"
#include "game/event/features/quests/EventQuestChest.h"
#include "game/event/features/quests/EventQuestHandler.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Localization.h"

namespace game {

void EventQuestHandler::SetQuestRecap(EventQuest& card) {
    questRecapWindow.recapGoal.SetText(card.texts.fullDescription);
    questRecapWindow.recapRewardIcon.SetSprite(card.rewardImage.Sprite());
    collectedQuest = card;
    questRecapWindow.SetEnabled(true);
    AudioPlayer::menuOpenFX();
    recapOpen = true;
}

void EventQuestHandler::CloseQuestRecap() {
    questRecapWindow.SetEnabled(false);
    AudioPlayer::menuCloseFX();
    recapOpen = false;
    // The handle that `SetQuestRecap` stored is empty if the card has gone in the meantime; the
    // recap then closes without opening a chest.
    if (collectedQuest) {
        OpenQuestChest(*collectedQuest);
    }
}

void EventQuestHandler::OpenQuestChest(EventQuest& card) {
    EventQuests::OpenPrebuiltQuestChest(card);
}

void EventQuestHandler::OpenCurrentTask(EventQuest& card) {
    CurrentTaskWindow& panel = currentTaskWindow;
    panel.currentTaskTarget.SetSprite(card.questImage.Sprite());
    panel.currentTaskName.SetText(card.texts.fullDescription);
    panel.currentTaskDescription.SetText(card.texts.longDescription);
    panel.currentTaskProgressBar.SetActive(card.quest.Type != "Automate" &&
                                           card.quest.Type != "Unlock");
    panel.currentRewardIcon.SetSprite(card.rewardImage.Sprite());
    panel.currentReward.SetText(LocalName(card.quest.Reward + " Chest"));
    panel.SetTrait("rarity", card.quest.Reward);
    currentTaskScript = card;
    panel.SetEnabled(true);
    AudioPlayer::menuOpenFX();
    currentTaskOpen = true;
    // Filled at once, so that the panel does not open with the previous card's progress, text and
    // button state.
    UpdateCurrentTask();
}

void EventQuestHandler::UpdateCurrentTask() {
    if (!currentTaskScript) {
        CloseCurrentTask();
        return;
    }
    const EventQuest& card = *currentTaskScript;
    CurrentTaskWindow& panel = currentTaskWindow;
    panel.currentTaskProgress.SetValue(card.progressSlider.Value());
    panel.currentProgressText.SetText(card.completed ? platform::Translate("Complete!")
                                                     : card.questProgressText.GetText());
    panel.currentTaskCollectButton.SetActive(card.completed);
    // Collecting before the contents exist would open an empty chest and lose the reward.
    panel.currentTaskCollectButton.SetInteractable(card.rewardsValid);
}

void EventQuestHandler::CurrentTaskCollect() {
    // `CloseCurrentTask` leaves `currentTaskScript` set, so the card can still be reached once the
    // panel is closed. Clearing the handle there would make the collection below do nothing.
    CloseCurrentTask();
    if (currentTaskScript) {
        currentTaskScript->CollectQuestCloud();
    }
}

void EventQuestHandler::CloseCurrentTask() {
    currentTaskWindow.SetEnabled(false);
    AudioPlayer::menuCloseFX();
    currentTaskOpen = false;
}

} // namespace game
