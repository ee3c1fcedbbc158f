#pragma once

#include "engine/ui/Animator.h"
#include "engine/ui/Window.h"
#include "game/rewards/ChestRecords.h"

namespace game {

class LootCard;

/// The full-screen opening of one chest: it rises, shines and bursts open, and its contents turn
/// over as cards, a page at a time.
class LootChestSeq : public ui::Window {
public:
    static inline engine::Instance<LootChestSeq> Instance;
    static constexpr int MaxLootsPerPage = 6;

    /// What the opening needs of the economy it serves: the main game's, or the live event's.
    struct Host {
        /// The chest service's step when the player opens the chest on screen.
        std::function<void()> open;
        /// The player's count of an upgrade card; none hides the cards' progress.
        std::function<int(const std::string&)> cardCount;
        /// Makes way for the opening, and comes back after it.
        std::function<void(bool)> showScreen;
        /// How a loot card names and pictures a reward.
        std::function<std::string(const DisplayRewardModel&)> rewardName;
        std::function<std::string(const DisplayRewardModel&)> rewardIcon;
        /// The picture of the closed chest; none is the main game's.
        std::function<std::string(LootChestType)> chestSprite;
    };
    static Host MainGame();

    explicit LootChestSeq(Host host = MainGame());
    const Host& host() const { return Host_; }

    /// Puts the closed chest on screen.
    void Show(LootChestType type);
    void OpenChest();
    /// Lays out the first page of the contents.
    void PopulateLoots(RewardLines rewardsList);
    void OnCollectBtnClick();
    void Hide();
    /// Turns a sample card over, for trying the reveal out.
    void CardFlipDemo();
    /// Raised after each collected page.
    engine::Event OnLootChestClose;

    // --- For the cards ---
    /// The player's cards just before the chest was opened.
    std::map<std::string, int> InventoryCache;
    void AddToCardsToReveal() { ++CardsToReveal; }
    void CardsDoneReveal() { --CardsToReveal; }

    // --- Super managers, which are owed from the drop until they are built ---
    static void OweSuperManager(const std::string& rarity);
    /// Builds those that a restart or a time-out kept from the player.
    void BuildOwedSuperManagers();

protected:
    void OnCreate() override;
    void Update() override;

private:
    void BuildTimelines();
    /// The cards of a page, which nothing shows or reads before a chest is shown.
    void MakeCards();
    void ResetSequence();

    // --- The timelines' hooks, in order ---
    void OnChestRisingCompleted();
    void OnRayAndGlowCompleted();
    void OnChestOpenEffect();
    void OnChestOpenAnimCompleted();
    void RewardTitleAnimEvent();

    engine::Routine WaitForContents();
    void ShowTitle();
    void ShowTimeOut();
    engine::Routine RevealCards();
    /// A tap while the cards turn shows them all, and the collect button, at once.
    void FinishReveal();
    engine::Routine HandOverSuperManagers(std::vector<std::string> rarities);
    engine::Routine CollectSuperManagers();

    /// Active only while a chest is on screen, so that its timelines cost nothing otherwise.
    engine::Node& stage = Add("stage");
    ui::Animator& Anim = stage.Add<ui::Animator>("chest");
    ui::Image& ChestClosed = Anim.Add<ui::Image>("ChestClosed");
    ui::Text& TitleText = stage.Add<ui::Text>("TitleText");
    ui::Button& OpenBtn = stage.Add<ui::Button>("OpenBtn");
    ui::Particles& IdleSpark = stage.Add<ui::Particles>("IdleSpark", "icons/sparkle");
    ui::Particles& BurstEffect = stage.Add<ui::Particles>("BurstEffect", "icons/star");
    ui::Particles& FireworkEffect = stage.Add<ui::Particles>("FireworkEffect", "effects/confetti");
    ui::Widget& LoadingObj = stage.Add<ui::Widget>("LoadingObj");
    ui::Animator& TitleAnim = stage.Add<ui::Animator>("title");
    engine::Node& LootPanel = stage.Add("LootPanel");
    std::vector<LootCard*> LootCards;
    ui::Button& CollectBtn = stage.Add<ui::Button>("CollectBtn");

    Host Host_;
    LootChestType CurrentType = LootChestType::common;
    /// The rarities of the page's super managers.
    std::vector<std::string> SuperManagerRewards;
    RewardLines NextPageRewards;
    int CardsToReveal = 0;
    bool IsRewardPopulated = false;
    bool IsCollecting = false;
    bool WaitForSM = false;
    bool AcceptSkip = false;
    engine::Tween fade;
    engine::RoutineHandle reveal;
};

} // namespace game
