/*
 * Runs an investment from its saved state: time moves its progress, a pass about once a second
 * turns progress into ticks or a bonus, and the player's clicks collect or activate. StepAll
 * drives the started investments each frame, and each pass re-evaluates the state and the
 * production before it acts on them, then redraws. Passive yields gather in the saved state until
 * the server confirms a collection; active ones write their bonus into the shared investments
 * list. The card's widgets may not exist yet, so code that touches them here checks for the face
 * first.
 */
#include "game/progression/investments/Investment.h"

#include "engine/Guard.h"
#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/ResourceRef.h"
#include "game/production/NotEnoughCashPopup.h"
#include "game/progression/investments/InvestmentFace.h"
#include "game/progression/investments/InvestmentsHandler.h"
#include "game/rewards/ReceiptId.h"
#include "game/shell/AudioPlayer.h"
#include "game/shop/PawnShop.h"

namespace game {
namespace {

namespace rules = InvestmentRules;

InvestmentsHandler& List() {
    return *engine::Find<InvestmentsHandler>();
}

} // namespace

// Members are initialized in the order of their declaration: the name is copied out of `data`
// before the move, and the later ones read the member, as the parameter has been emptied by then.
Investment::Investment(MagnorClasses::InvestmentData data, MagnorClasses::InvestmentState& state)
    : InvestmentState(state), InvestmentName(data.DisplayName), InvestmentData(std::move(data)),
      IsCardIndustry(InvestmentData.Produces == "Cards"),
      icon(ResourceRef::IconOf(InvestmentName)) {
    SetActive(InvestmentData.AvailableToPlayer);
    SetTrait("category", InvestmentData.Category);
    SetTrait("special", engine::Trait(!HasUpgradeCard()));
}

void Investment::MakeFace() {
    if (face) {
        return;
    }
    face = &Add<InvestmentFace>("face");
    face->nameText.SetText(GetLocalizedInvestmentName());
    face->upgradeCardButton.SetSprite(icon);
    face->cardProgress.SetActive(HasUpgradeCard());
    face->remainingText.SetActive(IsDiamondMine());
    face->notificationToggle.SetActive(IsCardIndustry);
    face->passiveCollectButton.SetActive(!IsCardIndustry);
    face->cardFactoryPanel.SetActive(false);
    // A collection can already be on its way when the widgets are made, so its mark is carried
    // over.
    face->purchasingObj.SetActive(collecting);
    face->bonusText.SetSpriteSheet("upgrades");
    face->activateButton.SetSpriteSheet("upgrades");

    face->upgradeCardButton.Clicked.Subscribe(this, &Investment::OnIconUgpradeButton);
    face->passButton.Clicked.Subscribe(this, [] {
        engine::Find<InvestmentsHandler>()->CloseInvestments();
        engine::Find<PawnShop>()->OpenPawnShopFromInvestments();
    });
    face->purchaseButton.Clicked.Subscribe(this, &Investment::PurchaseCatalogInvestment);
    face->passiveCollectButton.Clicked.Subscribe(this, &Investment::CollectInvestment);
    face->activateButton.Clicked.Subscribe(this, &Investment::OnActivateInvestment);
    face->cardCollectButton.Clicked.Subscribe(this, &Investment::CollectCardIndustry);
    face->notificationToggle.Clicked.Subscribe(this, &Investment::OnNotificationToggle);
}

void Investment::Start() {
    started = true;
    // Inventory, upgrades, net worth level and the opening of the list can each change what the
    // card shows, so all four run the same refresh. It also runs once directly below, without
    // waiting for an event.
    const auto update = [this] {
        GetState();
        UpdateProduction();
        SetVisuals();
    };
    PlayFabController::PFC->InventoryRetrieved.Subscribe(this, update);
    engine::Find<Inventory>()->BuildingUpgradeComplete.Subscribe(this, update);
    GameHandler::GH->PlayerSave->NetworthLevelChanged.Subscribe(this, update);
    List().InvestmentsOpened.Subscribe(this, update);
    if (IsDiamondMine()) {
        StartRoutine(SetPriceRoutine());
    }
    update();
}

// In line with the loop over the investments that alone calls it.
inline void Investment::Step(float frame, bool listIsOpen) {
    // An active investment counts down the time it has left, a passive one counts up towards its
    // next tick.
    InvestmentState.CurrentProgress += InvestmentState.Type == rules::active ? -frame : frame;
    loopTimer += frame;
    // The timer restarts from nought and drops the remainder, so passes come slightly more than a
    // second apart. Progress is added per frame and loses nothing by it.
    if (loopTimer > 1) {
        loopTimer = 0;
        InvestmentLoop();
    }
    if (listIsOpen) {
        ShowTickTimer();
    }
}

void Investment::StepAll(const std::vector<Investment*>& investments) {
    // The frame's time is the same for all its steps, and the list is opened and closed by the
    // player and its own controls, never by an investment's step, so both are read once.
    const float seconds = engine::DeltaTime();
    const auto& list = engine::Find<InvestmentsHandler>();
    const bool listIsOpen = list && list->IsEnabled();
    for (Investment* investment : investments) {
        if (investment->started && investment->IsActive()) {
            engine::Guard(
                [investment, seconds, listIsOpen] { investment->Step(seconds, listIsOpen); });
        }
    }
}

void Investment::InvestmentLoop() {
    if (!GameHandler::GH->loadingComplete || !PlayFabController::PFC->titleDataIsLoaded) {
        return;
    }
    // State and production come first: the branches below choose by the state, and a tick that
    // ends in this pass adds the fresh production.
    GetState();
    UpdateProduction();
    if (InvestmentState.State != rules::owned) {
        isMaxed = false;
    } else if (InvestmentData.Type == rules::active) {
        PostPurchaseManagerActive();
    } else if (IsDiamondMine()) {
        DiamondMinePostManager();
    } else {
        PostPurchaseManagerPassive();
    }
    SetVisuals();
}

// An item whose countdown fell below nought counts as gone only while its expiry is the one last
// read. A mine rented again arrives with a new expiry and is found at once.
const platform::ItemInstance* Investment::FindItem() const {
    const auto& items = PlayFabController::PFC->playerInventory;
    const auto item =
        std::ranges::find(items, InvestmentName, &platform::ItemInstance::displayName);
    // The inventory lists an expired mine until it is next read.
    const bool isGone = item == items.end() || (rmTimeLeft < 0 && item->expiration == knownExpiry);
    return isGone ? nullptr : &*item;
}

void Investment::GetState() {
    rules::Evaluate(InvestmentState, InvestmentData,
                    {.hasItem = FindItem() != nullptr,
                     .hasPass = PlayFabController::PFC->divozodIdorIsActive,
                     .rank = GameHandler::GH->PlayerSave->NetworthLevel});
}

void Investment::UpdateProduction() {
    InvestmentState.ProductionPerTick = engine::RoundToInt(rules::CashPerTick(
        InvestmentData, PlayFabController::PFC->Globals->CashPerLevel,
        GameHandler::GH->PlayerSave->PlayerLevel, InvestmentState.CurrentMultiplier));
}

// The card industry adds no amount, as its yield is a card drop; its ticks still count towards the
// maximum.
int Investment::YieldPerTick() const {
    if (IsCardIndustry) {
        return 0;
    }
    return IsDiamondMine() ? InvestmentData.RMPerTick : InvestmentState.ProductionPerTick;
}

void Investment::PostPurchaseManagerPassive() {
    if (IsCardIndustry) {
        CheckCardIndustryReward();
    }
    // At most one tick ends per pass, and progress beyond the tick time is dropped. With a tick
    // time of 60, a progress of 60.4 adds one yield and restarts from 0. A full investment adds no
    // more until it is collected.
    if (!IsFull() &&
        InvestmentState.CurrentProgress >= static_cast<float>(InvestmentData.TickTime)) {
        InvestmentState.ToCollect += YieldPerTick();
        InvestmentState.CurrentProgress = 0;
        ++InvestmentState.Ticks;
        List().RequestSave();
    }
    isMaxed = IsFull();
}

void Investment::PostPurchaseManagerActive() {
    InvestmentState.IsActive = IsRunning();
    isMaxed = !IsRunning();
    // The progress is the time left, so it is at or below half once half the timer is used: with a
    // tick time of 600, from 300 down.
    const bool isHalfUsed =
        InvestmentState.CurrentProgress <= static_cast<float>(InvestmentData.TickTime) / 2;
    // Once set, this holds for as long as the timer runs, and falls back when less than one second
    // is left.
    refresh = IsRunning() && (refresh || isHalfUsed);
    ApplyBonus();
}

void Investment::ApplyBonus() const {
    using Handler = InvestmentsHandler;
    // Both arrays are indexed by the target's position in `rules::buildings`, so the three must
    // keep the same order.
    constexpr std::array powers{&Handler::B1InvestmentPower, &Handler::B2InvestmentPower,
                                &Handler::B3InvestmentPower};
    constexpr std::array cashBonuses{&Handler::GreenhouseCashBonus, &Handler::LabCashBonus,
                                     &Handler::BakeryCashBonus};
    const size_t building =
        std::ranges::find(rules::buildings, InvestmentData.Target) - std::begin(rules::buildings);
    // A target that is not found gets the index past the last building, which must not reach the
    // arrays.
    if (building >= powers.size()) {
        return;
    }
    const float multiplier = InvestmentState.CurrentMultiplier;
    if (InvestmentData.Produces == "Power") {
        // Without a running timer, power falls back to 1 and the cash bonus below to 0. Both are
        // written on every pass, so a bonus goes at the first pass after the timer has run out.
        List().*powers[building] = IsRunning() ? engine::ToInt(multiplier) : 1;
    } else if (InvestmentData.Produces == "CS") {
        List().*cashBonuses[building] = IsRunning() ? multiplier : 0;
    }
}

int Investment::ActivationPrice() const {
    return refresh ? rules::RefreshPrice(InvestmentData, InvestmentState.CurrentProgress)
                   : InvestmentData.ActivationCost;
}

void Investment::OnActivateInvestment() {
    const int price = ActivationPrice();
    // The popup is given the shortfall: a price of 500 with 320 in cash asks for 180.
    if (const double cash = engine::Find<Inventory>()->Cash; cash < price) {
        engine::Find<NotEnoughCashPopup>()->OpenNotEnoughCash(price - cash);
        return;
    }
    ++GameHandler::GH->PlayerSave->LifetimeInvestmentsActivated;
    // Tests the full cost, not the price to pay: an investment that is free to activate makes no
    // spending call.
    if (InvestmentData.ActivationCost > 0) {
        PlayFabController::PFC->CloudSpendCash(price);
    }
    InvestmentState.CurrentProgress = static_cast<float>(InvestmentData.TickTime);
    AudioPlayer::standardClickFX();
    // Runs a pass now, so that the bonus and the card change with the click and not up to a second
    // later.
    InvestmentLoop();
}

void Investment::CollectInvestment() {
    // There is nothing to ask the server for, but the ticks are cleared, since a full count would
    // stop new ones from being added.
    if (InvestmentState.ToCollect <= 0) {
        InvestmentState.Ticks = 0;
    } else if (IsDiamondMine()) {
        RequestYield("ProcessDiamondMine", engine::Json::object());
    } else if (InvestmentData.Produces == "CS") {
        RequestYield("ProcessPassiveInvestment", {{"InvestmentName", InvestmentName}});
    }
}

// Sends one collection at a time. The receipt id is made at the first attempt and kept when a call
// fails, so a retry repeats the same id; TakeYield clears it once the yield is granted.
void Investment::RequestYield(const std::string& function, engine::Json argument) {
    if (collecting) {
        return;
    }
    SetCollecting(true);
    if (receiptId.empty()) {
        receiptId = NewReceiptId();
    }
    argument["receiptId"] = receiptId;
    // Amount and ticks are captured as they stand at the request, because passes go on adding to
    // the state until the answer comes.
    const auto answered = [this, amount = InvestmentState.ToCollect,
                           ticks = InvestmentState.Ticks](const platform::FunctionResult& answer) {
        if (answer.Succeeded()) {
            TakeYield(amount, ticks);
        } else if (answer.HasResult()) {
            engine::LogError("Processing investment error: " +
                             answer.result.value("Msg", answer.Message()));
        } else {
            engine::LogError("Processing investment error, result returned null");
        }
        // Reached after a refusal as well, so the inventory is read again whatever the server
        // answered.
        PlayFabController::PFC->GetPlayerInventory();
        SetCollecting(false);
    };
    const auto failed = [this, function](const platform::BackendError& error) {
        PlayFabController::PFC->SendErrorToDiscord(FormatFunctionError(error), function);
        PlayFabController::PFC->Log(LogPriority::Critial, error.Report());
        SetCollecting(false);
    };
    // The server pays what the stored state says.
    PlayFabController::PFC->SetUserData(false);
    PlayFabController::PFC->CallFunction(this, function, argument, answered, failed);
}

void Investment::SetCollecting(bool busy) {
    collecting = busy;
    if (face) {
        face->purchasingObj.SetActive(busy);
    }
    SetVisuals();
}

void Investment::TakeYield(int amount, int ticks) {
    // Must come before the ticks are reduced, or it would no longer read as full. Progress keeps
    // growing on a full investment, and without the reset the surplus would complete a tick at
    // once.
    if (IsFull()) {
        InvestmentState.CurrentProgress = 0;
    }
    // A tick that ended while the call was on its way stays for the next collection.
    InvestmentState.ToCollect -= amount;
    // If 3 ticks worth 300 were requested and a fourth worth 100 ended meanwhile, 1 tick and 100
    // remain.
    InvestmentState.Ticks -= ticks;
    receiptId.clear();
    isMaxed = false;
    if (IsDiamondMine()) {
        if (face) {
            face->diamondBurst.Launch();
        }
    } else {
        if (face) {
            face->cashBurst.LaunchCash();
        }
        MagnorClasses::PlayerSave& save = *GameHandler::GH->PlayerSave;
        ++save.InvestmentsCollected;
        // Added as a double, so that the sum cannot overflow an integer before it is converted
        // back.
        save.InvestmentsCashCollected =
            engine::ToInt(static_cast<double>(save.InvestmentsCashCollected) + amount);
        save.LifetimeInvestmentCashCollected += amount;
    }
    List().RequestSave();
}

void Investment::AdvanceProgress(float timeToAdvance, bool isTimeTravel) {
    if (InvestmentState.State != rules::owned || (isTimeTravel && !HasUpgradeCard())) {
        return;
    }
    if (InvestmentData.Type == rules::active) {
        // For an active investment, passing time uses up the timer. It may fall below nought,
        // which reads as not running at the next pass.
        InvestmentState.CurrentProgress -= timeToAdvance;
        return;
    }
    rules::AdvanceTicks(InvestmentState, InvestmentData, timeToAdvance, YieldPerTick());
    if (IsDiamondMine()) {
        // The rental runs out by the same time, so the countdown that FindItem checks moves along
        // with the ticks.
        rmTimeLeft -= timeToAdvance;
    }
    List().RequestSave();
}

} // namespace game
