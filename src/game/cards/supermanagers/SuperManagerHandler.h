#pragma once

#include "engine/Component.h"
#include "game/core/SuperManagerModels.h"

namespace game {

class ManagerReveal;
class ManagerTutorial;
class SuperManagerWindow;

/// The player's super managers: draws them, keeps them in the save, runs their clocks and gives
/// each line the multiplier of the manager who works on it.
class SuperManagerHandler : public engine::Component {
public:
    using Manager = std::shared_ptr<SuperManagerModel>;

    SuperManagerHandler();

    /// In the order of arrival.
    std::vector<Manager> superManagersList;
    SuperManagerSettings superManagerSettings;
    /// Whether the settings hold all that a draw needs; without that nothing is drawn or sold.
    bool CanDraw() const { return settingsComplete; }

    // --- New managers ---
    /// Draws one and reveals it. Anything but a rarity word has the rarity drawn too; the type
    /// always is.
    void BuildNewManager(std::string_view inputRarity, std::string_view inputType, bool isDrop);
    /// Replaces managers of one rarity by a stronger one.
    void Merge(const std::vector<Manager>& sources);
    /// The reveal is over. Also raised, a frame later, when nothing could be drawn.
    engine::Event OnWindowClosed;

    /// The cash price of the next manager, which rises with each one bought.
    int PurchasePrice() const;
    void PurchaseManager();
    /// The player has asked for more cash; the shop opens at its cash packs.
    engine::Event CashWanted;

    // --- Work; a line goes by its name ---
    /// Empty when no manager works there.
    Manager ManagerOn(std::string_view line) const;
    /// A manager who works there already goes to rest.
    void Assign(const Manager& manager, const std::string& line);
    void EndCooldown(SuperManagerModel& manager);
    void FastForwardSuperManagers(float seconds);

    // --- The line window ---
    /// Opens the roster for the line that the line window shows.
    void OpenSuperManagerWindow();
    /// The line window adds 1 whenever it opens.
    int ftueStep = 0;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    void Welcome(SuperManagerModel manager);
    /// Returns whether an assignment has worn off.
    bool ManageAssignment();
    /// Brings the lines, the line window and the shop in step with the roster.
    void ShowRoster();

    void LoadSuperManagers();
    /// Puts the roster into the running save.
    void Store();
    /// Stores the roster and has the save written.
    void Save();

    SuperManagerWindow& window;
    ManagerReveal& reveal;
    ManagerTutorial& tutorial;
    bool settingsComplete = false;
    /// Play time that the managers' clocks have yet to be given.
    float uncounted = 0;
    bool clocksMoved = false;
};

} // namespace game
