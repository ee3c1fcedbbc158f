/*
 * Runs the prize wheel from the opening of its window to the tiles of the prizes won. TurnWheel
 * draws the sector first and saves the spin and the prize; Turn then only animates the wheel to
 * that result and shows the popup. ClaimReward closes both windows, doubles the prize after a
 * video and rebuilds the tiles from the saved list. That list is what counts: a tile is just a
 * view of one line, and collecting it settles the line by its receipt.
 */
#include "game/rewards/wheel/GameController.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/core/GlobalVariables.h"
#include "game/core/LocalName.h"
#include "game/core/MoneyFormat.h"
#include "game/rewards/RewardLook.h"
#include "game/rewards/RuntimeValue.h"
#include "game/rewards/tiles/SpinReward.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/UIHandler.h"
#include "game/shop/ads/AdButtons.h"

namespace game::FortuneWheel {
namespace {

struct Prize {
    const char* kind;
    const char* name;
    const char* rarity;
};

constexpr Prize cash{"cash", "Cash", "Common"};
constexpr Prize diamonds{"diamonds", "Diamonds", "Epic"};
constexpr Prize epicChest{"epic_chest", "Epic Chest", "Epic"};
constexpr Prize blueprintsChest{"blueprints_chest", "Blueprints Chest", "Legendary"};

struct PieceFeatures {
    Prize prize;
    int rewardChance;
};

// Each number is the highest draw that wins its sector, so a sector's share is the gap to the one
// before. Draws 0 to 14 win the first cash and 30 to 36 the epic chest. Of 100 draws, cash and
// diamonds get 45 each, the epic chest 7 and the blueprints chest 3.
constexpr PieceFeatures PiecesOfWheel[GameController::sectorCount]{
    {cash, 14},     {diamonds, 29},        {epicChest, 36}, {cash, 51},
    {diamonds, 66}, {blueprintsChest, 69}, {cash, 84},      {diamonds, highestDraw}};

constexpr auto chances = [] {
    std::array<int, GameController::sectorCount> limits{};
    std::ranges::transform(PiecesOfWheel, limits.begin(), &PieceFeatures::rewardChance);
    return limits;
}();

constexpr float sectorDegrees = 45;
constexpr float maxLerpRotationTime = 5;
/// The wheel's day begins at 08:00 UTC.
constexpr double dayBeginsAtHour = 8;

int Level() {
    return GameHandler::GH->PlayerSave->PlayerLevel;
}

/// The wheel's angle that puts a sector under the pointer, and the way back.
float AngleOf(int sector) {
    // Sector 0 lies at -90 degrees, sector 6 at -360 and sector 7 at -45.
    return -sectorDegrees * static_cast<float>((sector + 1) % GameController::sectorCount + 1);
}

// Undoes AngleOf to the nearest sector: -90 gives 2 + 6 = 8, which wraps to 0. Whole negative
// turns add multiples of 8 and change nothing. The wheel's first angle of 0 gives sector 6.
int SectorAt(float angle) {
    return (engine::RoundToInt(-angle / sectorDegrees) + 6) % GameController::sectorCount;
}

std::string AmountText(int sector) {
    return MoneyFormat::FormatNumber(PrizeQuantity(PiecesOfWheel[sector].prize.kind, Level()));
}

std::string IconOf(int sector) {
    return RewardIcon(PiecesOfWheel[sector].prize.kind, "");
}

int GetRewardIndex() {
    return SectorOfDraw(chances, engine::RandomRange(0, highestDraw + 1));
}

} // namespace

std::span<const int> SectorChances() {
    return chances;
}

// Needs rising, non-empty chances, as the search is binary. With the wheel's table a draw of 14
// wins sector 0, 15 wins sector 1, and 120 is held to sector 7.
int SectorOfDraw(std::span<const int> chances, int draw) {
    const auto sector = std::ranges::lower_bound(chances, draw);
    return static_cast<int>(std::min(sector - chances.begin(), std::ssize(chances) - 1));
}

std::optional<std::string> FaultOfChances(std::span<const int> chances) {
    if (chances.empty() || chances.back() != highestDraw) {
        return fmt::format("the chances must end at {}", highestDraw);
    }
    // Equal neighbours are refused too: after 14, 14 the second sector could never win, since the
    // search stops at the first.
    if (chances.front() < 0 ||
        std::ranges::adjacent_find(chances, std::greater_equal{}) != chances.end()) {
        return "the chances must rise from 0 on";
    }
    return std::nullopt;
}

int PrizeQuantity(std::string_view kind, int level) {
    // Cash grows with the level up to 15, so level 20 wins as much as level 15. An amount per
    // level that doesn't parse counts as 0.
    if (kind == cash.kind) {
        return engine::ParseInt(GlobalVariables::globalVariables()["CashPerLevel"]).value_or(0) *
               std::min(level, 15);
    }
    return kind != diamonds.kind ? 1 : level < 5 ? 5 : 10;
}

GameController::GameController() : Window("rewards/wheel/WheelPrizes", ui::Layer::Bars) {
    for (int sector = 0; sector < sectorCount; ++sector) {
        auto& piece = wheel.Add<ui::Text>("Piece " + std::to_string(sector + 1));
        // The pieces must be the wheel's first children, in sector order: OpenRewardWheel fetches
        // them by index and casts them to ui::Text.
        piece.SetTrait("angle", engine::Trait(-AngleOf(sector)));
    }
    UIHandler::Register(spinWheelMain, "Prize Wheel");
    wheelButton.SetActive(false);
    wheelButton.Clicked.Subscribe(this, &GameController::OpenRewardWheel);
    turnButton.Clicked.Subscribe(this, &GameController::TurnWheel);
    claimButton.Clicked.Subscribe(this, [this] { ClaimReward(false); });
    popup.SetCloseButton(claimButton);
    Add<SpinAdButton>("SpinAdButton", spinAdButton).VideoComplete.Subscribe(this, [this] {
        ClaimReward(true);
    });
}

void GameController::Start() {
    BuildRewards();
    Every(1, [this] { wheelButton.SetActive(GameHandler::GH->CheckPrizeWheelAvailable()); });
}

void GameController::OpenRewardWheel() {
    AudioPlayer::menuOpenFX();
    for (int sector = 0; sector < sectorCount; ++sector) {
        auto& piece = static_cast<ui::Text&>(wheel.Child(sector));
        // Filled in at each opening, because the amounts depend on the player's level.
        piece.SetText(AmountText(sector));
        piece.SetTrait("icon", IconOf(sector));
    }
    ShowHeader(SectorAt(startAngle));
    turnButton.SetInteractable(GameHandler::GH->CheckPrizeWheelAvailable());
    // TurnWheel hides this button for the length of the spin.
    closeButton.SetActive(true);
    spinWheelMain.SetEnabled(true);
    GameHandler::GH->prizeWheelPresented = true;
}

void GameController::CloseRewardWheel() {
    spinWheelMain.SetEnabled(false);
    GameHandler::GH->prizeWheelPresented = false;
}

void GameController::ShowHeader(int sector) {
    headerText.SetText(AmountText(sector));
    headerText.SetTrait("icon", IconOf(sector));
}

// Going back 8 hours makes the calendar day change at 08:00: a spin at 07:30 is stored as 23:30 of
// the day before, one at 08:00 as midnight of the same day.
void GameController::RecordSpin() const {
    // Only the day of the last spin matters.
    WriteRuntimeValue("PrizeWheel",
                      std::vector{GameHandler::GH->timeNowUTC.AddHours(-dayBeginsAtHour)});
}

void GameController::TurnWheel() {
    turnButton.SetInteractable(false);
    closeButton.SetActive(false);
    wheelButton.SetActive(false);
    const bool easesIn = engine::RandomRange(0, 3) != 0;
    const int turns = engine::RandomRange(5, 8);
    rewardIndex = GetRewardIndex();

    // The spin and its prize are saved together, before the wheel has stopped.
    RecordSpin();
    const Prize& prize = PiecesOfWheel[rewardIndex].prize;
    // Add also sends the save, which RecordSpin doesn't do itself, so the spin has to be recorded
    // before this.
    prizes.Add(prize.kind, prize.rarity, PrizeQuantity(prize.kind, Level()));
    // The whole turns are subtracted because the wheel runs towards negative angles: sector 0 with
    // 5 turns ends at -90 - 1800 = -1890.
    StartRoutine(Turn(AngleOf(rewardIndex) - 360.f * static_cast<float>(turns), easesIn));
}

engine::Routine GameController::Turn(float finalAngle, bool easesIn) {
    int sector = SectorAt(startAngle);
    for (float time = 0; time < maxLerpRotationTime;) {
        co_await engine::NextFrame{};
        // Capped so that the last step has t = 1 exactly and the wheel stops on finalAngle,
        // however long the frame was.
        time = std::min(time + engine::DeltaTime(), maxLerpRotationTime);
        const float t = time / maxLerpRotationTime;
        // Both curves run from 0 to 1; the polynomial starts and ends at rest, while the other
        // starts at full speed.
        const float eased =
            easesIn ? t * t * t * (t * (6 * t - 15) + 10) : engine::Eased(engine::Ease::OutQuad, t);
        const float angle = std::lerp(startAngle, finalAngle, eased);
        wheel.SetRotation(angle);
        // Stores the new sector and compares the old one with it, so the header, click and pointer
        // react once per change of sector.
        if (std::exchange(sector, SectorAt(angle)) != SectorAt(angle)) {
            ShowHeader(sector);
            AudioPlayer::standardClickFX();
            stopper.SetRotation(22);
            Animate().Append(engine::RotateTo(stopper, 0, 0.12f));
        }
    }
    // Drops the whole turns but keeps the sign, -1890 becoming -90, so the next spin and header
    // start from where the wheel rests.
    startAngle = std::fmod(finalAngle, 360.f);
    AudioPlayer::HolyFX();
    co_await engine::Seconds{0.1};
    popupIcon.SetSprite(IconOf(rewardIndex));
    quantityText.SetText(AmountText(rewardIndex));
    popup.SetEnabled(true);
}

void GameController::ClaimReward(bool isDouble) {
    popup.SetEnabled(false);
    CloseRewardWheel();
    if (isDouble) {
        // The last line is this spin's prize, added by TurnWheel. It is doubled before the rebuild
        // so that the tiles show the new amount.
        prizes.DoubleLast();
    }
    BuildRewards();
}

void GameController::BuildRewards() {
    rewardPanel.DestroyChildren();
    for (const WheelPrize& owed : prizes.Lines()) {
        auto& tile = rewardPanel.Add<SpinReward>(owed.rewardType);
        tile.Set(owed.rewardType, owed.quantity, owed.rarity);
        // Replaces the tile's fresh receipt with the saved one, so that a prize keeps its receipt
        // over rebuilds and restarts.
        tile.receiptId = owed.receiptId;
        for (const PieceFeatures& piece : PiecesOfWheel) {
            tile.rewardName =
                owed.rewardType == piece.prize.kind ? LocalName(piece.prize.name) : tile.rewardName;
        }
        tile.SetTrait("glows", engine::Trait(true));
        // The line is captured by value, as the list it comes from is gone after this loop.
        tile.Collected.Subscribe(this, [this, owed] { prizes.Settle(owed.receiptId); });
    }
}

} // namespace game::FortuneWheel
