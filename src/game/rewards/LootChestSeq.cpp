/*
 * Plays one chest from closed to collected on animator timelines whose hooks call the next step.
 * Show resets the stage and puts up the closed chest; OpenChest asks the host for the contents
 * while the animation runs on. Once the chest has burst open, WaitForContents holds it until
 * PopulateLoots has laid out a page, which may have happened long before. The title then leads to
 * RevealCards, and OnCollectBtnClick hands over super managers before it lays out the next page or
 * hides the window. IsRewardPopulated joins the two paths, so a new opening has to clear it first.
 */
#include "game/rewards/LootChestSeq.h"

#include "engine/World.h"
#include "engine/ui/WindowStack.h"
#include "game/core/Inventory.h"
#include "game/rewards/LootCard.h"
#include "game/rewards/LootChest.h"
#include "game/rewards/RewardLook.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/UIHandler.h"
#include "game/shop/AdErrorPopup.h"
#include "platform/Localization.h"

namespace game {
namespace {

/// The values of the chest animator's parameter "chestType".
enum ChestMotion { Skipped = 1, Ordinary, Blueprint, Diamond };

// Counted from the end of the opening animation, not from the request. An ordinary chest that
// nobody skips first spends 0.45 + 0.75 + 0.6 = 1.8 s on its timelines, so its contents have about
// 6.8 s to arrive.
constexpr double TimeOutInSec = 5;
constexpr double pairDelay = 0.2;
constexpr double collectDelay = 0.5;
constexpr float fadeDuration = 0.5F;
constexpr int burstParticles = 14;

} // namespace

// The hooks look their services up when they are called, so the window can be built before those
// services exist. chestSprite stays unset, which makes Show fall back to ChestSprite.
LootChestSeq::Host LootChestSeq::MainGame() {
    return {
        .open = [] { engine::Find<LootChest>()->OnOpenCloudChest(); },
        .cardCount = [](const std::string& id) { return engine::Find<Inventory>()->CardCount(id); },
        .showScreen = [](bool shown) { UIHandler::UIH->MainCanvasToggle(shown); },
        .rewardName = [](const DisplayRewardModel& reward) { return LootCardName(reward); },
        .rewardIcon =
            [](const DisplayRewardModel& reward) {
                return RewardIcon(reward.rewardType, reward.rarity);
            },
    };
}

LootChestSeq::LootChestSeq(Host host)
    : Window("rewards/LootChestSeq", ui::Layer::Popup), Host_(std::move(host)) {
    UIHandler::Register(*this, "Loot Chest");
    BuildTimelines();
    OpenBtn.Clicked.Subscribe(this, &LootChestSeq::OpenChest);
    CollectBtn.Clicked.Subscribe(this, &LootChestSeq::OnCollectBtnClick);
    stage.SetActive(false);
}

void LootChestSeq::OnCreate() {
    Instance = this;
}

void LootChestSeq::BuildTimelines() {
    // Each hook sits at its state's full length. "skipped" has length zero and so goes straight on
    // to the opening.
    const auto addState = [this](const char* name, float seconds, void (LootChestSeq::*atEnd)()) {
        Anim.AddState(name, seconds, {{seconds, [this, atEnd] { (this->*atEnd)(); }}});
    };
    const auto is = [this](ChestMotion motion) {
        return [this, motion] { return Anim.GetInteger("chestType") == motion; };
    };
    Anim.AddState("closed");
    addState("rising", 0.45F, &LootChestSeq::OnChestRisingCompleted);
    addState("shining", 0.75F, &LootChestSeq::OnRayAndGlowCompleted);
    addState("dazzling", 1.6F, &LootChestSeq::OnRayAndGlowCompleted);
    addState("scanning", 1.1F, &LootChestSeq::OnRayAndGlowCompleted);
    addState("skipped", 0, &LootChestSeq::OnRayAndGlowCompleted);
    Anim.AddState(
        "opening", 0.6F,
        {{0.05F, [this] { OnChestOpenEffect(); }}, {0.6F, [this] { OnChestOpenAnimCompleted(); }}});

    Anim.AddTransition({"closed", "rising", "open", {}});
    Anim.AddTransition({"", "opening", "openChest", {}});
    Anim.AddTransition({"rising", "skipped", "", is(Skipped)});
    Anim.AddTransition({"shining", "skipped", "", is(Skipped)});
    // A diamond chest also meets the unconditional showRay transition below, so this one has to
    // stand ahead of it.
    Anim.AddTransition({"rising", "dazzling", "showRay", is(Diamond)});
    Anim.AddTransition({"rising", "shining", "showRay", {}});
    // Only the blueprint chest rises without asking for rays.
    Anim.AddTransition({"rising", "scanning", "", {}});

    TitleAnim.AddState("hidden");
    TitleAnim.AddState("shown", 0.35F, {{0.35F, [this] { RewardTitleAnimEvent(); }}});
    TitleAnim.AddTransition({"hidden", "shown", "show", {}});
}

void LootChestSeq::MakeCards() {
    // At the first chest: the stage holds them, and stands inactive until then, so that they
    // start with it as they did when a load made them.
    if (LootCards.empty()) {
        for (int slot = 1; slot <= MaxLootsPerPage; ++slot) {
            LootCards.push_back(&LootPanel.Add<LootCard>(fmt::format("LootCard{}", slot), *this));
        }
    }
}

void LootChestSeq::Show(LootChestType type) {
    MakeCards();
    CurrentType = type;
    ResetSequence();
    const std::string chestId = ChestIdOf(type);
    SetTrait("chest", chestId);
    ChestClosed.SetSprite(Host_.chestSprite ? Host_.chestSprite(type) : ChestSprite(type));
    TitleText.SetText(ChestName(chestId));
    // Set afresh for each chest, because a skip leaves the parameter at Skipped. Types other than
    // blueprint and diamond play as Ordinary, the only motion that Update lets a tap cut short.
    Anim.SetInteger("chestType", type == LootChestType::blueprint ? Blueprint
                                 : type == LootChestType::diamond ? Diamond
                                                                  : Ordinary);
    IdleSpark.Play();
    SetAlpha(1);
    SetEnabled(true);
    engine::Shared<ui::WindowStack>().BringToFront(*this);
}

void LootChestSeq::ResetSequence() {
    // A chest shown within half a second of Hide would otherwise be switched off when the old fade
    // completes. Stopping the routines likewise keeps an earlier wait or reveal from acting on the
    // new chest.
    fade.Kill();
    StopAllRoutines();
    // A trigger left set by the last chest would move this one on before the player has pressed
    // anything.
    for (const char* trigger : {"open", "showRay", "openChest"}) {
        Anim.ResetTrigger(trigger);
    }
    TitleAnim.ResetTrigger("show");
    stage.SetActive(true);
    Anim.Play("closed");
    TitleAnim.Play("hidden");
    LootPanel.SetActive(false);
    LoadingObj.SetActive(false);
    CollectBtn.SetActive(false);
    OpenBtn.SetActive(true);
    AcceptSkip = IsCollecting = IsRewardPopulated = false;
    SuperManagerRewards.clear();
}

void LootChestSeq::OpenChest() {
    // Counted before Host_.open(), which may change what the player holds. A host without
    // cardCount leaves the cache empty.
    InventoryCache.clear();
    if (Host_.cardCount) {
        for (const CardInfo& card : AllCards()) {
            InventoryCache[card.id] = Host_.cardCount(card.id);
        }
    }
    // An earlier chest's contents may have come late.
    IsRewardPopulated = false;
    // Cleared, like the flag, ahead of Host_.open(): a host that delivers within that call runs
    // PopulateLoots there, and clearing afterwards would wipe out its page.
    SuperManagerRewards.clear();
    OpenBtn.SetActive(false);
    IdleSpark.Stop();
    Anim.SetTrigger("open");
    AcceptSkip = true;
    Host_.open();
    Host_.showScreen(false);
}

void LootChestSeq::Update() {
    const bool tapped = engine::World::Current().PointerWentDown();
    // The press that opened the chest is not one that skips.
    if (AcceptSkip && tapped && Anim.State() != "closed" &&
        Anim.GetInteger("chestType") == Ordinary) {
        // The transitions out of "rising" and "shining" pick this up. Since the value is no longer
        // Ordinary, further taps change nothing here.
        Anim.SetInteger("chestType", Skipped);
    }
    if (tapped && reveal.IsRunning()) {
        FinishReveal();
    }
}

void LootChestSeq::FinishReveal() {
    // The stopped routine would have shown the collect button at its end, so that falls to this
    // method.
    reveal.Stop();
    for (LootCard* card : LootCards) {
        card->FinishReveal();
    }
    CollectBtn.SetActive(true);
}

void LootChestSeq::OnChestRisingCompleted() {
    if (CurrentType != LootChestType::blueprint) {
        Anim.SetTrigger("showRay");
    }
}

// Shared end of "shining", "dazzling", "scanning" and "skipped". Taps stop counting as skips here
// because the chest is about to open.
void LootChestSeq::OnRayAndGlowCompleted() {
    AcceptSkip = false;
    Anim.SetTrigger("openChest");
}

void LootChestSeq::OnChestOpenEffect() {
    BurstEffect.Emit(burstParticles);
    if (CurrentType == LootChestType::epic || CurrentType == LootChestType::legendary ||
        CurrentType == LootChestType::blueprint) {
        AudioPlayer::HolyFX();
    } else {
        AudioPlayer::ChestOpenFX();
    }
}

void LootChestSeq::OnChestOpenAnimCompleted() {
    StartRoutine(WaitForContents());
}

// Checks once a frame, and shows the loading sign only if the contents are missing at the first
// look. The flag, not the clock, decides the outcome, so contents that arrive in the last frame
// before the deadline still count.
engine::Routine LootChestSeq::WaitForContents() {
    const engine::DateTime deadline = engine::DeviceUtcNow().AddSeconds(TimeOutInSec);
    while (!IsRewardPopulated && engine::DeviceUtcNow() < deadline) {
        LoadingObj.SetActive(true);
        co_await engine::NextFrame{};
    }
    LoadingObj.SetActive(false);
    if (IsRewardPopulated) {
        ShowTitle();
    } else {
        ShowTimeOut();
    }
}

void LootChestSeq::ShowTitle() {
    TitleAnim.SetTrigger("show");
    FireworkEffect.Emit(burstParticles);
}

void LootChestSeq::ShowTimeOut() {
    AdErrorPopup& popup = *engine::Find<AdErrorPopup>();
    popup.OnPopUpClose.Subscribe(this, [this, &popup] {
        // The popup is shared, so without this a later close of it would hide the chest window
        // again.
        popup.OnPopUpClose.Unsubscribe(this);
        Host_.showScreen(true);
        Hide();
    });
    popup.Show("We have problem connecting to Server. <br><br>Please ensure you have stable "
               "connection and restart the game. Or Contact support team for further assistance");
}

void LootChestSeq::RewardTitleAnimEvent() {
    reveal = StartRoutine(RevealCards());
}

// Takes its list by value because OnCollectBtnClick passes NextPageRewards itself, which is
// overwritten here while the list is still being read. Eight lines put six on the page and keep
// two for the next.
void LootChestSeq::PopulateLoots(RewardLines rewardsList) {
    MakeCards();
    const size_t onPage = std::min<size_t>(rewardsList.size(), MaxLootsPerPage);
    NextPageRewards.assign(rewardsList.begin() + static_cast<int>(onPage), rewardsList.end());
    CollectBtn.SetText(platform::Translate("Collect Count", {{"count", std::to_string(onPage)}}));
    for (size_t slot = 0; slot < LootCards.size(); ++slot) {
        // Slots beyond the page get null, which clears what an earlier, fuller page put there.
        const DisplayRewardModel* line = slot < onPage ? &rewardsList[slot] : nullptr;
        LootCards[slot]->SetLoot(line);
        if (line && line->rewardType == "superManager") {
            SuperManagerRewards.push_back(line->rarity);
        }
    }
    LootPanel.SetTrait("cards", static_cast<int>(onPage));
    IsRewardPopulated = true;
}

engine::Routine LootChestSeq::RevealCards() {
    // Drops any count left by a reveal that was stopped halfway. Cards count themselves in and out
    // through AddToCardsToReveal and CardsDoneReveal.
    CardsToReveal = 0;
    LootPanel.SetActive(true);
    // The first card turns alone, the others in pairs.
    for (size_t slot = 0; slot < LootCards.size(); ++slot) {
        LootCards[slot]->RevealLoot();
        // The pause follows slots 0, 2 and 4: slot 0 turns at once, 1 and 2 after 0.2 s, 3 and 4
        // after 0.4 s, and 5 after 0.6 s.
        if (slot % 2 == 0) {
            co_await engine::Seconds{pairDelay};
        }
    }
    while (CardsToReveal > 0) {
        co_await engine::NextFrame{};
    }
    co_await engine::Seconds{collectDelay};
    CollectBtn.SetActive(true);
}

// With super managers on the page this runs twice: the press starts CollectSuperManagers, which
// empties the list and calls back here to finish the page. The close event is raised only on the
// pass that finishes it, so eight lines raise it twice, once per page.
void LootChestSeq::OnCollectBtnClick() {
    if (IsCollecting) {
        return;
    }
    CollectBtn.SetActive(false);
    if (!SuperManagerRewards.empty()) {
        IsCollecting = true;
        StartRoutine(CollectSuperManagers());
        return;
    }
    if (NextPageRewards.empty()) {
        Hide();
    } else {
        PopulateLoots(NextPageRewards);
        StartRoutine(RevealCards());
    }
    AudioPlayer::CollectAllFX();
    Host_.showScreen(true);
    OnLootChestClose.Raise();
}

void LootChestSeq::CardFlipDemo() {
    PopulateLoots({{"cash", "legendary", "1"}});
    LootPanel.SetActive(true);
    LootCards.front()->RevealLoot();
}

// The window stays enabled until the fade ends; only then does the stage go inactive.
void LootChestSeq::Hide() {
    fade.Kill();
    fade = Animate();
    fade.Append(engine::FadeTo(*this, 0, fadeDuration, engine::Ease::InOutQuad)).OnComplete([this] {
        SetEnabled(false);
        stage.SetActive(false);
    });
}

} // namespace game
