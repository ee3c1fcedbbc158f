#pragma once

#include "engine/ui/Widgets.h"

namespace game {

class VrdResearch;

/// The selected research, with the buttons that start it and that spend currency on it.
class ResearchDetailPanel : public engine::Component {
public:
    ResearchDetailPanel();

    void ShowResearchDetail(VrdResearch& research);
    /// The time left and the price of skipping it, while the research runs.
    void ShowProgress();

private:
    void StartResearch();

    VrdResearch* ResearchToShow = nullptr;
    ui::Text& Name = Add<ui::Text>("Name");
    ui::Text& Description = Add<ui::Text>("Description");
    ui::Text& WarningMessage = Add<ui::Text>("WarningMessage");
    engine::Node& EnabledPanel = Add("EnabledPanel");
    engine::Node& DetailPanelRoot = Add("DetailPanelRoot");
    ui::Slider& Progress = DetailPanelRoot.Add<ui::Slider>("Progress");
    ui::Text& ProgressText = DetailPanelRoot.Add<ui::Text>("ProgressText");
    ui::Button& ResearchBtn = DetailPanelRoot.Add<ui::Button>("ResearchBtn");
    ui::Button& InstantCompleteBtn = DetailPanelRoot.Add<ui::Button>("InstantCompleteBtn");
};

} // namespace game
