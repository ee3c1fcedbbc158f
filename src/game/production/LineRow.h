#pragma once

#include "engine/ui/Widgets.h"
#include "game/production/LineFormulas.h"
#include "game/shell/Emitters.h"

#include <functional>
#include <memory>
#include <optional>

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

    /// The main game's row makes its nodes when first needed, the live event's at once.
    enum class Making { AtOnce, WhenNeeded };
    explicit LineRow(const MagnorClasses::BusinessData& line)
        : LineRow(line, MainLook(line), Making::WhenNeeded) {}
    LineRow(const MagnorClasses::BusinessData& line, Look look, Making making = Making::AtOnce);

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

    /// The row's nodes. A line on a page that has not been shown since the load makes them as
    /// anything first needs them (`Made`): the page's first showing, a hint, a tutorial or a tap.
    /// Until then the row keeps what was asked of them, and what the frames write stands as a
    /// new row has it, as only a shown row is written.
    struct Widgets {
        LineRow& row;
        engine::Node& lockedPanel = row.Add("lockedPanel");
        engine::Node& unlockedPanel = row.Add("unlockedPanel");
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
        ui::Image& upgradeArrow =
            unlockedPanel.Add<ui::Image>("upgradeTutorialArrow", "icons/pointer");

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
    };
    /// The row's nodes, made first if they are not yet.
    Widgets& Made() { return widgets ? *widgets : Make(); }
    bool IsMade() const { return widgets != nullptr; }
    /// The owner's listeners on the row's buttons, added as the nodes are made and before
    /// anything else reaches them, as they were when every row was made with its line.
    void WhenMade(std::function<void(Widgets&)> subscribe);

    // --- Kept up on every page, shown or not ---
    void ShowPanels(bool locked, bool unlocked);
    void SetBuyable(bool buyable);
    bool IsBuyable() const { return kept.buyable; }
    void ShowInfoButton(bool shown);
    void ShowUpgrades(bool available, bool isNew);
    void ShowManager(bool shown, std::string_view effect);
    /// The burst of cash from the row, which needs its nodes.
    void LaunchCash() { Made().cashEmitter.LaunchCash(); }

    /// One of the row's hints, the tapping hand or an arrow. Every hint starts hidden, so one
    /// hidden on a row not yet made leaves the row so; one shown makes it.
    class Hint {
    public:
        using Part = ui::Image& (*)(Widgets&);
        Hint(LineRow& row, Part part) : row(row), part(part) {}
        bool IsActiveSelf() const { return row.widgets && part(*row.widgets).IsActiveSelf(); }
        void SetActive(bool active) {
            if (active || row.widgets) {
                part(row.Made()).SetActive(active);
            }
        }
        ui::Image& Made() const { return part(row.Made()); }

    private:
        LineRow& row;
        Part part;
    };
    Hint TappingHand() {
        return {*this, [](Widgets& made) -> ui::Image& { return made.tappingFTUE; }};
    }
    Hint TapArrow() {
        return {*this, [](Widgets& made) -> ui::Image& { return made.tapArrow; }};
    }
    Hint BuyArrow() {
        return {*this, [](Widgets& made) -> ui::Image& { return made.buyArrow; }};
    }
    Hint UpgradeArrow() {
        return {*this, [](Widgets& made) -> ui::Image& { return made.upgradeArrow; }};
    }

private:
    Widgets& Make();
    void WriteCash(int cash);
    /// Plays the rise and fade of `text`, making its tween the first time.
    void Float(engine::Tween& sequence, ui::Text& text, float distance);
    engine::Tween BuildFloat(ui::Text& text, float distance);

    std::unique_ptr<Widgets> widgets;
    std::function<void(Widgets&)> subscribe;
    /// What was asked of the nodes that the lines keep up on every page, as a new row's nodes
    /// stand until asked.
    struct Kept {
        bool locked = true;
        bool unlocked = true;
        bool buyable = true;
        bool infoShown = true;
        std::optional<bool> upgradeAvailable;
        bool isNew = false;
        bool managerShown = false;
        std::string managerEffect;
    } kept;
    engine::Tween addedSequence;
    engine::Tween spentSequence;

    std::string localName;
    std::string capitalName;
    std::array<std::string, 3> resourceSprites;
    /// The tag of what the line produces.
    std::string productSprite;
    /// The picture of the line, on its button and its locked panel.
    std::string icon;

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
