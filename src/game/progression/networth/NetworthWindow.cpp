/*
 * Builds the net worth window and writes its contents. The rank-up popup, the tutorial and the
 * toast hang beside the main screen, and the reminder on its business canvas, so they can show
 * while this window is closed. Opening asks for a fresh net worth but draws at once from the one
 * at hand, through `NetworthLoop`, which calls `SetNetworthFields` while the window is enabled.
 * `SetNetworthRank` stands apart from that and runs on opening and after a rank-up.
 */
#include "engine/Numbers.h"
#include "game/backend/PlayFabController.h"
#include "game/core/MoneyFormat.h"
#include "game/progression/investments/InvestmentsHandler.h"
#include "game/progression/networth/Networth.h"
#include "game/progression/networth/NetworthDisplays.h"
#include "game/progression/networth/NetworthTutorial.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/Emitters.h"
#include "game/shell/MainScreen.h"
#include "game/shell/ScriptLocalization.h"
#include "game/shell/UIHandler.h"
#include "platform/Localization.h"

namespace game {
namespace {

using MoneyFormat::FormatNumber;

/// For what shows while the window itself is closed.
engine::Node& Scene() {
    // The main screen must exist before a `Networth` is made, as its parent is taken here.
    return *engine::Find<MainScreen>()->Parent();
}

} // namespace

// `readyButton` is handed to the tutorial while the members are still being built; this works
// because the class declares it before `tutorial`.
Networth::Networth()
    : Window("progression/networth/NetworthWindow", ui::Layer::Screen),
      rankUp(Scene().Add<RankUpWindow>("NetworthUpgrade")),
      tutorial(Scene().Add<NetworthTutorial>("NetworthTutorial", readyButton)),
      added(Scene().Add<AddedNetworth>("AddedNetworth")),
      reminder(engine::Find<MainScreen>()->mainBusinessCanvas.Add<ui::Window>(
          "NetworthReminder", "progression/networth/Reminder", ui::Layer::Floating)) {
    UIHandler::Register(*this, "Networth");
    AddCloseButton([this] {
        AudioPlayer::menuCloseFX();
        CloseNetworthWindow();
    });
    readyButton.SetActive(false);
    readyButton.Clicked.Subscribe(this, &Networth::ActivateNetworthUpgrade);
    rankUp.collectButton.Clicked.Subscribe(this, &Networth::CollectNetworthUpgrade);
    reminder->SetActive(false);
    reminder->Add<ui::Button>("reminderButton")
        .Clicked.Subscribe(this, &Networth::OpenNetworthWindow);
    MakeContentsWhenEnabled([this] { MakeRankCards(); });
}

// With the investments open, `CloseInvestments` brings the main canvas back, so hiding it has to
// come after that. The window is enabled before `NetworthLoop` is called, or the fields would stay
// as they were until the next second's pass.
void Networth::OpenNetworthWindow() {
    SetNetworthRank();
    if (IsEnabled()) {
        CloseNetworthWindow();
        return;
    }
    if (UIHandler::UIH->CurrentOpenWindow == "Investments") {
        engine::Find<InvestmentsHandler>()->CloseInvestments();
    }
    AudioPlayer::menuOpenFX();
    SetEnabled(true);
    reminder->SetActive(false);
    PlayFabController::PFC->GetPlayerNetworth(true);
    PlayFabController::PFC->WindowOpenedEvent("Networth");
    rankList.ScrollTo(0);
    NetworthLoop();
    UIHandler::UIH->MainCanvasToggle(false);
}

void Networth::CloseNetworthWindow() {
    DisableNetworthWindow();
    UIHandler::UIH->MainCanvasToggle(true);
}

void Networth::SetNetworthFields() {
    const std::string title = TitleOf(Rank());
    // Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
    const std::string worth = FormatNumber(engine::RoundHalfEven(currentNetworth));
    SetTrait("top", engine::Trait(IsAtTop()));
    titleText.SetText(platform::Translate("Networth Title", {{"title", title}}));
    rewardImage.SetSprite(GetChestImageName());
    rewardImage.SetActive(!IsAtTop());
    progressText.SetText(IsAtTop() ? worth
                                   : platform::Translate("Networth Progress",
                                                         {{"worth", worth},
                                                          {"goal", FormatNumber(GoalOf(Rank()))}}));
    progressTitle.SetText(platform::Translate("Networth Progress To",
                                              {{"from", title}, {"to", TitleOf(Rank() + 1)}}));
    progressTitle.SetActive(!IsAtTop());
}

void Networth::SetNetworthRank() {
    // The place is 0 until the leaderboard has listed the player.
    const int place = PlayFabController::PFC->networthRank;
    // Rank 0 shows no place even if the leaderboard has one. A place that arrives while the window
    // is open waits for the next opening or rank-up to be shown.
    currentRankText.SetActive(Rank() > 0 && place > 0);
    currentRankText.SetText(fmt::format("{} <color=#FFD040>#{}</color>",
                                        ScriptLocalization::Current_Rank(), FormatNumber(place)));
}

void Networth::AddNetworthDisplay(double amount) {
    added.Announce(amount, TitleOf(Rank()));
}

void Networth::NetworthFX(float x, float y) {
    NetworthEmitter& emitter = engine::Find<ScreenBursts>()->networthEmitter;
    emitter.Reposition({x, y});
    emitter.LaunchCash();
}

} // namespace game
