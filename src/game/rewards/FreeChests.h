#pragma once

#include "engine/ui/Window.h"
#include "game/rewards/ChestRecords.h"

namespace game {

/// The free chests: from level 3 one becomes ready every two hours, and two can wait (four with
/// the pass). The schedule lives in the save.
class FreeChests : public engine::Component {
public:
    static constexpr int firstLevel = 3;

    FreeChests();

    /// The shop's free-chest section, 500 x 190. The shop moves it into its own tree with
    /// `SetParent` and shows it with a `NodeView`.
    engine::Node& section = Add("FreeChestSection");
    /// The bubble on the shop's button that calls the player to a ready chest.
    engine::Node& freeChestPopUp = Add("freeChestPopUp");

    int chestsReady = 0;
    /// Seconds, as last shown.
    float timeTillNextChest = 0;
    /// Clear it to have the countdown taken from the schedule again.
    bool nextChestTsSet = false;
    /// The first of the two numbers whose lists the builder checks.
    int chestProgress = 1;
    /// Raised after each booked chest.
    engine::Event FreeChestCollected;

    /// Tops the schedule up.
    void SetChests();
    void ClientOnFreeChestClick();
    void OnFreeChestCollected();
    void OnDemandFreeChestCollected();
    /// The server did not open the on-demand chest; it can be tried again.
    void OnDemandFreeChestFailed();

    std::string GetChestSprite() const;
    /// The item id of the free chest with that number.
    static std::string ChestIdOfNumber(int number);
    static std::string FormatNextChestText(double seconds);

protected:
    void Start() override;
    void Update() override;

private:
    void EntireChestLoop();
    void ChestsLoop();
    void ClientSetFreeChests();
    void GetCurrentRewards();
    void FinishBooking();
    void HideShop();

    ui::Text& maxText = section.Add<ui::Text>("maxText");
    ui::Text& nextChestTimeText = section.Add<ui::Text>("nextChestTimeText");
    ui::Image& freeChestIcon = section.Add<ui::Image>("freeChestIcon");
    ui::Text& freeChestQuantityText = section.Add<ui::Text>("freeChestQuantityText");
    ui::Button& freeChestCollectButton = section.Add<ui::Button>("freeChestCollectButton");
    ui::Image& freeChestCTAIcon = freeChestPopUp.Add<ui::Image>("freeChestCTAIcon");

    /// Seconds to the next chest, counting down.
    double timeLeft = 0;
    bool initialLoad = true;
    bool collectingChest = false;
    /// The pre-built list of the current number; empty while it is not at hand.
    RewardLines rewardsList;
    std::vector<int> calledToBuild;
    bool retrievingRewardsData = false;
    float noRewardsTimer = 0;
    /// The list did not come in time, so the server draws the next chest as it opens.
    bool onDemandChest = false;
    /// The window around the section, while it makes way for a chest.
    engine::Handle<ui::Canvas> hiddenShop;
};

} // namespace game
