/*
 * Carries one research through its statuses and draws its cell. The controller constructs it,
 * restores it from the save, links its prerequisites and then applies the speed bonus, in that
 * order. From then on a completed prerequisite raises OnResearchComplete, which may unlock the
 * researches that wait for it. The status lives in Info and is kept whether or not a cell exists,
 * so the drawing methods do without one until the page is first shown.
 */
#include "game/progression/research/VrdResearch.h"

#include "engine/Numbers.h"
#include "game/progression/research/ResearchController.h"
#include "game/progression/research/ResearchDetailPanel.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Localization.h"

#include <algorithm>
#include <cstddef>
#include <fmt/format.h>

namespace game {
namespace {

/// Where each kind of line leads, in cells.
constexpr engine::Vec2 lineDirections[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}};
// In the order of ResearchStatus, as ShowStatus indexes it by the distance from Locked.
constexpr const char* statusLooks[] = {"locked", "unlocked", "researching", "enabled"};
// Indexed by UpgradeLv; the empty first entry keeps level 1 at place 1.
constexpr const char* numerals[] = {"", " I", " II", " III", " IV", " V", " VI"};

} // namespace

struct VrdResearch::Cell {
    explicit Cell(VrdResearch& research)
        : lines(research.Add("lines")), Highlight(research.Add<ui::Image>("Highlight")),
          Btn(research.Add<ui::Button>("Btn")),
          LockLayer(research.Add<ui::Image>("LockLayer", "icons/lock")),
          CheckMark(research.Add<ui::Image>("CheckMark", "icons/check")),
          DebugMsg(research.Add<ui::Text>("DebugMsg")),
          ProgressBar(research.Add<ui::Slider>("ProgressBar")),
          ProgressBarTxt(ProgressBar.Add<ui::Text>("ProgressBarTxt")) {}

    engine::Node& lines;
    ui::Image& Highlight;
    ui::Button& Btn;
    ui::Image& LockLayer;
    ui::Image& CheckMark;
    ui::Text& DebugMsg;
    // Has to be declared before ProgressBarTxt: members are initialised in this order, and the
    // text is added to the bar.
    ui::Slider& ProgressBar;
    ui::Text& ProgressBarTxt;
    // One for each entry of lineKinds; their values follow the status and the progress.
    std::vector<ui::Slider*> ConnectionsFromThisResearch;
};

// Info is the research's own copy of the table row, as its status and time change during play. The
// base seconds are kept apart because ApplySpeedBonus overwrites the time in Info.
VrdResearch::VrdResearch(ResearchController& host, const ResearchBaseInfo& info)
    : Info(info), Host(host), baseSeconds(info.ResearchTimeInSec) {
    SetTrait("row", Info.Row);
    SetTrait("col", Info.Col);
    SetTrait("category", Info.TargetCategory);
    for (const int kind : Info.LinesFromThisTalent) {
        // Only kinds 1 to 5 are kept, so MakeCell can use them as an index without a check.
        if (kind < 1 || kind > std::ssize(lineDirections)) {
            engine::LogError(fmt::format("LINE ID incompatable:{}", kind));
        } else {
            lineKinds.push_back(kind);
        }
    }
}

// Defined here, where Cell is a complete type, as deleting the owned cell requires.
VrdResearch::~VrdResearch() = default;

void VrdResearch::MakeCell() {
    // Both BuildGrid and the page's first showing may ask for the cell; a second one would add
    // every widget again.
    if (cell) {
        return;
    }
    cell = std::make_unique<Cell>(*this);
    for (const int kind : lineKinds) {
        auto& line = cell->lines.Add<ui::Slider>("line");
        // Kinds count from 1: kind 2 reads entry 1, which is {1, -1}, the next column and one row
        // up.
        line.SetTrait("dx", engine::Trait(lineDirections[kind - 1].x));
        line.SetTrait("dy", engine::Trait(lineDirections[kind - 1].y));
        cell->ConnectionsFromThisResearch.push_back(&line);
    }
    cell->DebugMsg.SetText(fmt::format("R{},C{}", Info.Row, Info.Col));
    cell->DebugMsg.SetActive(ResearchController::Settings().IsDebug);
    // Selection and status may have been set while there was no cell, so the new one has to catch
    // up with both.
    cell->Highlight.SetActive(IsSelected);
    cell->Btn.Clicked.Subscribe(this, &VrdResearch::OnSelect);
    ShowStatus();
}

// Takes the saved status, or the table's without a record, and forces it into the enum's range: 99
// becomes Locked and 200 Enabled. A running research whose start can't be read returns to Unlocked
// and can be started again.
void VrdResearch::Restore(const ResearchSaveData* saved) {
    Info.Status = std::clamp(saved ? saved->Status : Info.Status, ResearchStatus::Locked,
                             ResearchStatus::Enabled);
    if (Info.Status == ResearchStatus::Researching) {
        const auto began =
            engine::DateTime::Parse(saved ? saved->ResearchingTimeStamp.value_or("") : "");
        if (began) {
            // The start and the credited time are set before the controller hears of the research
            // and the routine begins, since its progress depends on them. A negative credit counts
            // as none.
            ResearchTimeStamp = *began;
            TotalTimeAdvanced = std::max(saved->TotalTimeAdvanced, 0);
            Host.SetResearching(*this);
            StartRoutine(ResearchingRoutine(true));
        } else {
            Info.Status = ResearchStatus::Unlocked;
        }
    } else if (Info.Status == ResearchStatus::Enabled) {
        Host.AddEnabledResearch(*this, true);
    }
    UpdateUI();
}

std::optional<ResearchSaveData> VrdResearch::GetSaveData() const {
    if (Info.Status == ResearchStatus::Researching) {
        // Written as text that Restore parses again, so the two formats must stay in step.
        return ResearchSaveData{Info.ID, Info.Status, ResearchTimeStamp.ToUsText(),
                                TotalTimeAdvanced};
    }
    if (Info.Status == ResearchStatus::Locked) {
        return std::nullopt;
    }
    return ResearchSaveData{Info.ID, Info.Status};
}

// `byId` must be sorted by id, and its places must index Host.AllResearches. With (10,2), (11,0),
// (12,1), the ids 12, 10, 12 find places 1, 2, 1 and return the researches at 1 and 2. An id that
// isn't in the grid is passed over.
std::vector<VrdResearch*>
VrdResearch::Prerequisites(std::span<const std::pair<int, std::size_t>> byId) const {
    // Each id that the research names is looked up rather than the grid walked for each research;
    // the found keep the grid's order, once each.
    std::vector<std::size_t> places;
    places.reserve(Info.Prerequisites.size());
    for (const int id : Info.Prerequisites) {
        const auto [first, last] =
            std::ranges::equal_range(byId, id, {}, &std::pair<int, std::size_t>::first);
        for (auto each = first; each != last; ++each) {
            places.push_back(each->second);
        }
    }
    // Sorting also brings repeated places together, which unique needs to drop them.
    std::ranges::sort(places);
    places.erase(std::ranges::unique(places).begin(), places.end());
    std::vector<VrdResearch*> found;
    found.reserve(places.size());
    for (const std::size_t place : places) {
        found.push_back(Host.AllResearches[place]);
    }
    return found;
}

void VrdResearch::LinkPrerequisites(std::span<const std::pair<int, std::size_t>> byId) {
    prerequisites = Prerequisites(byId);
    for (VrdResearch* prerequisite : prerequisites) {
        prerequisite->OnResearchComplete.Subscribe(this, &VrdResearch::CheckPrerequisites);
    }
    // The check runs at once because prerequisites may already be complete in the save. Without
    // any it is skipped: all_of holds for an empty list and would unlock a research that the table
    // keeps locked.
    if (!prerequisites.empty()) {
        CheckPrerequisites();
    }
}

void VrdResearch::CheckPrerequisites() {
    const auto enabled = [](const auto* other) {
        return other->Info.Status == ResearchStatus::Enabled;
    };
    // Runs as each prerequisite completes, and acts only once the last of them is enabled. Any
    // status past Locked is left alone.
    if (Info.Status == ResearchStatus::Locked && std::ranges::all_of(prerequisites, enabled)) {
        Info.Status = ResearchStatus::Unlocked;
        UpdateUI();
        Host.SaveData();
    }
}

void VrdResearch::ApplySpeedBonus(float total) {
    if (total != 0 && Info.Status != ResearchStatus::Enabled) {
        // Always divides the base time, so repeated calls don't compound: 600 seconds at a total
        // of 1.25 give 480, however often it is applied. A total of 0 is skipped to avoid the
        // division, and a completed research keeps its time.
        Info.ResearchTimeInSec = engine::ToInt(std::floor(static_cast<float>(baseSeconds) / total));
    }
}

void VrdResearch::OnSelect() {
    // A second tap on the selected research does nothing, not even the sound.
    if (!std::exchange(IsSelected, true)) {
        if (cell) {
            cell->Highlight.SetActive(true);
        }
        Host.SelectResearch(*this);
        AudioPlayer::standardClickFX();
    }
}

void VrdResearch::DeSelecte() {
    IsSelected = false;
    if (cell) {
        cell->Highlight.SetActive(false);
    }
}

std::string VrdResearch::Title() const {
    // Level 2 adds " II"; level 0 and levels above 6 leave the bare name.
    return platform::Translate(Info.Name) +
           (Info.UpgradeLv > 0 && Info.UpgradeLv < std::ssize(numerals) ? numerals[Info.UpgradeLv]
                                                                        : "");
}

std::string VrdResearch::Explanation() const {
    const ResearchTarget_Info* category =
        ResearchController::Settings().Category(Info.TargetCategory);
    // For a percentage category 0.15 reads as 15%; a flat bonus, or one of an unknown category, is
    // shown as the plain number.
    const std::string bonus =
        category && category->IsPercentage
            ? platform::LocalDecimals(engine::ToTrimmed(Info.TargetPercentage * 100, 1) + '%')
            : platform::GroupedNumber(Info.TargetPercentage);
    std::string text = platform::Translate(Info.Description);
    // The search resumes at the replaced text, which holds no "{0}" itself, so the loop moves on
    // to the next one and ends.
    for (size_t at = 0; (at = text.find("{0}", at)) != std::string::npos;) {
        text.replace(at, 3, "<color=#2b9a48>" + bonus + "</color>");
    }
    return text;
}

void VrdResearch::UpdateUI() {
    // Comes first because the detail panel copies the status trait that this sets.
    ShowStatus();
    if (IsSelected) {
        Host.RefreshDetail();
    }
}

void VrdResearch::ShowStatus() {
    const ResearchStatus status = Info.Status;
    // Set even without a cell, as the detail panel reads it. The index stays in range because
    // Restore clamps the status.
    SetTrait("status",
             statusLooks[static_cast<int>(status) - static_cast<int>(ResearchStatus::Locked)]);
    if (!cell) {
        return;
    }
    cell->LockLayer.SetActive(status == ResearchStatus::Locked);
    cell->CheckMark.SetActive(status == ResearchStatus::Enabled);
    cell->ProgressBar.SetActive(status == ResearchStatus::Researching);
    for (ui::Slider* line : cell->ConnectionsFromThisResearch) {
        // A running research starts at 0 here; ShowProgress then fills its lines together with the
        // bar.
        line->SetValue(status == ResearchStatus::Enabled ? 1 : 0);
    }
}

void VrdResearch::ShowProgress() {
    if (cell) {
        cell->ProgressBar.SetValue(Progress());
        cell->ProgressBarTxt.SetText(ResearchController::FormatTimeSpanCompact(Remaining()));
        for (ui::Slider* line : cell->ConnectionsFromThisResearch) {
            line->SetValue(Progress());
        }
    }
    if (IsSelected) {
        Host.DetailPanel.ShowProgress();
    }
}

} // namespace game
