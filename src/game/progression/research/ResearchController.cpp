/*
 * Builds the research grid from the title tables and the save, and keeps what its researches
 * share: the totals, the running research and the selected one. Start restores every cell first,
 * then links prerequisites and applies the speed bonus, since both need the complete grid. During
 * play a research reports back through SetResearching, ResearchDone and AddEnabledResearch, and
 * the controller passes the news to the detail panel, the bottom bar and the TotalChanged event.
 * Changes to the save are only flagged; Update or a loss of focus writes the whole document.
 */
#include "game/progression/research/ResearchController.h"

#include "engine/World.h"
#include "game/backend/Documents.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/MoneyFormat.h"
#include "game/progression/research/ResearchDetailPanel.h"
#include "game/progression/research/VrdResearch.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/BottomBarController.h"
#include "game/shell/UIHandler.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {

const TitleTable<VerdonaResearches> verdonaResearch("VerdonaResearches");
const TitleTable<VerdonaResearches> demoResearch("DemoResearches");
const TitleTable<VerdonaResearchSettings> researchSettings("VerdonaResearchSettings");
const SaveDocument<VerdonaReseachSaveData> researchData("ResearchSaveData");

// In game seconds, counted from the last write and not from the change. After a write at 100, a
// change at 102 is written at 105, while one at 130 goes out with the next Update.
constexpr double SaveInterval = 5;
// The id that Show prefers when nothing is selected or running; a grid without it falls back to
// its first research.
constexpr int firstSelectedId = 10001;

/// Row by row, one research to a cell, without those that the settings have no place for. Of
/// two in one cell the first listed stands. The researches are pointed to where the table holds
/// them, as the grid is built from them at every load.
std::vector<const ResearchBaseInfo*> InGridOrder(const std::vector<ResearchBaseInfo>& researches) {
    // Pairs compare by row and then by column, so cells (2,1), (1,3), (1,1) come out as (1,1),
    // (1,3), (2,1).
    const auto cell = [](const ResearchBaseInfo* each) { return std::pair(each->Row, each->Col); };
    std::vector<const ResearchBaseInfo*> fitting;
    fitting.reserve(researches.size());
    for (const ResearchBaseInfo& each : researches) {
        // Columns have no upper limit, as BuildGrid takes its width from the largest one. The
        // category check is what lets AddEnabledResearch dereference the category without a test.
        if (each.Row >= 1 && each.Row <= researchSettings->MaxRows && each.Col >= 1 &&
            researchSettings->Category(each.TargetCategory)) {
            fitting.push_back(&each);
        } else {
            engine::LogError(
                fmt::format("Research {} has no cell or an unknown category", each.ID));
        }
    }
    // The sort must be stable: unique keeps the first of equal neighbours, which is the first
    // listed only if ties hold their order.
    std::ranges::stable_sort(fitting, {}, cell);
    fitting.erase(std::ranges::unique(fitting, {}, cell).begin(), fitting.end());
    return fitting;
}

// Null both without a loaded save and for an id it doesn't list; Restore then falls back on the
// table's status. The pointer leads into the loaded document, so use it at once rather than keep
// it.
const ResearchSaveData* SavedRecord(int id) {
    const VerdonaReseachSaveData* save = researchData.Loaded();
    if (!save) {
        return nullptr;
    }
    const auto record = std::ranges::find(save->Researches, id, &ResearchSaveData::ID);
    return record == save->Researches.end() ? nullptr : &*record;
}

} // namespace

ResearchController::ResearchController()
    : ResearchCanvas(
          Add<ui::Window>("ResearchPage", "progression/research/ResearchPage", ui::Layer::Popup)),
      DetailPanel(ResearchCanvas.Add<ResearchDetailPanel>("DetailPanel")),
      mainScrollRect(ResearchCanvas.Add<ui::ScrollView>("mainScrollRect")),
      CurrencyBtn(ResearchCanvas.Add<ui::Button>("CurrencyBtn")),
      CurrencyPlusIcon(CurrencyBtn.Add<ui::Image>("CurrencyPlusIcon", "icons/plus")) {
    UIHandler::Register(ResearchCanvas, "Research");
    ResearchCanvas.AddCloseButton([this] { Hide(); });
    CurrencyBtn.Clicked.Subscribe(this, &ResearchController::OnResearchCurrencyClick);
    ResearchCanvas.MakeContentsWhenEnabled([this] {
        // The page may be shown before or after the grid is built. The flag covers the first case,
        // where the list is still empty and BuildGrid makes the cells; the loop covers the second.
        cellsWanted = true;
        for (VrdResearch* research : AllResearches) {
            research->MakeCell();
        }
    });
}

const VerdonaResearchSettings& ResearchController::Settings() {
    return *researchSettings;
}

void ResearchController::OnCreate() {
    Controller = this;
}

void ResearchController::Start() {
    SaveTimeStamp = engine::GameTime();
    engine::Find<Inventory>()->OnResearchValueChanged.Subscribe(
        this, &ResearchController::UpdateCurrencyDisplay);
    // Shows the starting balance without waiting for it to change.
    UpdateCurrencyDisplay();
    BuildGrid();
    // Must be set before ApplySpeedBonus: until then Total answers with its neutral 1, and speed
    // bonuses from the save would have no effect.
    IsInitialized = true;
    // Each research finds its prerequisites by id, without a walk through the grid for each.
    std::vector<std::pair<int, std::size_t>> byId;
    byId.reserve(AllResearches.size());
    for (std::size_t place = 0; place < AllResearches.size(); ++place) {
        byId.emplace_back(AllResearches[place]->Info.ID, place);
    }
    // Prerequisites searches this list by bisection, so it has to be in order of id.
    std::ranges::sort(byId);
    // A prerequisite may stand later in the grid than the research that needs it, so linking waits
    // until all are restored and their statuses can be read.
    for (VrdResearch* research : AllResearches) {
        research->LinkPrerequisites(byId);
    }
    ApplySpeedBonus();
    SetCTA();
}

// Creates the researches in grid order and restores each at once. The restoring fills the totals
// and CurrentResearching but raises no TotalChanged.
void ResearchController::BuildGrid() {
    int columns = 0;
    for (const ResearchBaseInfo* info :
         InGridOrder((IsDemo ? demoResearch : verdonaResearch)->Researches)) {
        auto& research =
            mainScrollRect.Add<VrdResearch>(fmt::format("research{}", info->ID), *this, *info);
        AllResearches.push_back(&research);
        if (cellsWanted) {
            research.MakeCell();
        }
        research.Restore(SavedRecord(info->ID));
        columns = std::max(columns, info->Col);
    }
    const VerdonaResearchSettings& grid = Settings();
    // The column count is the largest column in use, gaps included: researches in columns 1, 2 and
    // 5 give 5. An empty grid gives 0.
    for (const auto& [trait, value] : {std::pair("cellWidth", grid.CellSizeX),
                                       {"cellHeight", grid.CellSizeY},
                                       {"spacingX", grid.SpacingX},
                                       {"spacingY", grid.SpacingY},
                                       {"left", grid.PaddingLeft},
                                       {"top", grid.PaddingTop},
                                       {"columns", columns}}) {
        mainScrollRect.SetTrait(trait, value);
    }
}

// Counts a completed research into its category's total, once per id. While loading, `fromSetInfo`
// is true and the rest is skipped: nothing new needs saving, and Start applies the speed bonus
// once for the whole grid.
void ResearchController::AddEnabledResearch(const VrdResearch& research, bool fromSetInfo) {
    const ResearchBaseInfo& info = research.Info;
    if (std::ranges::count(AllEnabledResearches, info.ID) > 0) {
        return;
    }
    AllEnabledResearches.push_back(info.ID);
    AddToTargetInfo(AllResearchTargetInfo, *Settings().Category(info.TargetCategory),
                    info.TargetPercentage);
    if (!fromSetInfo) {
        SaveData();
        // Run for every category, not just that of speed; harmless, as each time is worked out
        // from its base. It precedes the event, so listeners find the research times already
        // updated.
        ApplySpeedBonus();
        TotalChanged.Raise(info.TargetCategory);
    }
}

void ResearchController::ApplySpeedBonus() {
    const float total = Total(Settings().SpeedBonusCategory);
    for (VrdResearch* research : AllResearches) {
        research->ApplySpeedBonus(total);
    }
}

void ResearchController::Show() {
    UIHandler::UIH->MainCanvasToggle(false);
    AudioPlayer::menuOpenFX();
    ResearchCanvas.SetEnabled(true);
    CurrencyPlusIcon.SetActive(CanBuyCurrency());
    // The first showing selects the running research, else the preferred id, else the first in the
    // grid. OnSelect sets Selected through SelectResearch, so the scrolling below finds it. With
    // an empty grid nothing is selected and neither step runs.
    if (!Selected && !AllResearches.empty()) {
        const auto first = std::ranges::find(AllResearches, firstSelectedId,
                                             [](const VrdResearch* each) { return each->Info.ID; });
        (CurrentResearching             ? CurrentResearching
         : first != AllResearches.end() ? *first
                                        : AllResearches.front())
            ->OnSelect();
    }
    if (Selected) {
        mainScrollRect.ScrollTo(*Selected);
    }
}

void ResearchController::Hide() {
    UIHandler::UIH->MainCanvasToggle(true);
    AudioPlayer::menuCloseFX();
    ResearchCanvas.SetEnabled(false);
    GameHandler::GH->IsScreenOccupied = false;
}

// Reached through the research's own OnSelect, which has already set its flag. The former
// selection is cleared here, so that no two researches stay highlighted.
void ResearchController::SelectResearch(VrdResearch& research) {
    if (Selected && Selected != &research) {
        Selected->DeSelecte();
    }
    Selected = &research;
    RefreshDetail();
}

void ResearchController::RefreshDetail() {
    if (Selected) {
        DetailPanel.ShowResearchDetail(*Selected);
    }
}

// Checks only that nothing is running. That the research is unlocked is up to the caller; the
// detail panel enables its button in that state alone.
bool ResearchController::StartResearch(VrdResearch& research) {
    if (CurrentResearching) {
        return false;
    }
    SetResearching(research);
    research.StartResearch();
    return true;
}

// Takes the slot for a research that starts or is restored as running. A slot already taken is
// left as it is.
void ResearchController::SetResearching(VrdResearch& research) {
    if (!CurrentResearching) {
        CurrentResearching = &research;
        SetCTA();
        RefreshDetail();
    }
}

void ResearchController::ResearchDone() {
    // Freed before the two calls below, as both read it to decide whether another research can
    // start.
    CurrentResearching = nullptr;
    SetCTA();
    RefreshDetail();
}

// The bottom bar's call shows while nothing runs and some research is not complete, even if those
// left are still locked. Calls made during the restoring see a partial grid; the one at the end of
// Start settles the result.
void ResearchController::SetCTA() {
    engine::Find<BottomBarController>()->researchCTA.SetActive(
        !CurrentResearching && AllEnabledResearches.size() < AllResearches.size());
}

// Locked researches give no record and so take their status from the table at the next load. The
// totals are written too, but loading rebuilds them from the completed researches.
VerdonaReseachSaveData ResearchController::GetSaveData() const {
    VerdonaReseachSaveData save{Settings().LatestVersion, AllResearchTargetInfo};
    for (const VrdResearch* research : AllResearches) {
        if (const auto record = research->GetSaveData()) {
            save.Researches.push_back(*record);
        }
    }
    return save;
}

void ResearchController::WriteSave() {
    SaveTimeStamp = engine::GameTime();
    ToSaveData = false;
    researchData.Write(GetSaveData());
}

void ResearchController::Update() {
    if (ToSaveData && engine::GameTime() - SaveTimeStamp >= SaveInterval) {
        WriteSave();
    }
}

// Writes a due save without waiting for the interval, since no further Update may come once the
// player has left.
void ResearchController::OnApplicationFocus(bool focused) {
    if (!focused && ToSaveData) {
        WriteSave();
    }
}

void ResearchController::UpdateCurrencyDisplay() {
    CurrencyBtn.SetText(MoneyFormat::FormatNumber(engine::Find<Inventory>()->Research));
}

// The required level itself is enough. Show uses this for the plus icon and the click handler for
// the way to the shop, so the two agree.
bool ResearchController::CanBuyCurrency() const {
    return GameHandler::GH->PlayerSave->PlayerLevel >= Settings().CurrencyAvailableLv;
}

void ResearchController::OnResearchCurrencyClick() {
    if (CanBuyCurrency()) {
        // The page closes first, which brings the main canvas back before the shop is asked for.
        Hide();
        ShopWanted.Raise();
    }
}

} // namespace game
