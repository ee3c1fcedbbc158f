#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"
#include "platform/backend/BackendRecords.h"

namespace game {

class LeaderboardRewards;
class NameChange;

/// One player's row on a board. Other players' names are shown as they wrote them.
class LeaderboardItem : public engine::Node {
public:
    enum class Board { Networth, Exports, Level };

    LeaderboardItem(const platform::LeaderboardRow& row, Board board, bool isPlayer,
                    const std::string& playerName);

    int rank;
    bool isPlayer;
};

/// The ranking window: where the player stands on the net-worth and exports boards, read around
/// the player. Without a display name of three characters or more it asks for one first.
class Leaderboard : public ui::Window {
public:
    Leaderboard(LeaderboardRewards& rewards, NameChange& nameChange);

    void OpenLeaderboard();
    void OpenNetworthLeaderboard() { OpenLeaderboard(); }
    void OpenTrainLeaderboard();
    void CloseLeaderboard();

    void OnNetworthLeaderboardButton(bool forceRefresh);
    void OnExportsLeaderboardButton();
    void GetNetworthLeaderBoard();
    void GetExportsLeaderBoard();
    void OnNameChange();
    /// Opens the rank rewards still to reach; the ranking's tutorial points at it.
    ui::Button& PreviewButton() { return previewButton; }

    /// A read is out and nothing has come back.
    bool loading = false;
    bool nameSet = false;

    engine::Event NetworthLeaderboardRetrieved;
    engine::Event leaderboardNameChanged;

protected:
    void Update() override;

private:
    using Board = LeaderboardItem::Board;

    void ReadBoard(Board board);
    void ShowBoard(Board board, const platform::LeaderboardResult& result);
    void ShowLoadingText();
    ui::ScrollView& ListOf(Board board) {
        return board == Board::Exports ? exportsBoard : networthBoard;
    }

    ui::Button& networthTab = Add<ui::Button>("networthTab");
    ui::Button& exportsTab = Add<ui::Button>("exportsTab");
    ui::ScrollView& networthBoard = Add<ui::ScrollView>("networthBoard");
    ui::ScrollView& exportsBoard = Add<ui::ScrollView>("exportsBoard");
    ui::Text& loadingText = Add<ui::Text>("loadingText");
    ui::Button& nameChangeButton = Add<ui::Button>("nameChangeButton");
    ui::Button& rewardsButton = Add<ui::Button>("rewardsButton");
    ui::Button& previewButton = Add<ui::Button>("previewButton");
    ui::Text& nameText = Add<ui::Text>("nameText");

    LeaderboardRewards& rewards;
    NameChange& nameChange;
    float loadingTimer = 0;
    float totalLoadingTime = 0;
    double lastNetworthRead = -1e9;
    double lastExportsRead = -1e9;
    engine::Handle<engine::Node> playerCardNetworth;
    engine::Handle<engine::Node> playerCardExports;
};

} // namespace game
