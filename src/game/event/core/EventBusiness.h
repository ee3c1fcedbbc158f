#pragma once

#include "engine/Component.h"
#include "game/core/BusinessData.h"
#include "game/core/BusinessState.h"
#include "game/event/core/EventDefinition.h"
#include "game/production/LineFormulas.h"

#include <cstdint>
#include <optional>

namespace game {

struct EventBuilding;
class LineRow;

/// One of the event's fifteen production lines. It keeps the main game's rules of a line (its
/// cycle, taps, prices, trades and row) on the event's save, wallet and tables; where the event's
/// rule differs, `EventFormulas` says how.
class EventBusiness : public engine::Component {
public:
    enum : int { StandingBy = 0, Locked = 1, Unlocked = 2 };

    EventBusiness(MagnorClasses::BusinessData definition, const EventBuilding& building);

private:
    // What the frame's step reads in every frame comes first, next to the node's own flags, so
    // that the fifteen lines' steps wait for as few cache lines as they can.

    /// The frame's steps are this line's to take once its start step ran, as the frame loop's
    /// are a component's.
    bool started = false;

public:
    bool Initialized = false;
    bool productionActive = false;
    engine::Handle<MagnorClasses::BusinessState> BusinessState;

    const MagnorClasses::BusinessData ThisBusiness;
    const EventBuilding& building;
    engine::Handle<EventBusiness> previousBusiness;
    engine::Handle<EventBusiness> nextBusiness;
    LineRow& row;

    /// The handler sets the three handles first.
    void BusinessInit();
    void GetBusinessState();

    // --- Producing ---
    float GetSpeed();
    double GetProduction(bool isReal);
    double ProductionComplete();
    void OnClick();
    /// Credits units that this line made for the one before it, or the building's resource.
    void Deliver(double units);

    // --- Buying and cash ---
    double LimitingFactor() const;
    void OnBuyUnitsButton();
    void AddUnits(double units);
    void OnCashCollect();
    /// Recomputes the cycle, the output and the texts after an upgrade or a catch-up.
    void UpdateProductionLine();

    /// The frame's step and late step of every started and active line of `lines`, in turn and in
    /// their order, each guarded as the frame loop guards a component's: one component takes them
    /// for all the lines, as the frame loop's call of a line's own steps cost as much as a
    /// line's work in most frames.
    static void StepAll(const std::vector<EventBusiness*>& lines);
    static void LateStepAll(const std::vector<EventBusiness*>& lines);

protected:
    void Start() override { started = true; }

private:
    /// What the speed and output of every line of a building are made from, read from the save
    /// and the event's tables; the tables are never changed, but replaced, when read again.
    struct BuildingSources {
        const EventDataHandler::LiveEventData* data = nullptr;
        int buildingSpeed = 0;
        int speedRule = 0;
        int globalSpeedLevel = 0;
        int powerLevel = 0;
        int powerRule = 0;
        int globalPowerLevel = 0;
        bool doubled = false;
        int magicChanceLevel = 0;
        int magicChanceRule = 0;
        int globalMagicChanceLevel = 0;
        int magicPowerLevel = 0;
        int globalMagicPowerLevel = 0;
        bool operator==(const BuildingSources&) const = default;
    };
    /// And what the line adds of its own state, the units first, as they change most often.
    struct Sources {
        /// The units' bits, so that only the same value compares equal.
        std::uint64_t units = 0;
        int speedTier = 0;
        int powerTier = 0;
        BuildingSources building;
        bool operator==(const Sources&) const = default;
    };
    static BuildingSources BuildingSourcesNow(const EventBuilding& building);
    Sources SourcesNow(const BuildingSources& shared) const;

    /// Advances the cycle by the frame's `seconds`.
    void Step(float seconds);
    /// Writes the row; asked for only while it is shown, with what its building's lines are made
    /// from in this frame.
    void LateStep(const BuildingSources& shared);

    float SpeedFrom(const Sources& sources);
    double ProductionFrom(const Sources& sources, bool isReal);
    /// Works the speed and output out as `GetSpeed` and `GetProduction(false)` would, unless they
    /// were last worked out here from the same sources and the state still holds what they gave.
    void RefreshSpeedAndOutput(const BuildingSources& shared);

    void SetState(int state);
    void CheckUnlocked();
    void CountTrades();
    void SetCashToCollect();
    LineFormulas::Goods Held() const;
    double AmountToBuy() const;

    LineFormulas::Goods price;
    double unlockCost = 0;
    float highSpeedMutliplier = 1;
    double toCollect = 0;
    bool critHit = false;
    bool firstProductionClick = true;
    bool rowIsStale = true;
    /// Only the offer, which is made from what the wallet holds, is to be drawn again.
    bool offerIsStale = true;
    /// What the row's output was last drawn from; the other parts of the row mark it stale.
    struct RowOutput {
        bool fast = false;
        bool automated = false;
        double production = 0;
        double speed = 0;
        bool operator==(const RowOutput&) const = default;
    };
    RowOutput shownOutput;
    /// What the row's refresh last worked the speed and output out from, and what they gave.
    /// The figures' bits, so that only the same values compare equal.
    struct Worked {
        Sources sources;
        std::uint32_t highSpeedFactor = 0;
        std::uint64_t speed = 0;
        std::uint64_t production = 0;
        int magicChance = 0;
        int magicPower = 0;
        bool operator==(const Worked&) const = default;
    };
    Worked WorkedNow(const Sources& sources) const;
    std::optional<Worked> worked;
};

} // namespace game
