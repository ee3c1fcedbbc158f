#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/BusinessData.h"
#include "game/core/BusinessState.h"
#include "game/production/LineFormulas.h"
#include "game/production/LineRow.h"

#include <limits>

namespace game {

struct Building;
class BusinessHandler;
struct SuperManagerModel;

/// One production line. Line 1 of a building produces its resource, every other line units of the
/// line before it. It produces when tapped, and by itself from speed tier 1 on.
class Business : public engine::Component {
public:
    /// The values of `BusinessState::State`.
    enum : int { StandingBy = 0, Locked = 1, Unlocked = 2 };

    Business(MagnorClasses::BusinessData definition, const Building& building);

private:
    // What the frame's steps of every line read in every frame comes first, in a few cache lines
    // next to the node's own flags: the 36 lines' steps are a large share of a frame, and most of
    // their time went to waiting for the fields that lay spread over the rest of the line.

    /// The frame's steps are this line's to take once its start step ran, as the frame loop's
    /// are a component's.
    bool started = false;

public:
    bool Initialized = false;
    /// A cycle runs.
    bool productionActive = false;

private:
    /// The row's texts are written only while it is shown, and at most once a frame.
    bool rowIsStale = true;
    bool priceIsStale = true;
    float looptimer = 0;
    /// `engine::Node::FlagChanges` when the step last found the three hints below hidden. While
    /// no node's flags changed since, they still are, and the step need not look at them: past
    /// the hints' levels they are hidden in nearly every frame, each in a cache line of its own.
    std::uint64_t hintsHiddenAt = std::numeric_limits<std::uint64_t>::max();

public:
    /// The loader sets this, `previousBusiness` and `nextBusiness` before `BusinessInit`.
    engine::Handle<MagnorClasses::BusinessState> BusinessState;
    // --- The row; an arrow bounces for as long as it is active ---
    LineRow& row;
    LineRow::Hint tapTutorialArrow;
    LineRow::Hint buyTutorialArrow;

private:
    /// The row's tapping hand, which the step hides.
    LineRow::Hint tappingHint;

public:
    const MagnorClasses::BusinessData ThisBusiness;
    const Building& building;
    engine::Handle<Business> previousBusiness;
    engine::Handle<Business> nextBusiness;
    LineRow::Hint upgradeTutorialArrow;

    // --- Standing by, locked, unlocked ---
    void BusinessInit();
    /// Has `handler` hear, once for all of its lines, the events that every line hears, or every
    /// line of a building: a reload would otherwise add a dozen listeners for each of the dozens
    /// of lines and free as many at the next. Call it before the first `BusinessInit`. A line
    /// hears them from its `BusinessInit` on, in the order of the handler's lines, where its own
    /// listeners would have stood in each event's list.
    static void HearTogether(BusinessHandler& handler);
    /// Decides the state from the units of the previous line, and applies it.
    void GetBusinessState();
    /// Only the three highest unlocked lines of a building are for sale.
    void ResetProduction();

    // --- Producing ---
    /// Seconds per cycle.
    float GetSpeed();
    /// The output of one cycle; only a real one can be a critical hit.
    double GetProduction(bool isReal);
    /// Ends the running cycle and credits its output, which it returns.
    double ProductionComplete();
    /// A tap on the line's picture.
    void OnClick();

    // --- Buying and cash ---
    double AffordableUnits() const;
    bool IsExpired() const { return businessExpired; }
    void OnBuyUnitsButton();
    void AddUnits(double units);
    /// Also credits a cash trade for each new power of ten.
    void UpdateUnitDisplay();
    /// At the end of a level the caller credits the cash itself.
    void OnCashCollect(bool animateCash, bool isEndOfLevelCollect);

    // --- The super manager; the roster sets these ---
    std::shared_ptr<SuperManagerModel> assignedManagerModel;
    /// Factors on the speed, the output and the critical multiplier; 1 while no manager works.
    int managerSpeedMulti = 1;
    int managerPowerMulti = 1;
    int managerMagicMulti = 1;
    /// The picture of what the working manager does; empty without one.
    std::string_view ManagerBadge() const;

    // --- Windows ---
    /// The tier window.
    void OpenInfoPanel();
    /// The window with the line's super manager.
    void newSetInfoPanel();

    // --- The frame's steps ---
    /// The frame's step and late step of every started and active line of `lines`, in turn and in
    /// their order, each guarded as the frame loop guards a component's: one component takes them
    /// for all the lines, as the frame loop's call of a line's own steps cost more than a line's
    /// work in most frames.
    static void StepAll(const std::vector<Business*>& lines);
    static void LateStepAll(const std::vector<Business*>& lines);

protected:
    void Start() override { started = true; }

private:
    /// What every line's step of a frame reads of the rest of the game.
    struct FrameFacts {
        float seconds = 0;
        bool noContent = false;
        /// The player is at a level at which the lines show their own hints.
        bool hintLevels = false;
    };
    /// Advances the cycle by the frame's time and keeps the hints.
    void Step(const FrameFacts& frame);
    /// Writes the row; asked for only while it is shown.
    void LateStep();

    void SetSubscriptions();
    void SetState(int state);
    void CheckUnlocked();
    /// "Seeds" stays locked throughout level 1.
    bool WaitsForLevelTwo() const;

    void AdvanceCycle(MagnorClasses::BusinessState& line, const FrameFacts& frame);
    void SetBonuses();
    /// Stores and returns the output as the row shows it: per second for a fast line.
    double RefreshOutput();
    bool IsFast() const;
    void ShowManager();

    LineFormulas::Goods Held() const;
    double AmountToBuy() const;
    void SpendUnits(double units);
    void SetCosts();
    void SetCashToCollect();
    void CheckUpgradeAvailable();

    /// The last level at which the lines show their own hints.
    static constexpr int lastHintLevel = 4;
    void UpdateHints(const MagnorClasses::BusinessState& line, float seconds);
    /// Every line hides its hints in every frame; most are hidden already.
    static void Hide(LineRow::Hint hint) {
        if (hint.IsActiveSelf()) {
            hint.SetActive(false);
        }
    }
    bool HintsKnownHidden() const { return hintsHiddenAt == engine::Node::FlagChanges(); }
    bool HintsHidden() const {
        return !tapTutorialArrow.IsActiveSelf() && !buyTutorialArrow.IsActiveSelf() &&
               !tappingHint.IsActiveSelf();
    }
    void UpdateTapHint(float seconds);
    void ManageReminders(float seconds);
    void EnableInfowindowButton();

    LineFormulas::Goods price;
    double unlockCost = 0;
    /// The units that earn the next cash trade.
    double nextTradeAt = 0;
    int tradesCounted = -1;
    float highSpeedMutliplier = 1;
    bool critHit = false;
    bool firstProductionClick = true;
    bool businessExpired = false;
    /// Set as `BusinessInit` begins: from then on the handler's listeners reach this line.
    bool hearsTogether = false;
    float tapFtueTimer = 0;
    float buyTimer = 0;
};

} // namespace game
