#pragma once

#include "engine/DateTime.h"
#include "engine/ui/Window.h"
#include "game/progression/research/ResearchRecords.h"

namespace game {

class ResearchDetailPanel;
class VrdResearch;

/// The research page and its grid. One research runs at a time, and each that is complete adds to
/// the total of its category, which is all that the rest of the game knows of research.
class ResearchController : public engine::Component {
public:
    static inline engine::Instance<ResearchController> Controller;

    ResearchController();

    // --- Totals ---
    /// The category's total; `neutral` when it has none or the grid is not built.
    static float Total(int category, float neutral = 1);
    void AddEnabledResearch(const VrdResearch& research, bool fromSetInfo);
    /// In rising order of category; valid while `IsInitialized`.
    std::vector<ResearchTargetInfo> AllResearchTargetInfo;
    bool IsInitialized = false;
    /// Raised with the category after a research has added to its total during play.
    engine::EventOf<int> TotalChanged;

    // --- The page ---
    void Show();
    void Hide();
    void SelectResearch(VrdResearch& research);
    /// Shows the selected research anew.
    void RefreshDetail();
    /// The balance was tapped and the page has closed; the shop opens, and shows the page again
    /// when it closes.
    engine::Event ShopWanted;
    ui::Window& ResearchCanvas;
    ResearchDetailPanel& DetailPanel;

    // --- Researching ---
    /// False when another research is running.
    bool StartResearch(VrdResearch& research);
    void SetResearching(VrdResearch& research);
    void ResearchDone();
    void ApplySpeedBonus();
    bool IsResearching() const { return CurrentResearching != nullptr; }
    VrdResearch* CurrentResearching = nullptr;
    /// In grid order.
    std::vector<VrdResearch*> AllResearches;

    /// Marks the save as due; it is written within five seconds.
    void SaveData() { ToSaveData = true; }
    VerdonaReseachSaveData GetSaveData() const;
    static const VerdonaResearchSettings& Settings();

    /// "1D2H5S", with small unit marks; empty for no time.
    static std::string FormatTimeSpan(engine::TimeSpan span);
    /// The two largest units, or seconds alone.
    static std::string FormatTimeSpanCompact(engine::TimeSpan span);

    /// Builds the grid from "DemoResearches" instead.
    bool IsDemo = false;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    void BuildGrid();
    void SetCTA();
    void WriteSave();
    void UpdateCurrencyDisplay();
    bool CanBuyCurrency() const;
    void OnResearchCurrencyClick();

    ui::ScrollView& mainScrollRect;
    ui::Button& CurrencyBtn;
    ui::Image& CurrencyPlusIcon;
    VrdResearch* Selected = nullptr;
    std::vector<int> AllEnabledResearches;
    double SaveTimeStamp = 0;
    bool ToSaveData = false;
    /// The researches' cells are made as the page is first shown, and from then on with the grid.
    bool cellsWanted = false;
};

/// Folds one more bonus into the totals. Percentages below 100 add up and larger ones multiply, so
/// the order matters.
void AddToTargetInfo(std::vector<ResearchTargetInfo>& totals, const ResearchTarget_Info& category,
                     float amount);

} // namespace game
