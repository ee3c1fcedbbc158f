#pragma once

#include "game/shell/TutorialOverlay.h"
#include "game/shell/UIHandler.h"

namespace game {

class Business;
namespace MagnorClasses {
struct PlayerSave;
}

/// The guide's steps through levels 1 to 3. A level's script looks at the game a few times a
/// second, opens the hint that is due and records finished steps in the save's `FTUESteps`, so that
/// after a restart it goes on where it was.
class FTUEReborn : public engine::Component {
public:
    FTUEReborn();

    /// Other features hold their pop-ups and arrows back meanwhile.
    static bool FTUEStepIsOpen();

    /// The open step wants the lines' own arrows.
    bool ftueRequiresArrow = false;
    /// Purchases of a single unit since the buy-amount button was explained.
    int buyButtonReminderCount = 0;
    /// The player has pressed a level-complete button.
    bool levelCompleteCollected = false;

private:
    std::vector<TutorialOverlay*> overlays;
    /// What the drawn overlay was last chosen from.
    struct OverlayChoice {
        std::uint64_t flagChanges = 0;
        std::string_view window;
        bool covered = false;
        bool operator==(const OverlayChoice&) const = default;
    };
    std::optional<OverlayChoice> lastOverlayChoice;
    /// What the last choice looked at: while the nodes' flags, which windows show and the open
    /// window stand, what covers the bottom bar stands too, and so does the choice.
    struct OverlayLook {
        std::uint64_t flagChanges = 0;
        std::uint64_t shownChanges = 0;
        std::string_view window;
        bool operator==(const OverlayLook&) const = default;
    };
    std::optional<OverlayLook> lastOverlayLook;

public:
    // --- Overlays; of several that are open the latest here is drawn, but a note that waits for
    // its button comes first ---
    TutorialOverlay& remindPurchaseButton = AddOverlay("remindPurchaseButton");
    TutorialOverlay& intro = AddOverlay("intro");
    TutorialOverlay& helpftue = AddOverlay("helpftue");
    TutorialOverlay& tap = AddOverlay("tap");
    TutorialOverlay& buyplants = AddOverlay("buyplants");
    TutorialOverlay& unlockClones = AddOverlay("unlockClones");
    TutorialOverlay& buyButtonFTUE = AddOverlay("buyButtonFTUE");
    TutorialOverlay& questIntro = AddOverlay("questIntro");
    TutorialOverlay& clonesIntro = AddOverlay("clonesIntro");
    TutorialOverlay& clonesPre = AddOverlay("clonesPre");
    TutorialOverlay& secondQuestIntro = AddOverlay("secondQuestIntro");
    TutorialOverlay& buyClonesQuestIntro = AddOverlay("buyClonesQuestIntro");
    TutorialOverlay& automatePlantsOne = AddOverlay("automatePlantsOne");
    TutorialOverlay& automatePlantsTwo = AddOverlay("automatePlantsTwo", "Production Info");
    TutorialOverlay& levelComplete = AddOverlay("levelComplete");
    TutorialOverlay& levelTwoReset = AddOverlay("levelTwoReset");
    TutorialOverlay& workersFTUEone = AddOverlay("workersFTUEone");
    TutorialOverlay& workersFTUEtwo = AddOverlay("workersFTUEtwo");
    TutorialOverlay& automateClones = AddOverlay("automateClones");
    TutorialOverlay& buildingUpgradeOne = AddOverlay("buildingUpgradeOne");
    TutorialOverlay& buildingUpgradeTwo = AddOverlay("buildingUpgradeTwo", "Building Upgrade");
    TutorialOverlay& buildingUpgradeThree = AddOverlay("buildingUpgradeThree", "Building Upgrade");
    TutorialOverlay& cardUpgradeFTUEArrow = AddOverlay("cardUpgradeFTUEArrow", "Card Upgrade");

    // --- The first cycles of Plants and Clones set these off ---
    ui::Window& harvest =
        Add<ui::Window>("FirstHarvest", "shell/tutorial/FirstHarvest", ui::Layer::Floating);
    ui::Particles& budsEmitter = harvest.Add<ui::Particles>("budsEmitter", "resources/buds");
    ui::Particles& plantsEmitter = harvest.Add<ui::Particles>("plantsEmitter", "lines/plants");

protected:
    void Start() override;
    void Update() override;

private:
    TutorialOverlay& AddOverlay(const std::string& name, std::string_view window = "Main");
    void AimArrows();
    void DrawOneOverlay();
    engine::Routine StartFTUE();
    void OnLevelUp();
    void StartScript();
    engine::Routine RunScript(int level, void (FTUEReborn::*pass)(), double pause);
    void CloseEverything();

    // --- What the scripts are written in ---
    static MagnorClasses::PlayerSave& Save();
    static bool Has(const std::string& step);
    static bool Between(const std::string& done, const std::string& next);
    static void Record(const std::string& step);
    static void Report(const std::string& name);
    /// True the first time it is asked about that runtime variable of the save.
    static bool FirstTime(const std::string& variable);
    static bool WindowIs(std::string_view name);
    static bool InfoWindowShows(const Business& line);
    static void ShowInfoArrow(bool shown);
    static bool GreenhouseIsInView();
    static void ViewBuds();
    static int QuestsCollected();
    /// Opens it with the guide's sound and reports `name`, if any. False when it was open already.
    static bool Show(TutorialOverlay& overlay, const std::string& name = "");

    // --- Level 1 ---
    void LevelOne();
    void LevelOneAlt();
    void AskConsent();
    void CloseLicenseAccept();
    void TapStep();
    void TapStepAlt();
    void BuyPlantsStep();
    void QuestIntroSteps(bool mayOpen);
    void ClonesSteps();
    void ClonesStepsAlt();
    void AutomatePlantsSteps(bool due, bool alt);
    void LevelCompleteSteps(bool alt);

    // --- Levels 2 and 3 ---
    void LevelTwo();
    void WorkerSteps();
    void AutomateClonesSteps();
    void LevelThree();

    /// Plants and Clones.
    Business* businessA1 = nullptr;
    Business* businessA2 = nullptr;
    /// Active while the consent is asked for.
    engine::Node& licenseAccept = Add("licenseAccept");

    // What has happened since the scene was loaded.
    bool buyButtonReminder = false;
    bool unlockClonesSet = false;
    bool clonesIntroSet = false;
    bool workersOneShown = false;
    bool ftue3Run = false;
    bool ftue3Run2 = false;
    bool buildingUpgradeTwoClosed = false;
    float clonesPreTimer = 0;
    float automate2timer = 0;
};

} // namespace game
