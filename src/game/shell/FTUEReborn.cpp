/*
 * Runs the tutorial for levels 1 to 3 by polling. `Start` registers the overlays and launches
 * `StartFTUE`, which waits for loading and then starts the script of the current level.
 * `RunScript` repeats that script's pass until the level changes, and `OnLevelUp` clears the hints
 * and starts the next. `Show` opens an overlay by its active flag, and `DrawOneOverlay` picks the
 * single one to be drawn. Finished steps are kept in the save, while the member flags last only as
 * long as this object.
 */
#include "game/shell/FTUEReborn.h"

#include "engine/ui/WindowStack.h"
#include "game/backend/PlayFabController.h"
#include "game/cards/CardUpgradeWindow.h"
#include "game/cards/ChainUpgrades.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/core/screens/ConsentWindows.h"
#include "game/production/Business.h"
#include "game/production/BusinessCanvasController.h"
#include "game/production/BusinessHandler.h"
#include "game/production/BuyPercentageButton.h"
#include "game/production/InfoProduction.h"
#include "game/production/WorkerDisplay.h"
#include "game/progression/quests/LevelComplete.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/progression/quests/QuestWindows.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/BottomBarController.h"
#include "game/shell/MainScreen.h"
#include "game/shell/TopBar.h"
#include "game/shell/settings/LanguageSelect.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace game {
namespace {

constexpr int singleBuysBeforeReminder = 16;

// Null while there are no quest cards, so callers have to check before going on to its button.
Quest* FirstQuest() {
    const auto cards = engine::Find<QuestHandler>()->Cards();
    return cards.empty() ? nullptr : cards.front();
}

/// Starts the services that need the player's consent.
void NoteConsent() {
    GlobalVariables::globalVariables()["LicenseAccepted"] = "true";
    engine::Find<ConsentWindows>()->CheckLicense();
}

} // namespace

FTUEReborn::FTUEReborn() {
    licenseAccept.SetActive(false);
    intro.AddOkayButton([this] {
        intro.SetActive(false);
        Record("Intro");
        Show(helpftue);
    });
    helpftue.AddOkayButton([this] {
        helpftue.SetActive(false);
        Record("HelpFTUE");
    });
    // The other variant closes this one when the quest is done.
    if (!PlayFabController::PFC->altStart) {
        buyClonesQuestIntro.AddOkayButton([this] {
            buyClonesQuestIntro.SetActive(false);
            Report("buy_clones_complete");
        });
    }
    levelTwoReset.AddOkayButton([this] {
        levelTwoReset.SetActive(false);
        Record("LevelTwoReset");
    });
    buildingUpgradeTwo.AddOkayButton([this] {
        buildingUpgradeTwo.SetActive(false);
        // Kept in a member and not recorded in the save, so it is forgotten when the scene is
        // loaded again.
        buildingUpgradeTwoClosed = true;
    });
    remindPurchaseButton.AddOkayButton([this] { remindPurchaseButton.SetActive(false); });
    AimArrows();
}

// The overlay members call this from their initialisers, so the list follows their declaration
// order, which `DrawOneOverlay` relies on. `overlays` has to be declared before them, or they
// would append to a vector not yet constructed.
TutorialOverlay& FTUEReborn::AddOverlay(const std::string& name, std::string_view window) {
    return *overlays.emplace_back(&Add<TutorialOverlay>(name, window));
}

/// The steps about a line use the arrows of its row instead.
void FTUEReborn::AimArrows() {
    using engine::Find;
    const auto buyAmount = [] { return &Find<BuyPercentageButton>()->percentageButton; };
    remindPurchaseButton.PointAt(buyAmount);
    buyButtonFTUE.PointAt(buyAmount);
    helpftue.PointAt(FirstQuest);
    questIntro.PointAt([] { return FirstQuest() ? &FirstQuest()->collectButton : nullptr; });
    levelComplete.PointAt([] { return &Find<QuestHandler>()->band.fullLevelCompleteButton; });
    workersFTUEone.PointAt([] { return &Find<WorkerDisplay>()->CollectButton(0); });
    workersFTUEtwo.PointAt([] { return &Find<TopBar>()->workerInfoButton; });
    buildingUpgradeOne.PointAt([] { return &Find<ChainUpgrades>()->ChainButton(0); });
    buildingUpgradeThree.PointAt(
        [] { return Find<ChainUpgrades>()->FindChild("frame/tiles/B1Speed/mainButton"); });
    cardUpgradeFTUEArrow.PointAt(
        [] { return Find<CardUpgradeWindow>()->FindDescendant("purchaseButton"); });
}

bool FTUEReborn::FTUEStepIsOpen() {
    // Asked for in every frame while a puff flies. Whether an overlay is active changes only
    // with the flags of nodes, which are counted, and a new overlay joins the list.
    struct Asked {
        std::uint64_t flagChanges = 0;
        const UIHandler* handler = nullptr;
        const FTUEReborn* tutorial = nullptr;
        size_t overlays = 0;
        bool operator==(const Asked&) const = default;
    };
    // The answer is kept per thread. `asked` starts empty, so the first call always works it out.
    thread_local std::optional<Asked> asked;
    thread_local bool open = false;
    const UIHandler& handler = *UIHandler::UIH;
    const FTUEReborn* tutorial = engine::Find<FTUEReborn>().Get();
    const Asked now{engine::Node::FlagChanges(), &handler, tutorial, handler.FTUEObjects.size()};
    if (std::exchange(asked, now) == now) {
        return open;
    }
    // Asked about by itself because `Start` keeps the second worker hint out of `FTUEObjects`.
    open = (tutorial && tutorial->workersFTUEtwo.IsActive()) ||
           std::ranges::any_of(handler.FTUEObjects,
                               [](const auto& overlay) { return overlay && overlay->IsActive(); });
    return open;
}

void FTUEReborn::Start() {
    UIHandler::UIH->FTUEObjects.emplace_back(licenseAccept);
    for (TutorialOverlay* overlay : overlays) {
        // The worker panel, which the second worker hint asks for, opens only while none of
        // these is up.
        if (overlay != &workersFTUEtwo && overlay != &helpftue &&
            overlay != &cardUpgradeFTUEArrow) {
            UIHandler::UIH->FTUEObjects.emplace_back(overlay);
        }
    }
    GameHandler::GH->AddReminderPopup(remindPurchaseButton);
    budsEmitter.SetTarget(engine::Find<MainScreen>()->FindDescendant("resourceAText"));
    StartRoutine(StartFTUE());
}

engine::Routine FTUEReborn::StartFTUE() {
    while (!GameHandler::GH->loadingComplete) {
        co_await engine::NextFrame{};
    }
    // Consent given in an earlier session is on record, yet it still has to be passed on in this
    // one.
    if (Has("LicenseAccept")) {
        NoteConsent();
    }
    harvest.SetActive(Save().PlayerLevel == 1);
    if (platform::ThisDevice().tutorial == platform::Tutorial::Skipped) {
        // Counts the reminder as already shown, so that `Update` does not open it when the
        // tutorial is skipped.
        buyButtonReminder = true;
        co_return;
    }
    businessA1 = engine::Find<BusinessHandler>()->FindLine("A", 1);
    businessA2 = engine::Find<BusinessHandler>()->FindLine("A", 2);
    if (!businessA1 || !businessA2) {
        engine::Log(businessA1 ? "BusinessA2 null" : "BusinessA1 null");
        co_return;
    }
    // Subscribed only once both lines are known, because `CloseEverything`, which a level-up runs,
    // dereferences them unchecked.
    LevelComplete::OnLevelUp.Subscribe(this, &FTUEReborn::OnLevelUp);
    StartScript();
}

void FTUEReborn::OnLevelUp() {
    // Has to run before the new script starts, or it could close that script's first hint.
    CloseEverything();
    if (Save().PlayerLevel == 3 && FirstTime("FTUESafetyLevel3")) {
        After(1, [] { PlayFabController::PFC->FtueSafety("level3"); });
    }
    StartScript();
}

void FTUEReborn::StartScript() {
    const int level = Save().PlayerLevel;
    if (level == 1 && PlayFabController::PFC->altStart) {
        StartRoutine(RunScript(level, &FTUEReborn::LevelOneAlt, 0.1));
    } else if (level >= 1 && level <= 3) {
        // The table counts from 0, so level 2 takes `passes.at(1)`, which is `LevelTwo`. From
        // level 4 on no script starts.
        constexpr std::array passes{&FTUEReborn::LevelOne, &FTUEReborn::LevelTwo,
                                    &FTUEReborn::LevelThree};
        StartRoutine(RunScript(level, passes.at(level - 1), 0.2));
    }
}

// The level is tested before each pass, so after a level-up the old script wakes once more and
// ends without acting. A pass runs again and again, so it has to tolerate finding its step already
// open or done.
engine::Routine FTUEReborn::RunScript(int level, void (FTUEReborn::*pass)(), double pause) {
    while (Save().PlayerLevel == level) {
        (this->*pass)();
        co_await engine::Seconds{pause};
    }
}

/// A hint that the player has outrun would otherwise stay, with no script left to close it.
void FTUEReborn::CloseEverything() {
    for (TutorialOverlay* overlay : overlays) {
        overlay->SetActive(false);
    }
    for (Business* line : {businessA1, businessA2}) {
        line->upgradeTutorialArrow.SetActive(false);
    }
    ShowInfoArrow(false);
    engine::Find<ChainUpgrades>()->AllowGlobalUpgrades(true);
    ftueRequiresArrow = false;
}

void FTUEReborn::Update() {
    // Opens at the 16th single purchase at the earliest, and waits for the main window and for
    // other steps to close. The flag is set along with it, so this happens once per load.
    if (buyButtonReminderCount >= singleBuysBeforeReminder && !buyButtonReminder &&
        WindowIs("Main") && !FTUEStepIsOpen()) {
        buyButtonReminder = true;
        remindPurchaseButton.SetActive(true);
    }
    if (remindPurchaseButton.IsActiveSelf() && !WindowIs("Main")) {
        remindPurchaseButton.SetActive(false);
    }
    DrawOneOverlay();
}

void FTUEReborn::DrawOneOverlay() {
    const OverlayLook look{engine::Node::FlagChanges(), engine::Node::ShownChanges(),
                           UIHandler::UIH->CurrentOpenWindow};
    // An unchanged look means that even the `Covering` query can be skipped. The first call has
    // nothing stored and always goes on.
    if (std::exchange(lastOverlayLook, look) == look) {
        return;
    }
    // Small dialogs leave "Main" as the open window, yet block what a hint points at.
    const bool covered = WindowIs("Main") && engine::Shared<ui::WindowStack>().Covering(
                                                 *engine::Find<BottomBarController>());
    // Which one is drawn follows from the overlays' flags and the open window alone.
    const OverlayChoice choice{engine::Node::FlagChanges(), UIHandler::UIH->CurrentOpenWindow,
                               covered};
    // A change in what is shown need not change the choice: when flags, window and `covered` all
    // match the last ones, the loops are skipped.
    if (std::exchange(lastOverlayChoice, choice) == choice) {
        return;
    }
    TutorialOverlay* drawn = nullptr;
    for (TutorialOverlay* overlay : overlays) {
        // The first open overlay with an okay button holds its place; if none has one, the last
        // open overlay wins. With `intro` and `tap` both open, `intro` stays although `tap` comes
        // later in the list.
        if (!covered && overlay->IsActiveSelf() && WindowIs(overlay->window) &&
            (!drawn || !drawn->HasOkayButton())) {
            drawn = overlay;
        }
    }
    for (TutorialOverlay* overlay : overlays) {
        // Disables rather than deactivates, since `Show` and others read the active flag to know
        // which steps are open.
        overlay->SetEnabled(overlay == drawn);
    }
}

void FTUEReborn::AskConsent() {
    // Can be called repeatedly: the active node holds it back while the question is up, and the
    // record once it is answered.
    if (!Has("LicenseAccept") && !licenseAccept.IsActiveSelf()) {
        licenseAccept.SetActive(true);
        Report("license_start");
        engine::Find<ConsentWindows>()->Ask([this] { CloseLicenseAccept(); });
    }
}

void FTUEReborn::CloseLicenseAccept() {
    licenseAccept.SetActive(false);
    Report("license_accept");
    Record("LicenseAccept");
    NoteConsent();
    if (const std::string& language = platform::ThisDevice().systemLanguage;
        language != "English") {
        engine::Find<LanguageSelect>()->onLanuageSelectNoReset(language);
    }
}

MagnorClasses::PlayerSave& FTUEReborn::Save() {
    return *GameHandler::GH->PlayerSave;
}

bool FTUEReborn::Has(const std::string& step) {
    // Tests for the key, not its value, so a step stored as false would count as finished too.
    return Save().FTUESteps.contains(step);
}

bool FTUEReborn::Between(const std::string& done, const std::string& next) {
    return Has(done) && !Has(next);
}

void FTUEReborn::Record(const std::string& step) {
    Save().FTUESteps[step] = true;
}

void FTUEReborn::Report(const std::string& name) {
    PlayFabController::PFC->FTUEEvent(name);
}

bool FTUEReborn::FirstTime(const std::string& variable) {
    // `operator[]` creates a missing entry as an empty string, so the first call finds it empty
    // and leaves "true" behind; a second call returns false. Asking uses up the answer, so ask
    // only when ready to act on it.
    return std::exchange(Save().RuntimeVariables[variable], "true").empty();
}

bool FTUEReborn::WindowIs(std::string_view name) {
    return UIHandler::UIH->CurrentOpenWindow == name;
}

bool FTUEReborn::InfoWindowShows(const Business& line) {
    // Compares the state objects themselves, so an info window that is open on another line does
    // not count.
    return WindowIs("Production Info") &&
           engine::Find<InfoProduction>()->currentBusinessState.Get() == line.BusinessState.Get();
}

void FTUEReborn::ShowInfoArrow(bool shown) {
    engine::Find<InfoProduction>()->FTUEArrow.SetActive(shown);
}

bool FTUEReborn::GreenhouseIsInView() {
    return WindowIs("Main") && engine::Find<BusinessCanvasController>()->state == "BudsOpen";
}

void FTUEReborn::ViewBuds() {
    engine::Find<BusinessCanvasController>()->OnBudsClick(false);
}

int FTUEReborn::QuestsCollected() {
    return static_cast<int>(engine::Find<QuestHandler>()->levelProgress[0]);
}

bool FTUEReborn::Show(TutorialOverlay& overlay, const std::string& name) {
    // Lets a script call this on every pass: while the overlay is open, neither the sound nor the
    // report is repeated.
    if (overlay.IsActiveSelf()) {
        return false;
    }
    overlay.SetActive(true);
    AudioPlayer::FTUEFX();
    if (!name.empty()) {
        Report(name);
    }
    return true;
}

} // namespace game
