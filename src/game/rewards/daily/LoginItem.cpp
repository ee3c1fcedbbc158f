/*
 * Shows one day of the login calendar and claims it from the server. ShowRewards fills the tile
 * from the title data through SetCard, and ShowState sets the button and the check mark and keeps
 * ctaFlag, which the calendar counts. A tile works out its own state at its start unless
 * ShowAsKept has already given it one. A claim is recorded in the save before the Claimed event
 * and before SetState, since both the state and the calendar's listeners read that record.
 */
#include "game/rewards/daily/LoginItem.h"

#include "game/backend/Documents.h"
#include "game/backend/PlayFabController.h"
#include "game/core/Cards.h"
#include "game/core/GameHandler.h"
#include "game/core/LocalName.h"
#include "game/rewards/ChestInfo.h"
#include "game/rewards/ChestRecords.h"
#include "game/rewards/RewardLook.h"
#include "game/rewards/tiles/CloudCardReward.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

namespace game {
namespace {

const TitleTable<DailyLoginData> dailyLogin("DailyLogin");

} // namespace

// Adds the tile and returns it, so that the caller can still make it display-only or listen to its
// button. A card's tile is left without the catalog's name.
CloudReward& AddLoginRewardTile(engine::Node& list, const MagnorClasses::DailyLoginReward& reward) {
    const bool isCard = FindCard(reward.ItemName) != nullptr;
    CloudReward& tile = isCard ? list.Add<CloudCardReward>(reward.ItemName)
                               : list.Add<CloudReward>(reward.ItemName);
    tile.Set(reward.ItemName, reward.Quantity, reward.Rarity);
    if (const auto* item = PlayFabController::PFC->FindCatalogItem(reward.ItemName);
        item && !isCard) {
        tile.rewardName = LocalName(item->displayName);
    }
    return tile;
}

LoginItem::LoginItem(int day) : DayNumber(day) {
    SetView("rewards/daily/LoginItem");
    dayText.SetText(platform::Translate("Day Number", {{"day", std::to_string(day)}}));
    ClaimButton.Clicked.Subscribe(this, &LoginItem::OnRewardClaim);
}

void LoginItem::Start() {
    // ShowAsKept has filled the tile already; a second pass would repeat the work and replace the
    // state it was given.
    if (!shownAsKept) {
        ShowRewards();
        SetState();
    }
}

void LoginItem::ShowAsKept(bool due) {
    shownAsKept = true;
    ShowRewards();
    ShowState(due);
}

void LoginItem::ShowRewards() {
    // A day that the title data does not list gets an empty list, which leaves the tile without a
    // reward.
    const auto day = std::ranges::find(dailyLogin->Logins, DayNumber, &DailyLoginItem::Day);
    SetCard(day == dailyLogin->Logins.end() ? Rewards{} : day->Rewards);
}

void LoginItem::SetCard(const Rewards& rewards) {
    // The plain tile has room for one picture and one quantity, so a day with several rewards sets
    // neither.
    if (rewards.size() == 1) {
        const auto& reward = rewards.front();
        icon.SetSprite(RewardIcon(reward.ItemName, reward.Rarity));
        quantityText.SetText(QuantityText(reward.Quantity));
        SetTrait("rarity", reward.Rarity);
        SetTrait("badge", EffectBadge(reward.ItemName));
    }
}

bool LoginItem::IsClaimed(int day) {
    return GameHandler::GH->PlayerSave->DailyLoginsCollected.contains(day);
}

bool LoginItem::IsDue(int day) {
    const PlayFabController& gateway = *PlayFabController::PFC;
    // With a first login on the 10th and an offset of 5, day 2 is due on the 11th at 05:00 and day
    // 3 on the 12th at 05:00. Day 1 gets a date before the login, so it is due at once.
    const auto date =
        LoginDayDate(gateway.CreationDate, gateway._CatalogSettings->DailyLoginUTCOffset, day);
    return !IsClaimed(day) && GameHandler::GH->timeNowUTC >= date;
}

void LoginItem::SetState() {
    ShowState(IsDue(DayNumber));
}

void LoginItem::ShowState(bool due) {
    ctaFlag = due;
    ClaimButton.SetActive(ctaFlag);
    Check.SetActive(IsClaimed());
    Loading.SetActive(false);
}

void LoginItem::OnRewardClaim() {
    AudioPlayer::standardClickFX();
    // Hidden until the answer arrives, so that a second click cannot send the claim again.
    ClaimButton.SetActive(false);
    Loading.SetActive(true);
    PlayFabController::PFC->CallFunction(
        this, "ClaimDailyLoginReward", {{"number", DayNumber}},
        [this](const platform::FunctionResult& answer) {
            // An answer without a readable list of rewards is not recorded, so the day stays
            // unclaimed.
            if (const auto granted = engine::TryFromJson<Rewards>(answer.result);
                granted && answer.HasResult()) {
                GameHandler::GH->PlayerSave->DailyLoginsCollected[DayNumber] = *granted;
                PlayFabController::PFC->DailyLoginClaimedEvent(DayNumber);
                Claimed.Raise(*granted);
            }
            // Runs whether or not the claim was granted: it removes the loading sign, and brings
            // the button back if the day is still due.
            SetState();
            PlayFabController::PFC->SetUserData(false);
            PlayFabController::PFC->GetPlayerInventory();
        },
        [this](const platform::BackendError&) { SetState(); });
}

LoginItemLarge::LoginItemLarge(int day) : LoginItem(day) {
    SetView("rewards/daily/LoginItemLarge");
    Add<ui::Button>("chestButton").Clicked.Subscribe(this, [this] {
        // Stays empty on a day without a chest, and the button then does nothing.
        if (!currentChestType.empty()) {
            engine::Find<ChestInfo>()->OpenChestInfo(currentChestType);
        }
    });
}

void LoginItemLarge::SetCard(const Rewards& rewards) {
    for (const auto& reward : rewards) {
        if (IsChestId(reward.ItemName)) {
            currentChestType = reward.ItemName;
            // Passes the chest on as a list of one, which is what the plain tile needs to show its
            // picture and rarity. The other rewards get small tiles of their own that are just for
            // show.
            LoginItem::SetCard({reward});
        } else {
            AddLoginRewardTile(content, reward).displayOnly = true;
        }
    }
}

} // namespace game
