/*
 * Shows one research at a time and turns its status into panels, buttons and a warning. The
 * controller calls ShowResearchDetail whenever the selection, the running research or the selected
 * one's status changes; a running research calls ShowProgress by itself for the time and price.
 * Clicks go back to the controller or to the research shown.
 */
#include "game/progression/research/ResearchDetailPanel.h"

#include "game/core/Inventory.h"
#include "game/progression/research/ResearchController.h"
#include "game/progression/research/VrdResearch.h"
#include "platform/Localization.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr const char* onlyOneWarning = "Only one Research can be active at a time";

} // namespace

ResearchDetailPanel::ResearchDetailPanel() {
    InstantCompleteBtn.SetSpriteSheet("research");
    ResearchBtn.Clicked.Subscribe(this, &ResearchDetailPanel::StartResearch);
    // The research is looked up at the click, so the button acts on the one shown then.
    InstantCompleteBtn.Clicked.Subscribe(this, [this] { ResearchToShow->OnInstantComplete(); });
    EnabledPanel.SetActive(false);
    // Both buttons lie under this node. Hidden, they can't be clicked before ShowResearchDetail
    // has set ResearchToShow, which their handlers dereference.
    DetailPanelRoot.SetActive(false);
}

void ResearchDetailPanel::ShowResearchDetail(VrdResearch& research) {
    ResearchToShow = &research;
    const ResearchStatus status = research.Info.Status;
    const VrdResearch* running = ResearchController::Controller->CurrentResearching;
    // Copied from the research, whose constructor sets the category and whose ShowStatus sets the
    // status, so panel and cell look alike.
    for (const char* trait : {"category", "status"}) {
        SetTrait(trait, research.Traits().at(trait));
    }
    Name.SetText(research.Title());
    Description.SetText(research.Explanation());
    // SetResearching refreshes the panel before the new research has left Unlocked; comparing it
    // with the running one keeps the warning from appearing for itself.
    WarningMessage.SetText(
        status == ResearchStatus::Locked ? "Finish researching the prerequisites to unlock this one"
        : status == ResearchStatus::Unlocked && running && running != &research ? onlyOneWarning
                                                                                : "");
    EnabledPanel.SetActive(status == ResearchStatus::Enabled);
    DetailPanelRoot.SetActive(status != ResearchStatus::Enabled);
    InstantCompleteBtn.SetActive(status == ResearchStatus::Researching);
    // Stays visible for a locked research too, but red and disabled.
    ResearchBtn.SetActive(status != ResearchStatus::Researching);

    const bool canStart = status == ResearchStatus::Unlocked && !running;
    ResearchBtn.SetInteractable(canStart);
    ResearchBtn.SetText((canStart ? "<color=white>" : "<color=red>") +
                        platform::Translate("Start Research"));
    ShowProgress();
}

void ResearchDetailPanel::ShowProgress() {
    Progress.SetValue(ResearchToShow->Progress());
    ProgressText.SetText(ResearchController::FormatTimeSpan(ResearchToShow->Remaining()));

    const int price = ResearchToShow->InstantPrice();
    // Currency can be spent in part. With a price of 50, a balance of 80 offers "Instant" for 50,
    // a balance of 30 offers "Use" for 30, and an empty one shows 50 in red on a disabled button.
    const int offer = std::min<int>(engine::Find<Inventory>()->Research, price);
    InstantCompleteBtn.SetInteractable(offer > 0);
    InstantCompleteBtn.SetText(
        offer > 0
            ? fmt::format("<color=white>{}<br>{}<sprite=60>",
                          platform::Translate(offer < price ? "Use" : "Instant"), offer)
            : fmt::format("<color=red>{}<br>{}<sprite=60>", platform::Translate("Instant"), price));
}

void ResearchDetailPanel::StartResearch() {
    // On success the controller refreshes this panel itself, so only a refusal needs handling.
    if (!ResearchController::Controller->StartResearch(*ResearchToShow)) {
        WarningMessage.SetText(onlyOneWarning);
    }
}

} // namespace game
