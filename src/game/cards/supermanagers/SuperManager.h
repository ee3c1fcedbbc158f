#pragma once

#include "engine/ui/Widgets.h"
#include "game/cards/supermanagers/ManagerRules.h"

namespace game {

class SuperManagerWindow;

/// The tile of one super manager in the roster window, or its preview in the merge window.
class SuperManager : public engine::Component {
public:
    SuperManager(SuperManagerWindow& window, ManagerRules::Manager model, bool isMerger);

    /// The picture of the manager's kind, or of its rarity for a kind that has none.
    static std::string Portrait(const SuperManagerModel& manager);

    /// Shared with the roster.
    const ManagerRules::Manager thisModel;

    /// Shows the manager's state, and moves the tile to the list for that.
    void Refresh();
    void ShowMerge(bool offered, bool selected);

    ui::Button& assignButton = Add<ui::Button>("assignButton");

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RunCooldown();
    void RefreshButton();
    std::string TimeUntil(engine::DateTime end) const;

    SuperManagerWindow& window;
    /// A preview never changes.
    const bool isMerger;
    /// The diamonds that ending the cooldown costs.
    int curCost = 0;

    ui::Text& timeText = Add<ui::Text>("timeText");
    ui::Button& refreshButton = Add<ui::Button>("refreshButton");
    ui::Button& mergeButton = Add<ui::Button>("mergeButton");
    ui::Image& selectionMark = mergeButton.Add<ui::Image>("selectionMark");
};

} // namespace game
