#pragma once

#include "engine/DateTime.h"
#include "engine/ui/Widgets.h"
#include "game/progression/research/ResearchRecords.h"

#include <cstddef>
#include <memory>
#include <span>
#include <utility>

namespace game {

class ResearchController;

/// One research of the grid. It unlocks when its prerequisites are complete, starts on server time
/// and then runs on play time, time away, time travel and research currency.
class VrdResearch : public engine::Component {
public:
    VrdResearch(ResearchController& host, const ResearchBaseInfo& info);

    /// The run-time copy: its status changes, and its time is after the research-speed bonus.
    ResearchBaseInfo Info;
    /// The seconds left while the timer runs.
    std::optional<float> RemainingTime;
    engine::Event OnResearchComplete;

    ~VrdResearch() override;

    // --- For the grid ---
    /// Makes the cell's widgets, once: the page makes them as it is first shown, as nothing shows
    /// or reads them before, and a reload is spared nine nodes for each research.
    void MakeCell();
    void Restore(const ResearchSaveData* saved);
    /// `byId` holds each research's id and its place in the grid, in the order of the ids.
    void LinkPrerequisites(std::span<const std::pair<int, std::size_t>> byId);
    void ApplySpeedBonus(float total);
    void StartResearch();
    void OnSelect();
    void DeSelecte();
    /// Nothing for a locked research.
    std::optional<ResearchSaveData> GetSaveData() const;

    // --- For the detail panel ---
    std::string Title() const;
    std::string Explanation() const;
    float Progress() const;
    engine::TimeSpan Remaining() const;
    /// The research currency that would finish it now.
    int InstantPrice() const;
    void OnInstantComplete();

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void ShowStatus();
    void UpdateUI();
    void ShowProgress();
    std::vector<VrdResearch*>
    Prerequisites(std::span<const std::pair<int, std::size_t>> byId) const;
    void CheckPrerequisites();
    void Advance(double seconds);
    void EnableResearch();
    void SendEvent(const char* name, const char* stampKey, const std::string& stamp) const;

    engine::Routine GetServerTime();
    engine::Routine StartResearchRoutine();
    engine::Routine ResearchingRoutine(bool fromSave);
    engine::Routine OnInstantCompleteRoutine();
    engine::Routine SendResearchCompletesEventRoutine();

    ResearchController& Host;
    const int baseSeconds;

    /// The widgets of the research's cell, made as the page is first shown.
    struct Cell;
    std::unique_ptr<Cell> cell;
    /// The kinds of the lines that lead on from this research, those that have a direction.
    std::vector<int> lineKinds;
    /// Found once the grid stands, which is built once: asked again at each completion.
    std::vector<VrdResearch*> prerequisites;

    engine::DateTime ResearchTimeStamp;
    engine::DateTime ServerTimeNow;
    std::optional<engine::DateTime> OnGamePauseTimeStamp;
    /// In double precision: a float stops counting frames after a day and a half.
    double ResearchCounter = 0;
    int TotalTimeAdvanced = 0;
    bool IsSelected = false;
    bool InProgress = false;
};

} // namespace game
