#pragma once

#include "engine/ui/Window.h"
#include "game/rewards/wheel/WheelPrizes.h"

#include <optional>
#include <span>
#include <string>

namespace game::FortuneWheel {

/// The prize wheel: one spin a day from level 4, whose prize a video doubles. The prize lies on the
/// main screen as a tile until it is tapped.
class GameController : public ui::Window {
public:
    static inline engine::Instance<GameController> ins;
    static constexpr int sectorCount = 8;

    GameController();

    void OpenRewardWheel();
    void CloseRewardWheel();
    void TurnWheel();
    void ClaimReward(bool isDouble);

protected:
    void OnCreate() override { ins = this; }
    void Start() override;

private:
    engine::Routine Turn(float finalAngle, bool easesIn);
    void ShowHeader(int sector);
    void RecordSpin() const;
    void BuildRewards();

    ui::Button& wheelButton = Add<ui::Button>("wheelButton");
    engine::Node& rewardPanel = Add("rewardPanel");

    ui::Window& spinWheelMain =
        Add<ui::Window>("PrizeWheel", "rewards/wheel/PrizeWheel", ui::Layer::Popup);
    ui::Button& closeButton = spinWheelMain.AddCloseButton([this] { CloseRewardWheel(); });
    engine::Node& wheel = spinWheelMain.Add("wheel");
    ui::Image& stopper = spinWheelMain.Add<ui::Image>("stopper", "icons/pointer");
    ui::Text& headerText = spinWheelMain.Add<ui::Text>("headerText");
    ui::Button& turnButton = spinWheelMain.Add<ui::Button>("turnButton");

    ui::Window& popup = Add<ui::Window>("PrizePopup", "rewards/wheel/PrizePopup", ui::Layer::Popup);
    ui::Image& popupIcon = popup.Add<ui::Image>("popupIcon");
    ui::Text& quantityText = popup.Add<ui::Text>("quantityText");
    ui::Button& claimButton = popup.Add<ui::Button>("claimButton");
    ui::Button& spinAdButton = popup.Add<ui::Button>("spinAdButton");

    WheelPrizes prizes;
    int rewardIndex = 0;
    float startAngle = 0;
};

/// How much of a kind of prize a player of that level wins.
int PrizeQuantity(std::string_view kind, int level);

/// The highest draw for a prize: draws run from 0 to this.
inline constexpr int highestDraw = 99;
/// Each sector's chance, in their order: the first sector whose chance is not below a draw wins.
std::span<const int> SectorChances();
/// Never past the sectors: a draw above every chance wins the last.
int SectorOfDraw(std::span<const int> chances, int draw);
/// What is wrong with a table of chances, which must rise and end at `highestDraw`.
std::optional<std::string> FaultOfChances(std::span<const int> chances);

} // namespace game::FortuneWheel
