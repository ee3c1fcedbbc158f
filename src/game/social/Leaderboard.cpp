/*
 * Opening the window leads through a name check to a forced net-worth read, while tab clicks
 * switch boards and read again only when the last answer is old enough. ReadBoard sends the
 * request and sets the loading flag, ShowBoard rebuilds the rows from the answer and clears it,
 * and Update turns that flag into the loading text frame by frame. A net-worth answer also hands
 * the player's rank to LeaderboardRewards and has it rebuild its tiers. When the name is too
 * short, NameChange takes over, and its events either reopen this window or close it.
 */
#include "game/social/Leaderboard.h"

#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/MoneyFormat.h"
#include "game/core/PlayerSave.h"
#include "game/progression/networth/Networth.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/UIHandler.h"
#include "game/social/LeaderboardRewards.h"
#include "game/social/NameChange.h"
#include "game/social/RankPreview.h"
#include "game/social/SocialTexts.h"
#include "platform/Localization.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int boardRows = 20;
// Seconds for which a board's answer stays fresh on a tab click. With a net-worth answer at 100 s,
// a click at 115 s just scrolls to the player's row, and one at 121 s reads again.
constexpr double networthRefresh = 20;
constexpr double exportsRefresh = 3;
constexpr float loadingGivesUp = 10;
constexpr int exportsLevel = 7;
constexpr const char* networthStatistic = "Networth All Players";
constexpr const char* exportsStatistic = "Shipments All Players";

/// Counted from the start of the run, which is all that the refresh waits need.
double Now() {
    return engine::GameTime();
}

} // namespace

LeaderboardItem::LeaderboardItem(const platform::LeaderboardRow& row, Board board, bool isPlayer,
                                 const std::string& playerName)
    : rank(row.position), isPlayer(isPlayer) {
    SetTrait("player", isPlayer);
    Add<ui::Text>("nameText").SetLiteral(playerName);
    // Net worth arrives in thousands, so a row value of 5 is formatted as 5000. Exports are
    // formatted as they come.
    const double value = static_cast<double>(row.value);
    Add<ui::Text>("valueText",
                  board == Board::Networth ? "<sprite=59>" + MoneyFormat::FormatNumber(value * 1000)
                  : board == Board::Exports ? "<sprite=56>" + MoneyFormat::FormatNumber(value)
                                            : std::to_string(row.value));
    Add<ui::Text>("rankText").SetLiteral(RowRankText(row.position));
}

Leaderboard::Leaderboard(LeaderboardRewards& rewards, NameChange& nameChange)
    : Window("social/Leaderboard", ui::Layer::Screen), rewards(rewards), nameChange(nameChange) {
    UIHandler::Register(*this, "Leaderboards");
    AddCloseButton([this] {
        AudioPlayer::menuCloseFX();
        CloseLeaderboard();
    });
    networthTab.Clicked.Subscribe(this, [this] { OnNetworthLeaderboardButton(false); });
    exportsTab.Clicked.Subscribe(this, &Leaderboard::OnExportsLeaderboardButton);
    nameChangeButton.Clicked.Subscribe(this, &Leaderboard::OnNameChange);
    rewardsButton.Clicked.Subscribe(&rewards, &LeaderboardRewards::OpenLeaderboardRewards);
    previewButton.Clicked.Subscribe(
        this, [] { engine::Find<RankPreview>()->OpenNetworthRewardsDisplay(); });
    // NameChange stores the new name in PlayFabController before it raises this, so the name check
    // in OpenLeaderboard sees the new one.
    nameChange.NameChanged.Subscribe(this, [this](const std::string&) {
        OpenLeaderboard();
        leaderboardNameChanged.Raise();
    });
    nameChange.LeftWithoutName.Subscribe(this, &Leaderboard::CloseLeaderboard);
    loadingText.SetActive(false);
}

void Leaderboard::OpenLeaderboard() {
    SetEnabled(true);
    GameHandler::GH->IsScreenOccupied = true;
    engine::Find<Networth>()->DisableNetworthWindow();
    UIHandler::UIH->MainCanvasToggle(false);
    AudioPlayer::menuOpenFX();
    exportsTab.SetActive(GameHandler::GH->PlayerSave->PlayerLevel >= exportsLevel);
    const std::string& name = PlayFabController::PFC->displayName;
    // Counted in bytes: "ab" is too short, "abc" passes. The window stays enabled under the forced
    // prompt, whose NameChanged leads back into this method.
    nameSet = name.size() > 2;
    SetTrait("named", nameSet);
    if (!nameSet) {
        nameChange.Open(true);
        return;
    }
    nameText.SetLiteral(name);
    leaderboardNameChanged.Raise();
    nameChange.CloseNameChange();
    OnNetworthLeaderboardButton(true);
}

void Leaderboard::OpenTrainLeaderboard() {
    // OpenLeaderboard sets this flag itself, so the check has to come before it.
    if (GameHandler::GH->IsScreenOccupied) {
        return;
    }
    OpenLeaderboard();
    // Without a name the prompt is open and no board is read yet. With one, the net-worth read is
    // already out when the exports tab takes over.
    if (nameSet) {
        OnExportsLeaderboardButton();
    }
}

void Leaderboard::CloseLeaderboard() {
    SetEnabled(false);
    GameHandler::GH->IsScreenOccupied = false;
    UIHandler::UIH->MainCanvasToggle(true);
}

void Leaderboard::OnNameChange() {
    nameChange.Open(false);
}

void Leaderboard::OnNetworthLeaderboardButton(bool forceRefresh) {
    PlayFabController::PFC->WindowOpenedEvent("Networth Leaderboard");
    SetTrait("board", "networth");
    networthBoard.SetActive(true);
    exportsBoard.SetActive(false);
    networthTab.SetInteractable(false);
    exportsTab.SetInteractable(true);
    if (forceRefresh || Now() - lastNetworthRead > networthRefresh) {
        GetNetworthLeaderBoard();
    } else if (playerCardNetworth) {
        networthBoard.ScrollTo(*playerCardNetworth);
    }
}

void Leaderboard::OnExportsLeaderboardButton() {
    PlayFabController::PFC->WindowOpenedEvent("Exports Leaderboard");
    SetTrait("board", "exports");
    networthBoard.SetActive(false);
    exportsBoard.SetActive(true);
    networthTab.SetInteractable(true);
    exportsTab.SetInteractable(false);
    // lastExportsRead starts at -1e9, so the first visit reads. Within 3 s of an answer the rows
    // stay, and the view returns to the player's row if there is one.
    if (Now() - lastExportsRead > exportsRefresh) {
        GetExportsLeaderBoard();
    } else if (playerCardExports) {
        exportsBoard.ScrollTo(*playerCardExports);
    }
}

void Leaderboard::GetNetworthLeaderBoard() {
    ReadBoard(Board::Networth);
}

void Leaderboard::GetExportsLeaderBoard() {
    ReadBoard(Board::Exports);
}

// A failed read is only logged. The loading flag stays set, so the loading text runs on until the
// failure message replaces it.
void Leaderboard::ReadBoard(Board board) {
    loading = true;
    loadingTimer = 0;
    const std::string statistic = board == Board::Exports ? exportsStatistic : networthStatistic;
    platform::Backend().GetLeaderboardAroundPlayer(
        this, statistic, boardRows,
        [this, board](const platform::LeaderboardResult& result) { ShowBoard(board, result); },
        [board](const platform::BackendError& error) {
            PlayFabController::PFC->Log(LogPriority::Critial,
                                        board == Board::Exports
                                            ? FormatApiError(error)
                                            : "Leaderboard error: " + error.DetailsText());
        });
}

/// A read that succeeds ends the loading text even when it has no rows.
void Leaderboard::ShowBoard(Board board, const platform::LeaderboardResult& result) {
    ui::ScrollView& list = ListOf(board);
    list.DestroyChildren();
    const PlayFabController& gateway = *PlayFabController::PFC;
    // Stays empty when the answer leaves the player out; the board's card handle is then emptied
    // too, and nothing scrolls.
    engine::Handle<engine::Node> own;
    for (const platform::LeaderboardRow& row : result.rows) {
        const bool isPlayer = row.playerId == gateway.playFabID;
        const std::string& name = isPlayer                  ? gateway.displayName
                                  : row.displayName.empty() ? row.playerId
                                                            : row.displayName;
        auto& item = list.Add<LeaderboardItem>(fmt::format("Leaderboard {}", row.position), row,
                                               board, isPlayer, name);
        if (isPlayer) {
            own = item;
            if (board == Board::Networth) {
                // Positions count from 0 and ranks from 1, so position 0 becomes rank 1 and 0 is
                // left to mean unknown. Listeners to the event see the new rank but still the
                // tiers of the previous build, as BuildBreakpoints runs after the loop.
                rewards.playerNetworthRank = row.position + 1;
                PlayFabController::PFC->networthRank = row.position + 1;
                NetworthLeaderboardRetrieved.Raise();
            }
        }
    }
    loading = false;
    if (board == Board::Networth) {
        playerCardNetworth = own;
        // Stamped when the answer arrives, so a failed read does not make the board count as
        // fresh.
        lastNetworthRead = Now();
        rewards.BuildBreakpoints();
    } else {
        playerCardExports = own;
        lastExportsRead = Now();
    }
    // The view centres the player's row once the new rows have found their places.
    if (own) {
        list.ScrollTo(*own);
    }
}

void Leaderboard::Update() {
    if (!loading) {
        loadingText.SetActive(false);
        totalLoadingTime = 0;
        return;
    }
    loadingText.SetActive(true);
    // Two clocks are needed: loadingTimer wraps every second to drive the dots, while
    // totalLoadingTime runs on to decide when to give up.
    loadingTimer += engine::DeltaTime();
    totalLoadingTime += engine::DeltaTime();
    ShowLoadingText();
}

/// The dots swell and shrink once a second, until the read is given up.
void Leaderboard::ShowLoadingText() {
    if (totalLoadingTime > loadingGivesUp) {
        loadingText.SetText(platform::Translate("SocialLoadingFailed"));
        return;
    }
    constexpr int dots[] = {0, 1, 2, 3, 2, 1, 2, 3, 2, 1};
    constexpr float step = 0.1F;
    if (loadingTimer > 1) {
        loadingTimer = 0;
    }
    // At 0.35 s the quotient 3.5 rounds up to 4, and less 1 gives index 3, three dots. At 0 the
    // result is -1, which the clamp lifts to 0; its upper bound keeps rounding from stepping past
    // the ten entries.
    const int index = std::clamp(static_cast<int>(std::ceil(loadingTimer / step)) - 1, 0, 9);
    loadingText.SetText(platform::Translate("SocialLoading") + std::string(dots[index], '.'));
}

} // namespace game
