/*
 * Waits in `Update` for a calm moment early in the session, then compares the current news item
 * with the ids kept in the player's save. An unseen item is recorded and shown; a seen one leaves
 * the window closed. Either way `titleNewsShown` ends the waiting.
 */
#include "game/core/screens/TitleNews.h"

#include "engine/Json.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/LocalName.h"
#include "game/core/screens/WelcomeBack.h"
#include "game/shell/UIHandler.h"

#include <algorithm>

namespace game {
namespace {

bool IsTimeForNews() {
    const GameHandler& root = *GameHandler::GH;
    const UIHandler& windows = *UIHandler::UIH;
    // `loadingComplete` stands before the reads of the save, so these are not reached while
    // loading.
    return root.sessionTimer < 10 && root.loadingComplete && root.PlayerSave->PlayerLevel > 4 &&
           PlayFabController::PFC->titleNewsRetrieved && windows.CurrentOpenWindow == "Main" &&
           !windows.ftueStepActive && !engine::Find<WelcomeBack>()->IsEnabled();
}

} // namespace

TitleNews::TitleNews() : Window("core/TitleNews", ui::Layer::Popup) {
    UIHandler::Register(*this, "Title News");
    AddCloseButton([this] { CloseTitleNews(); });
    okButton.Clicked.Subscribe(this, &TitleNews::CloseTitleNews);
}

void TitleNews::Update() {
    if (!titleNewsShown && IsTimeForNews()) {
        titleNewsShown = true;
        ShowIfUnseen();
    }
}

void TitleNews::ShowIfUnseen() {
    using Ids = std::vector<std::string>;
    const platform::NewsItem& item = PlayFabController::PFC->titleNews;
    std::string& stored = GameHandler::GH->PlayerSave->RuntimeVariables["TitleNewsItems"];
    // Text that does not parse, such as that of a new entry, counts as an empty list.
    Ids seen = engine::TryFromJsonText<Ids>(stored).value_or(Ids{});
    if (std::ranges::find(seen, item.newsId) != seen.end()) {
        return;
    }
    seen.push_back(item.newsId);
    stored = engine::ToJsonText(seen);
    titleText.SetText(LocalText(item.title));
    bodyText.SetText(LocalText(item.body));
    SetEnabled(true);
}

} // namespace game
