/*
 * Runs two panels, the recap of a collected quest and the details of a running one. Both take the
 * screen through GameHandler's IsScreenOccupied, so neither opens while another panel holds it.
 * Each remembers its card by a handle that is checked before use, because the card may be gone by
 * then. Closing the recap leads on to the quest's chest, and the task panel's button hands over to
 * the card's own collection.
 */
#include "game/core/GameHandler.h"
#include "game/core/LocalName.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/rewards/LootChest.h"
#include "game/shell/AudioPlayer.h"

namespace game {
namespace {

/// False, and nothing happens, while another panel holds the screen.
bool OpenPanel(ui::Window& panel) {
    // The exchange tests and takes the screen in one step. If it was already taken the flag simply
    // stays true, so a refusal changes nothing.
    if (std::exchange(GameHandler::GH->IsScreenOccupied, true)) {
        return false;
    }
    panel.SetEnabled(true);
    AudioPlayer::menuOpenFX();
    return true;
}

// Frees the screen without asking who holds it, so it belongs only after a successful OpenPanel.
void ClosePanel(ui::Window& panel) {
    panel.SetEnabled(false);
    AudioPlayer::menuCloseFX();
    GameHandler::GH->IsScreenOccupied = false;
}

} // namespace

void QuestHandler::SetQuestRecap(Quest& card, std::string containerId) {
    questRecapWindow.recapGoal.SetText(card.localTexts.fullDescription);
    questRecapWindow.recapRewardIcon.SetSprite(card.rewardImage.Sprite());
    recapContainerId = std::move(containerId);
    // CloseQuestRecap needs both the card and the container to spawn the chest.
    collectedQuest = card;
    recapOpen = OpenPanel(questRecapWindow);
}

void QuestHandler::CloseQuestRecap() {
    ClosePanel(questRecapWindow);
    recapOpen = false;
    // The chest comes after the panel has freed the screen. If the card no longer exists, the
    // panel just closes.
    if (collectedQuest) {
        const MagnorClasses::QuestData& quest = collectedQuest->currentQuestdata;
        engine::Find<LootChest>()->SpawnBufferedChest(ChestIdOfWord(quest.Reward),
                                                      {.quest = true,
                                                       .container = recapContainerId,
                                                       .questId = std::to_string(quest.Id),
                                                       .questScript = collectedQuest},
                                                      collectedQuest->rewardsList);
    }
}

void QuestHandler::OpenCurrentTask(Quest& card) {
    // Nothing below runs on a refusal, so the panel keeps the texts and the card it had.
    if (!OpenPanel(currentTaskWindow)) {
        return;
    }
    CurrentTaskWindow& panel = currentTaskWindow;
    panel.currentTaskTarget.SetSprite(card.questImage.Sprite());
    panel.currentTaskName.SetText(card.localTexts.fullDescription);
    panel.currentTaskDescription.SetText(card.localTexts.longDescription);
    panel.currentTaskProgressBar.SetActive(card.progressSlider.IsActiveSelf());
    panel.currentRewardIcon.SetSprite(card.rewardImage.Sprite());
    panel.currentReward.SetText(LocalName(card.currentQuestdata.Reward + " Chest"));
    panel.SetTrait("rarity", card.currentQuestdata.Reward);
    // Must be set before UpdateCurrentTask, which closes the panel when it finds no card.
    currentTaskScript = card;
    currentTaskOpen = true;
    UpdateCurrentTask();
}

// Copies what the card already shows instead of measuring again, so the panel and the card agree.
void QuestHandler::UpdateCurrentTask() {
    if (!currentTaskScript) {
        CloseCurrentTask();
        return;
    }
    const Quest& card = *currentTaskScript;
    CurrentTaskWindow& panel = currentTaskWindow;
    // A finished quest stays finished, even if what it counted has been spent since.
    const bool complete = card.completedPanel.IsActiveSelf();
    panel.currentTaskProgress.SetValue(card.progressSlider.Value());
    panel.currentProgressText.SetText(complete ? "Complete!" : card.questProgressText.GetText());
    panel.currentTaskCollectButton.SetActive(complete);
    // A complete quest shows its button at once, but it cannot be pressed until the card's reward
    // list is filled.
    panel.currentTaskCollectButton.SetInteractable(!card.rewardsList.empty());
}

void QuestHandler::CurrentTaskCollect() {
    // Closing leaves currentTaskScript in place, so the card can still be reached afterwards, with
    // the screen already free.
    CloseCurrentTask();
    if (currentTaskScript) {
        currentTaskScript->CollectQuestCloud();
    }
}

void QuestHandler::CloseCurrentTask() {
    ClosePanel(currentTaskWindow);
    currentTaskOpen = false;
}

} // namespace game
