/*
 * Builds the leaderboard, mail, referral, login and help windows of the "Game" scene. Windows that
 * work together are passed to each other by reference, so each is made before the one that uses
 * it. Position 850 leaves the main screen and the Networth node of position 520 ready to be
 * extended.
 */
#include "engine/Scene.h"
#include "game/progression/networth/Networth.h"
#include "game/shell/MainScreen.h"
#include "game/social/HelpDesk.h"
#include "game/social/HelpshiftHandler.h"
#include "game/social/Leaderboard.h"
#include "game/social/LeaderboardRewards.h"
#include "game/social/LeaderboardTutorial.h"
#include "game/social/NameChange.h"
#include "game/social/PlayerMail.h"
#include "game/social/RankPreview.h"
#include "game/social/ReferralProgram.h"
#include "game/social/RegisterUserWithEmail.h"
#include "game/social/StoreTransfer.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 850, [](engine::Node& root) {
    auto& rewards = root.Add<LeaderboardRewards>("LeaderboardRewards");
    auto& names = root.Add<NameChange>("NameChange");
    // The leaderboard works with the rewards and name windows made just above.
    auto& leaderboard = root.Add<Leaderboard>("Leaderboard", rewards, names);
    root.Add<RankPreview>("RankPreview");
    root.Add<PlayerMail>("PlayerMail");
    root.Add<ReferralProgram>("Referrals");
    auto& login = root.Add<ui::Window>("EmailLogin", "social/EmailLogin", ui::Layer::Popup);
    auto& done = root.Add<ui::Window>("LinkDone", "social/LinkDone", ui::Layer::Popup);
    // Registration drives two plain windows that are made here from their layouts, and is itself
    // handed to the store transfer.
    auto& registerUser = root.Add<RegisterUserWithEmail>("Register", login, done);
    root.Add<StoreTransfer>("StoreTransfer", registerUser);
    auto& desk = root.Add<HelpDesk>("HelpDesk");
    engine::Find<MainScreen>()->mainQuestCanvas.Add<HelpshiftHandler>("HelpDeskEntry", desk);
    // The button becomes a child of Networth, not of this root. It is also passed to the
    // leaderboard tutorial, which is why that comes last.
    auto& rankingButton = engine::Find<Networth>()->Add<ui::Button>("rankingButton");
    rankingButton.Clicked.Subscribe(&leaderboard, &Leaderboard::OpenNetworthLeaderboard);
    root.Add<LeaderboardTutorial>("LeaderboardTutorial", leaderboard, rankingButton);
});

} // namespace
} // namespace game
