/*
 * Gives the quest handler, the quest card and the level-complete window bodies that do next to
 * nothing, so they can be created without running any quest. The working definitions of the same
 * members are in QuestHandler.cpp, Quest.cpp and LevelComplete.cpp, and a program can link only
 * one of the two sets.
 */
#include "game/progression/quests/LevelComplete.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/shell/MainScreen.h"

namespace game {

QuestHandler::QuestHandler()
    : band(engine::Find<MainScreen>()->mainQuestCanvas.Add<QuestBand>("QuestBand")),
      businessAreaBlocker(
          Add<ui::Window>("businessAreaBlocker", "progression/BusinessBlocker", ui::Layer::Bars)) {
    // Hidden from the start, as nothing here shows them again.
    band.SetActive(false);
    businessAreaBlocker.SetActive(false);
}
void QuestHandler::Start() {}
int QuestHandler::GetQuestsThisLevelNew() {
    // Reports a level without quests.
    return 0;
}
void QuestHandler::UpdateProgress() {}
void QuestHandler::DestroyActiveQuests() {}
void QuestHandler::ResetPlayerProgress(bool) {}
void QuestHandler::CloseCurrentTask() {}
std::vector<Quest*> QuestHandler::Cards() const {
    return band.QuestPanel.FindAll<Quest>();
}

Quest::Quest(MagnorClasses::QuestData quest) : currentQuestdata(std::move(quest)) {}
void Quest::Start() {}
void Quest::SetState() {}

LevelComplete::LevelComplete() : Window("progression/LevelComplete", ui::Layer::Popup) {}
void LevelComplete::Start() {}
void LevelComplete::Update() {}

} // namespace game
