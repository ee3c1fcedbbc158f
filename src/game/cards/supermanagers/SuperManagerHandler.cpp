/*
 * Owns the roster: title data gives the settings, the save gives the managers, and a draw or a
 * merge adds one through Welcome. Update feeds play time to the clocks of managers at work or
 * rest; ManageAssignment then frees those whose work is over, and ShowRoster passes the result to
 * the lines, the line window and the shop shelf. Those two go in that order, because ShowRoster
 * reads the assignments as they stand. Store puts the roster into the running save, and Save also
 * has it written.
 */
#include "game/cards/supermanagers/SuperManagerHandler.h"

#include "engine/World.h"
#include "game/cards/DebugLog.h"
#include "game/cards/supermanagers/ManagerReveal.h"
#include "game/cards/supermanagers/ManagerRules.h"
#include "game/cards/supermanagers/ManagerShopSection.h"
#include "game/cards/supermanagers/ManagerTutorial.h"
#include "game/cards/supermanagers/ManagerUpgradeEffect.h"
#include "game/cards/supermanagers/SuperManagerWindow.h"
#include "game/core/GameHandler.h"
#include "game/production/Business.h"
#include "game/production/BusinessHandler.h"
#include "game/production/InfoWindow.h"
#include "game/progression/research/ResearchController.h"
#include "game/shell/StaticCounters.h"

namespace game {
namespace {

using ManagerRules::State;
using ManagerRules::StateOf;

constexpr const char* rosterKey = "SuperManagers";
constexpr const char* purchasesKey = "SuperManagersPurchased";
constexpr int activeTimeResearch = 22;
/// Single frames would be lost in the rounding of a clock that has run for hours.
constexpr float tickSeconds = 0.25F;

/// The roster's entry among the save's runtime variables.
struct StoredRoster {
    std::vector<SuperManagerHandler::Manager> Managers;
    int Purchased = 0;
    bool TutorialDone = false;

    ENGINE_RECORD(StoredRoster, Managers, Purchased, TutorialDone);
};

/// The settings as last read, and the text they were read from: a reload reads the same title
/// data again, and reading it anew would give what is kept.
struct ReadSettings {
    std::optional<std::string> text;
    std::optional<SuperManagerSettings> settings;
};

// A text that cannot be parsed is remembered too, with empty settings, so it is not tried again on
// the next reload.
const std::optional<SuperManagerSettings>& SettingsOf(const std::string& text) {
    ReadSettings& last = engine::Shared<ReadSettings>();
    if (last.text != text) {
        last.settings = engine::TryFromJsonText<SuperManagerSettings>(text);
        last.text = text;
    }
    return last.settings;
}

int Purchases() {
    const auto& store = GlobalVariables::globalVariables();
    const auto found = store.find(purchasesKey);
    return found == store.end() ? 0 : engine::ParseInt(found->second).value_or(0);
}

std::string DrawType() {
    // The upper bound is exclusive: the roll runs from 1 to 99, as TypeOfRoll expects.
    const int roll = engine::RandomRange(1, 100);
    std::string type = ManagerRules::TypeOfRoll(roll);
    DebugLog("Purchase manager rolled: {} choose type: {}", roll, type);
    return type;
}

// The chances are weights and need not add up to 100: with 6, 3 and 1 the total is 10 and the roll
// runs from 1 to 10. The settings must hold all three.
std::string DrawRarity(const SuperManagerSettings& settings) {
    int total = 0;
    for (const std::string_view rarity : ManagerRules::rarities) {
        total += settings.Chances.at(std::string(rarity));
    }
    const int roll = engine::RandomRange(1, total + 1);
    std::string rarity = ManagerRules::RarityOfRoll(settings, roll);
    DebugLog("Purchase manager rolled: {} choose rarity: {}", roll, rarity);
    return rarity;
}

// With work and rest both ending at the moment they start, neither has time left. `CurrentTimer`
// is left alone; Assign sets it to zero.
void MakeReady(SuperManagerModel& manager) {
    manager.IsCooldown = false;
    manager.SetTime = manager.EndTime = manager.CooldownEndTime = GameHandler::GH->timeNowUTC;
}

} // namespace

SuperManagerHandler::SuperManagerHandler()
    : window(Add<SuperManagerWindow>("Roster", *this)), reveal(Add<ManagerReveal>("ManagerReveal")),
      tutorial(Add<ManagerTutorial>("ManagerTutorial", *this, window)) {
    Add<ManagerUpgradeEffect>("ManagerUpgradeEffect");
    reveal.Closed.Subscribe(this, [this] {
        window.InstantiateNewManager();
        OnWindowClosed.Raise();
    });
    tutorial.Finished.Subscribe(this, &SuperManagerHandler::Save);
}

void SuperManagerHandler::OnCreate() {
    const platform::SharedDocuments& titleData = PlayFabController::PFC->TitleDataResult;
    const auto text = titleData.find("SuperManagerSettings");
    // Gives the conditional below a named object of the same type, so that it yields a reference
    // and not a copy.
    const std::optional<SuperManagerSettings> absent;
    const std::optional<SuperManagerSettings>& settings =
        text == titleData.end() ? absent : SettingsOf(*text->second);
    // Absent or unreadable settings become default ones. A missing key then bars drawing, but the
    // saved managers still load.
    superManagerSettings = settings.value_or(SuperManagerSettings{});
    const std::vector<std::string> missing = ManagerRules::MissingKeys(superManagerSettings);
    settingsComplete = missing.empty();
    if (!settingsComplete) {
        engine::LogError(settings ? "SuperManagerSettings lacks " + missing.front()
                                  : "SuperManagerSettings is missing or cannot be read");
    }
    LoadSuperManagers();
}

void SuperManagerHandler::Start() {
    // Clears assignments that the saved clocks show to be over; the result is not needed, since
    // the roster is shown in any case.
    ManageAssignment();
    ShowRoster();
    // The save that the root writes by itself carries the clocks as they were last stored.
    Every(5, [this] {
        if (std::exchange(clocksMoved, false)) {
            Store();
        }
    });
}

void SuperManagerHandler::Update() {
    uncounted += engine::DeltaTime();
    if (uncounted >= tickSeconds) {
        // Hands over all the time gathered, not just a quarter second: frames of 0.1 s reach 0.3
        // at the third, and 0.3 is passed on.
        FastForwardSuperManagers(std::exchange(uncounted, 0));
    }
}

void SuperManagerHandler::OnApplicationFocus(bool focused) {
    if (!focused) {
        Store();
    }
}

void SuperManagerHandler::BuildNewManager(std::string_view inputRarity, std::string_view inputType,
                                          bool isDrop) {
    DebugLog("Super Manager called to build manager, rarity: {} type: {} isDrop? {}", inputRarity,
             inputType, isDrop ? "True" : "False");
    if (!settingsComplete) {
        engine::LogError("No super manager can be drawn without its settings");
        engine::Defer(this, [this] { OnWindowClosed.Raise(); });
        return;
    }
    std::string rarity(inputRarity);
    // A purchase passes an empty word and so has its rarity drawn. `inputType` goes to the log
    // only.
    if (!ManagerRules::RarityIndex(rarity)) {
        DebugLog("Super Manager input rarity not found: {}", inputRarity);
        rarity = DrawRarity(superManagerSettings);
    }
    Welcome(ManagerRules::Draw(superManagerSettings, rarity, DrawType()));
}

void SuperManagerHandler::Merge(const std::vector<Manager>& sources) {
    SuperManagerModel merged = ManagerRules::Merged(sources, DrawType());
    PlayFabController::PFC->Log(LogPriority::Low,
                                fmt::format("Merge confirmed, total time: {} totalMulti: {}",
                                            merged.Time, merged.Multiplier));
    // By record, because ids need not be unique.
    for (const Manager& source : sources) {
        std::erase(superManagersList, source);
    }
    Welcome(std::move(merged));
}

void SuperManagerHandler::Welcome(SuperManagerModel manager) {
    manager.IsNew = true;
    MakeReady(manager);
    // The reveal must come before the push_back, which moves the model away.
    reveal.NewManagerAnimation(manager);
    superManagersList.push_back(std::make_shared<SuperManagerModel>(std::move(manager)));
    ShowRoster();
    Save();
}

int SuperManagerHandler::PurchasePrice() const {
    // After 3 purchases the key is "3"; after 20 it stays "14".
    const int step = std::clamp(Purchases(), 0, ManagerRules::lastPriceStep);
    return superManagerSettings.Prices.value_or(std::to_string(step), 0);
}

void SuperManagerHandler::PurchaseManager() {
    // Read before the counter rises, or the player would pay the next step's price.
    const int price = PurchasePrice();
    AddToStaticCounter(purchasesKey, 1);
    AddToStaticCounter("InvestedCash", price);
    PlayFabController::PFC->CloudSpendCash(price);
    BuildNewManager("", "", false);
}

SuperManagerHandler::Manager SuperManagerHandler::ManagerOn(std::string_view line) const {
    const auto found = std::ranges::find_if(superManagersList, [line](const Manager& manager) {
        return manager->IsAssigned && manager->AssignedTo == line;
    });
    return found == superManagersList.end() ? nullptr : *found;
}

void SuperManagerHandler::Assign(const Manager& manager, const std::string& line) {
    if (const Manager replaced = ManagerOn(line)) {
        // Puts the start of the clock at the end of the work, so that ManageAssignment finds the
        // work over and frees the line. Without this, ManagerOn could still return the old
        // manager.
        replaced->SetTime = replaced->EndTime;
    }
    // With a research total of 1.5 and a `Time` of 20, work lasts 30 minutes; a cooldown of 60
    // then ends 90 minutes after the start. The research does not stretch the cooldown here.
    const float minutes =
        ResearchController::Total(activeTimeResearch) * static_cast<float>(manager->Time);
    manager->SetTime = GameHandler::GH->timeNowUTC;
    manager->EndTime = manager->SetTime.AddMinutes(minutes);
    manager->CooldownEndTime =
        manager->EndTime.AddMinutes(ManagerRules::CooldownMinutes(superManagerSettings, *manager));
    manager->CurrentTimer = 0;
    manager->IsAssigned = true;
    manager->AssignedTo = line;
    ManageAssignment();
    ShowRoster();
    Save();
}

void SuperManagerHandler::EndCooldown(SuperManagerModel& manager) {
    MakeReady(manager);
    Save();
}

void SuperManagerHandler::FastForwardSuperManagers(float seconds) {
    for (const Manager& manager : superManagersList) {
        // Ready managers have no running clock, so an idle roster sets no flag and causes no
        // store.
        if (StateOf(*manager) != State::Ready) {
            manager->CurrentTimer += seconds;
            clocksMoved = true;
        }
    }
    // A cooldown that ends changes no line, so only an assignment that has worn off calls for
    // ShowRoster.
    if (clocksMoved && ManageAssignment()) {
        ShowRoster();
    }
}

bool SuperManagerHandler::ManageAssignment() {
    bool woreOff = false;
    for (const Manager& manager : superManagersList) {
        const State state = StateOf(*manager);
        manager->IsCooldown = state == State::Cooldown;
        if (manager->IsAssigned && state != State::Active) {
            manager->IsAssigned = false;
            manager->AssignedTo.clear();
            woreOff = true;
        }
    }
    return woreOff;
}

void SuperManagerHandler::ShowRoster() {
    for (Business* line : engine::Find<BusinessHandler>()->Businesses) {
        const Manager manager = ManagerOn(line->ThisBusiness.Name);
        // A "Power" manager with multiplier 5 gives the factors 1, 5 and 1. A line without a
        // manager gets 1 for all three, which undoes what the last one gave.
        const auto factor = [&manager](std::string_view type) {
            return manager && manager->Type == type ? manager->Multiplier : 1;
        };
        line->assignedManagerModel = manager;
        line->managerSpeedMulti = factor("Speed");
        line->managerPowerMulti = factor("Power");
        line->managerMagicMulti = factor("Magic");
    }
    if (InfoWindow& lineWindow = *engine::Find<InfoWindow>(); lineWindow.IsShown()) {
        lineWindow.LoadAndUpdate();
    }
    if (const auto& shelf = engine::Find<ManagerShopSection>()) {
        shelf->SetActive(settingsComplete && !superManagersList.empty());
    }
}

void SuperManagerHandler::OpenSuperManagerWindow() {
    ++ftueStep;
    const InfoWindow& lineWindow = *engine::Find<InfoWindow>();
    window.Open(lineWindow.businessVname, lineWindow.businessName);
}

void SuperManagerHandler::LoadSuperManagers() {
    const auto& variables = GameHandler::GH->PlayerSave->RuntimeVariables;
    // Without an entry, "{}" stands for no managers, no purchases and a tutorial not done. An
    // entry that cannot be read leaves the roster and both global variables untouched.
    const auto stored = engine::TryFromJsonText<StoredRoster>(variables.value_or(rosterKey, "{}"));
    if (!stored) {
        engine::LogError("The saved super managers cannot be read");
        return;
    }
    superManagersList = stored->Managers;
    // The loops over the roster follow these pointers without a test.
    std::erase(superManagersList, nullptr);
    GlobalVariables::globalVariables()[purchasesKey] = std::to_string(stored->Purchased);
    ManagerTutorial::SetDone(stored->TutorialDone);
}

void SuperManagerHandler::Store() {
    // An empty roster writes nothing, so an entry that could not be read stays in the save until a
    // manager is added.
    if (!superManagersList.empty()) {
        GameHandler::GH->PlayerSave->RuntimeVariables[rosterKey] = engine::ToJsonText(
            StoredRoster{superManagersList, Purchases(), ManagerTutorial::IsDone()});
    }
}

void SuperManagerHandler::Save() {
    Store();
    PlayFabController::PFC->SetUserData(false);
}

} // namespace game
