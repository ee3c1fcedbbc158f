/*
 * Turns a bought product id into what the player sees for it: a burst of diamonds, a panel, or
 * reward tiles dropped into `purchasesPanel`. Finished goods enter the "ActivePurchases" list
 * before their tiles appear; card placeholders go to the server first, and the cards drawn for
 * them then join that list. PresentGoods serves new purchases as well as placeholders found at
 * startup, and its runs take turns because they share `RandomCardResult` and `IsWaitingForServer`.
 * Update closes the panel once the last tile has gone.
 */
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/rewards/OwedRewards.h"
#include "game/rewards/tiles/StoreReward.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/Emitters.h"
#include "game/shell/UIHandler.h"
#include "game/shop/IAPManager.h"
#include "game/shop/ShopRules.h"
#include "game/shop/offers/LastChance.h"
#include "game/shop/offers/OfferContents.h"
#include "game/shop/offers/OfferHandler.h"

namespace game {
namespace {

struct GetRandomCardsResult {
    RewardLines processed;
    RewardLines failed;

    ENGINE_RECORD(GetRandomCardsResult, processed, failed);
};

// PaidItems counts the lines under this same key to tell chests that have a tile from leftover
// ones, so both places must use one name.
OwedRewards Untaken() {
    return OwedRewards("ActivePurchases");
}

/// A chest is opened only from its tile, so the save keeps every tile until it is taken.
void KeepUntilTaken(const RewardLines& lines) {
    if (!lines.empty()) {
        // The stored lines are read back and extended, so that untaken tiles of an earlier
        // purchase stay in the list.
        RewardLines untaken = Untaken().Lines();
        untaken.insert(untaken.end(), lines.begin(), lines.end());
        Untaken().Replace(untaken);
    }
}

int QuantityOf(const DisplayRewardModel& line) {
    return engine::ParseInt(line.quantity).value_or(0);
}

} // namespace

engine::Routine IAPManager::PresentPurchases(std::string productId) {
    // Runs for every product, ahead of the branches, since its result is also what tells whether
    // the product is an offer.
    const MagnorClasses::SpecialOffer* offer =
        engine::Find<OfferHandler>()->CountPurchase(productId);
    if (shop::IsDiamondPack(productId)) {
        AudioPlayer::CashRegisterFX();
        engine::Find<ScreenBursts>()->diamondEmitter.Launch();
    } else if (productId == "divozodidor") {
        OpenDivozodIdorPurchaseComplete();
    } else if (offer) {
        co_await PresentGoods(PresentationOf(*offer));
    } else if (productId == rewardsProductId) {
        // The id check keeps lines that BuyNewOffer left for one product from being shown for
        // another.
        co_await PresentGoods(rewardsList);
    }
    purchasingStateChanged.Raise();
}

engine::Routine IAPManager::RebuildUnclaimedPurchases() {
    while (!GameHandler::GH->loadingComplete) {
        co_await engine::NextFrame{};
    }
    // Copied before the wait below. A purchase presented during that wait saves and drops its own
    // lines, so a later read would show them twice.
    const Lines untaken = Untaken().Lines();
    Lines undrawn;
    for (const platform::ItemInstance& item : PlayFabController::PFC->playerInventory) {
        if (IsCardPlaceholder(item.itemId)) {
            // A stack with 3 uses left becomes the quantity "3", which GetRandomCards parses back
            // into a number.
            undrawn.push_back({item.itemId, "", std::to_string(item.remainingUses)});
        }
    }
    // The chest service holds one chest at a time, and may be offering one from that run too.
    do {
        co_await engine::Seconds{0.5};
    } while (UIHandler::UIH->CurrentOpenWindow != "Main");
    if (!untaken.empty()) {
        // These lines are in the save already. PresentGoods would append them a second time.
        co_await LoadPurchases(untaken);
    }
    if (!undrawn.empty()) {
        co_await PresentGoods(undrawn);
    }
}

engine::Routine IAPManager::PresentGoods(Lines lines) {
    Lines placeholders;
    Lines goods;
    for (const DisplayRewardModel& line : lines) {
        (IsCardPlaceholder(line.rewardType) ? placeholders : goods).push_back(line);
    }
    // Saved ahead of every wait, so the goods are on the list even if the game ends while an
    // earlier presentation is still running.
    KeepUntilTaken(goods);
    while (presentingPurchases) {
        co_await engine::NextFrame{};
    }
    presentingPurchases = true;
    if (!placeholders.empty()) {
        processingPurchaseBlocker.SetEnabled(true);
        GetRandomCards(placeholders);
        // Both callbacks clear the flag, so a failed call ends the wait too. `RandomCardResult` is
        // then empty and just the plain goods drop.
        while (IsWaitingForServer) {
            co_await engine::NextFrame{};
        }
        processingPurchaseBlocker.SetEnabled(false);
        KeepUntilTaken(RandomCardResult);
        goods.insert(goods.end(), RandomCardResult.begin(), RandomCardResult.end());
    }
    AudioPlayer::CashRegisterFX();
    co_await LoadPurchases(goods);
    presentingPurchases = false;
}

void IAPManager::GetRandomCards(const Lines& placeholders) {
    engine::Json argument;
    for (const CardPlaceholder& kind : cardPlaceholders) {
        const auto line =
            std::ranges::find(placeholders, kind.itemId, &DisplayRewardModel::rewardType);
        const bool present = line != placeholders.end();
        // Every kind is sent, present or not: a line with the quantity "2" gives true and 2, a
        // missing one gives false and 0.
        argument[kind.key] = present;
        argument[std::string(kind.key) + "Quantity"] = present ? QuantityOf(*line) : 0;
    }
    RandomCardResult.clear();
    IsWaitingForServer = true;
    PlayFabController::PFC->CallFunction(
        this, "GetRandomCardsAndProcess", argument,
        [this](const platform::FunctionResult& answer) {
            engine::Log("GET RANDOM CARD RESULT: " + engine::DumpJson(answer.result));
            // An answer that does not parse counts as an empty result, so the presentation goes on
            // without cards.
            const auto result = engine::TryFromJson<GetRandomCardsResult>(answer.result)
                                    .value_or(GetRandomCardsResult{});
            RandomCardResult = result.processed;
            if (!result.failed.empty()) {
                PlayFabController::PFC->RetryFailedContainerProcess(result.failed);
            }
            PlayFabController::PFC->GetPlayerInventory();
            // Cleared after the result is stored, because PresentGoods reads the cards as soon as
            // it sees this.
            IsWaitingForServer = false;
        },
        [this](const platform::BackendError& error) {
            PlayFabController::PFC->SendErrorToDiscord(FormatFunctionError(error), "Purchasing");
            IsWaitingForServer = false;
        });
}

engine::Routine IAPManager::LoadPurchases(Lines lines) {
    // Keeps Update from closing the panel if the player takes the first tiles before the rest have
    // dropped.
    purchasesDropping = true;
    engine::Find<LastChance>()->CloseLastChance();
    for (const DisplayRewardModel& line : lines) {
        purchasesPanel.SetEnabled(true);
        auto& tile = purchasesRewardsPanel.Add<StoreReward>("Reward " + line.rewardType);
        tile.isActive = true;
        tile.Set(line.rewardType, QuantityOf(line), line.rarity);
        AudioPlayer::RandomCardFX();
        // Four lines take 0.6 seconds to drop.
        co_await engine::Seconds{0.15};
    }
    purchasesDropping = false;
}

void IAPManager::Update() {
    if (host.completed) {
        return;
    }
    if (purchasesPanel.IsEnabled() && !purchasesDropping &&
        purchasesRewardsPanel.ChildCount() == 0) {
        purchasesPanel.SetEnabled(false);
        // The exchange resets the flag, so the screen comes back once and not after the next
        // purchase as well.
        if (std::exchange(isLastChance, false)) {
            engine::Find<LastChance>()->lastChanceScreen.SetEnabled(true);
        }
    }
}

void IAPManager::OpenDivozodIdorPurchaseComplete() {
    AudioPlayer::BooyahFX();
    DivozodIdorPurchaseComplete.SetEnabled(true);
}

} // namespace game
