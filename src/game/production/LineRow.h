#pragma once

#include "engine/ui/Widgets.h"
#include "game/production/LineFormulas.h"
#include "game/shell/Emitters.h"

namespace game {

namespace MagnorClasses {
struct BusinessData;
}

/// The widgets of one production line, and the wording of their texts. The main game and the
/// live event share it, each with its own names and resources.
class LineRow : public engine::Component {
public:
    struct Look {
        /// The line's name in the player's language.
        std::string localName;
        /// The rich-text tags of the three buildings' resources.
        std::array<std::string, 3> resourceSprites;
    };
    /// The main game's look of the line.
    static Look MainLook(const MagnorClasses::BusinessData& line);

    explicit LineRow(const MagnorClasses::BusinessData& line) : LineRow(line, MainLook(line)) {}
    LineRow(const MagnorClasses::BusinessData& line, Look look);

    // --- Locked ---
    void ShowLockedProgress(double previousUnits, double unlockCost);
    void ShowWaitingForLevelTwo();

    // --- Producing ---
    void ShowUnits(double units, double nextTradeAt);
    void ShowOutput(double output, bool perSecond);
    void ShowCycle(double progress, double cycleSeconds, bool running);
    void FloatAdded(double units, bool crit);
    void FloatSpent(double units);

    // --- Buying ---
    void ShowOffer(double amount, const LineFormulas::Goods& price,
                   const LineFormulas::Goods& held);
    void ShowExpired();
    /// Asked for in every frame; the amount seldom changes.
    void ShowCash(int cash) {
        if (cash != shownCash) {
            WriteCash(cash);
        }
    }

    engine::Node& lockedPanel = Add("lockedPanel");
    engine::Node& unlockedPanel = Add("unlockedPanel");
    ui::Button& tapButton = unlockedPanel.Add<ui::Button>("tapButton");
    ui::Button& buyButton = unlockedPanel.Add<ui::Button>("buyButton");
    ui::Button& collectButton = unlockedPanel.Add<ui::Button>("collectButton");
    CashEmitter& cashEmitter = unlockedPanel.Add<CashEmitter>("cashEmitter");
    ui::Button& infoButton = unlockedPanel.Add<ui::Button>("infoButton");
    ui::Text& newBanner = infoButton.Add<ui::Text>("newBanner");
    ui::Button& managerButton = unlockedPanel.Add<ui::Button>("managerButton");
    ui::Image& managerEffect = managerButton.Add<ui::Image>("managerEffect");
    ui::Image& tappingFTUE = unlockedPanel.Add<ui::Image>("tappingFTUE", "icons/hand");
    ui::Image& tapArrow = unlockedPanel.Add<ui::Image>("tapTutorialArrow", "icons/pointer");
    ui::Image& buyArrow = unlockedPanel.Add<ui::Image>("buyTutorialArrow", "icons/pointer");
    ui::Image& upgradeArrow = unlockedPanel.Add<ui::Image>("upgradeTutorialArrow", "icons/pointer");

private:
    void WriteCash(int cash);
    /// Plays the rise and fade of `text`, making its tween the first time.
    void Float(engine::Tween& sequence, ui::Text& text, float distance);
    engine::Tween BuildFloat(ui::Text& text, float distance);

    ui::Image& lockedIcon = lockedPanel.Add<ui::Image>("lockedIcon");
    ui::Text& lockedName = lockedPanel.Add<ui::Text>("lockedName");
    ui::Text& lockedText = lockedPanel.Add<ui::Text>("lockedText");
    ui::Slider& lockedSlider = lockedPanel.Add<ui::Slider>("lockedSlider");

    ui::Text& nameText = unlockedPanel.Add<ui::Text>("nameText");
    ui::Text& unitsText = unlockedPanel.Add<ui::Text>("unitsText");
    ui::Slider& cashSlider = unlockedPanel.Add<ui::Slider>("cashSlider");
    ui::Slider& progressSlider = unlockedPanel.Add<ui::Slider>("progressSlider");
    ui::Image& fastProgress = unlockedPanel.Add<ui::Image>("fastProgress");
    ui::Text& timeLeftText = unlockedPanel.Add<ui::Text>("timeLeftText");
    ui::Text& productionText = unlockedPanel.Add<ui::Text>("productionText");
    ui::Text& costText = buyButton.Add<ui::Text>("costText");
    ui::Text& addedText = unlockedPanel.Add<ui::Text>("addedText");
    ui::Text& spentText = unlockedPanel.Add<ui::Text>("spentText");
    engine::Tween addedSequence;
    engine::Tween spentSequence;

    std::string localName;
    std::string capitalName;
    std::array<std::string, 3> resourceSprites;
    /// The tag of what the line produces.
    std::string productSprite;

    // What the texts show, so that they are worded only when it changes.
    double shownUnits = -1;
    double shownOutput = -1;
    double shownAmount = -1;
    int shownShortages = -1;
    int shownHalfSeconds = -1;
    std::int64_t shownTimeLeft = -1;
    int shownCash = 0;
    /// The offer gave way to the line's name, as a line no longer for sale shows.
    bool showsExpired = false;
};

} // namespace game
