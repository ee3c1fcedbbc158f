/*
 * Drives two timed popups. `RankUpWindow` fills in its titles and cards before it is enabled, then
 * reveals its two groups one after the other; it also takes the main top bar away until `Close`.
 * `AddedNetworth` comes up a moment after it is given an amount and goes by itself. Both drop
 * their pending timers with `StopAllRoutines`, so that an old one can't act on a later showing.
 */
#include "game/progression/networth/NetworthDisplays.h"

#include "game/core/GameHandler.h"
#include "game/core/MoneyFormat.h"
#include "game/progression/networth/Networth.h"
#include "game/progression/networth/RankCard.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/MainScreen.h"
#include "game/shell/UIHandler.h"

namespace game {
namespace {

constexpr double cardDelay = 1.5;
constexpr double rewardDelay = 3;
constexpr double addNetworthDelay = 0.8;
constexpr double toastSeconds = 2;

} // namespace

RankUpWindow::RankUpWindow() : Window("progression/networth/RankUp", ui::Layer::Popup) {
    UIHandler::Register(*this, "NetworthUpgrade");
}

void RankUpWindow::Open(int rank, const std::string& chestImage) {
    engine::Find<MainScreen>()->mainTopBarCanvas.SetEnabled(false);
    cardGroup.DestroyChildren();
    NetworthUnlockCard::AddAll(cardGroup, rank + 1);
    oldRankText.SetText(Networth::TitleOf(rank));
    newRankText.SetText(Networth::TitleOf(rank + 1));
    chestIcon.SetSprite(chestImage);
    cardGroup.SetActive(false);
    rewardGroup.SetActive(false);
    SetEnabled(true);
    AudioPlayer::BooyahFX();
    After(cardDelay, [this] { cardGroup.SetActive(true); });
    // `collectButton` sits in this group, so the chest can't be collected in the first three
    // seconds.
    After(rewardDelay, [this] { rewardGroup.SetActive(true); });
}

void RankUpWindow::Close() {
    engine::Find<MainScreen>()->mainTopBarCanvas.SetEnabled(true);
    StopAllRoutines();
    SetEnabled(false);
}

AddedNetworth::AddedNetworth() : Window("progression/networth/AddedNetworth", ui::Layer::Notice) {
    SetEnabled(false);
}

void AddedNetworth::Announce(double amount, const std::string& title) {
    amountText.SetText(MoneyFormat::FormatNumber(amount));
    titleText.SetText(title);
    levelText.SetText(std::to_string(GameHandler::GH->PlayerSave->PlayerLevel));
    // An announcement made 2 seconds after another would otherwise be hidden by the first one's
    // timer at 2.8 seconds, just as it comes up.
    StopAllRoutines();
    After(addNetworthDelay, [this] { SetEnabled(true); });
    After(addNetworthDelay + toastSeconds, [this] { SetEnabled(false); });
}

} // namespace game
