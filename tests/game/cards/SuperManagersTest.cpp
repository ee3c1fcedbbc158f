/*
 * Checks the hiring, boosting, resting, merging and selling of managers, first through plain rule
 * functions on hand-made rosters and then in a running game. The game tests change the handler's
 * live roster and settings in place, act through the roster window with scripts of taps, and read
 * the outcome from the production line, the balance or the roster. The game must have been started
 * before the fixture's accessors are used, because they dereference whatever the engine finds.
 * Balances are granted on the server first and then refreshed in the game.
 */
#include "engine/Json.h"
#include "game/backend/PlayFabController.h"
#include "game/cards/supermanagers/ManagerRules.h"
#include "game/cards/supermanagers/ManagerShopSection.h"
#include "game/cards/supermanagers/SuperManager.h"
#include "game/cards/supermanagers/SuperManagerHandler.h"
#include "game/cards/supermanagers/SuperManagerWindow.h"
#include "game/core/GlobalVariables.h"
#include "game/core/Inventory.h"
#include "game/production/Business.h"
#include "game/production/BusinessHandler.h"
#include "game/progression/research/ResearchController.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace ManagerRules;

// Each call gives a separate object, so two managers made with the same id still differ as
// pointers, which the merge test relies on. End times and flags keep the model's defaults.
Manager Make(int id, const std::string& rarity, const std::string& type = "Power",
             int multiplier = 2, int minutes = 10) {
    auto manager = std::make_shared<SuperManagerModel>();
    manager->Id = id;
    manager->Rarity = rarity;
    manager->Type = type;
    manager->Multiplier = multiplier;
    manager->Time = minutes;
    return manager;
}

// Chances add up along the list: with 60, 30 and 10, a roll up to 60 is uncommon, 61 to 90 epic
// and 91 legendary. The settings' keys are capitalised, the names returned are not.
TEST(ManagerRules, RollsAndPricesChangeAtTheirBounds) {
    SuperManagerSettings settings;
    settings.Chances = {{"Uncommon", 60}, {"Epic", 30}, {"Legendary", 10}};
    for (const auto& [roll, rarity] :
         {std::pair{60, "uncommon"}, {61, "epic"}, {90, "epic"}, {91, "legendary"}}) {
        EXPECT_EQ(RarityOfRoll(settings, roll), rarity);
    }
    for (const auto& [roll, type] :
         {std::pair{35, "Power"}, {36, "Magic"}, {70, "Magic"}, {71, "Speed"}}) {
        EXPECT_EQ(TypeOfRoll(roll), type);
    }
    // 450 seconds hold seven whole minutes and cost 7; 299 hold four and still cost 5, as does no
    // time at all.
    for (const auto& [seconds, price] : {std::pair{0, 5}, {299, 5}, {450, 7}}) {
        EXPECT_EQ(SkipPrice(seconds), price);
    }
    EXPECT_FALSE(RarityIndex("LEGENDARY"));
}

TEST(ManagerRules, NewOnesAreListedFirstAndRestingOnesLast) {
    const std::vector roster{Make(1, "legendary"), Make(2, "uncommon"), Make(3, "Epic"),
                             Make(4, "uncommon"),  Make(5, "epic"),     Make(6, "Legendary")};
    // IsCooldown stays unset here: a cooldown ending a minute after the work is enough to send
    // this legendary behind the uncommon ones.
    roster[0]->CooldownEndTime = roster[0]->EndTime.AddMinutes(1);
    roster[1]->IsNew = true;
    std::vector<int> ids;
    for (const Manager& manager : DisplayOrder(roster)) {
        ids.push_back(manager->Id);
    }
    // The new uncommon 2 leads, then rarity falls from legendary 6 through the epics to uncommon
    // 4, with resting 1 at the end. Of the two epics, the later in the roster comes first, and the
    // capital in "Epic" makes no difference.
    EXPECT_THAT(ids, testing::ElementsAre(2, 6, 5, 3, 4, 1));
}

// Being a Lifetime lets a test hand itself to Subscribe as the owner of its callback.
class SuperManagers : public GameTest, public engine::Lifetime {
protected:
    void SetUp() override {
        Play("include parts/past-the-tutorial.txt\nstore PlayerSave/PlayerLevel 5");
        Start();
    }

    // Looked up anew on each call, so these also work after a restart has replaced the objects; a
    // reference kept from before it would not.
    static SuperManagerHandler& roster() { return *engine::Find<SuperManagerHandler>(); }
    static std::vector<Manager>& managers() { return roster().superManagersList; }
    static Business& plants() { return *engine::Find<BusinessHandler>()->resourceA1; }
    static void OpenRoster() { engine::Find<SuperManagerWindow>()->Open("Plants", "Plants"); }
    static bool CanTap(std::string_view path) {
        // The cast is to a reference, so a path that leads to something other than a button throws
        // instead of counting as not tappable.
        return dynamic_cast<ui::Button&>(drive::RequireShown(path)).IsInteractable();
    }

    /// Tops the balance up to that amount.
    void Have(const std::string& type, const std::string& currency, int amount) {
        // Only the difference is granted, so a second call with price + 1 adds a single coin. The
        // reward's name and the currency's code must mean the same money, since one is granted and
        // the other measured.
        const int missing = amount - Balance(currency);
        rig.WithPlayer([&](server::Player& player) { player.GrantReward(type, missing); });
        engine::Find<Inventory>()->RefreshInventory(true);
        rig.Wait(0.2);
    }
};

TEST_F(SuperManagers, EachKindHasItsOwnFaceWhateverItsRarity) {
    std::set<std::string> faces;
    for (const char* type : {"Speed", "Power", "Magic"}) {
        faces.insert(SuperManager::Portrait(*Make(1, "uncommon", type)));
        EXPECT_EQ(SuperManager::Portrait(*Make(1, "uncommon", type)),
                  SuperManager::Portrait(*Make(1, "legendary", type)));
    }
    // Three entries in the set prove that no two kinds share a portrait. A kind that is not known
    // falls back to the power portrait.
    EXPECT_EQ(faces.size(), 3);
    EXPECT_EQ(SuperManager::Portrait(*Make(1, "epic", "Unknown")), "characters/manager_power");
}

TEST_F(SuperManagers, DrawsStayWithinTheSettings) {
    auto& settings = roster().superManagerSettings;
    // The upper bound is excluded: 30 to 32 gives 30 or 31, and 500 draws make it practically
    // certain that both turn up. Equal bounds give exactly that value, here 77.
    settings.TimeVariables["EpicMin"] = 30;
    settings.TimeVariables["EpicMax"] = 32;
    settings.SpeedVariables["EpicMin"] = settings.SpeedVariables["EpicMax"] = 77;
    std::set<int> times;
    for (int draw = 0; draw < 500; ++draw) {
        const SuperManagerModel manager = Draw(settings, "Epic", "Speed");
        times.insert(manager.Time);
        EXPECT_EQ(manager.Multiplier, 77);
        EXPECT_EQ(manager.Rarity, "Epic");
        EXPECT_THAT(manager.DisplayName, testing::MatchesRegex("[A-Z][a-z]+ [A-Z][a-z]+"));
        EXPECT_THAT(manager.DisplayName, testing::Not(testing::ContainsRegex("^(Adara|Zella)")));
    }
    EXPECT_THAT(times, testing::ElementsAre(30, 31));
}

TEST_F(SuperManagers, AManagerBoostsOneThingUntilItsTimeIsUpEvenAcrossARestart) {
    // The three figures stand in the order of the types below, so the index of the boosted type is
    // also the index of the figure that must grow. GetSpeed is the length of a cycle, hence the
    // inverse for a rate.
    const auto measure = [] {
        const double rate = 1 / plants().GetSpeed();
        const double output = plants().GetProduction(false);
        return std::array{rate, output, 1.0 * plants().BusinessState->CurrentMagicPower};
    };
    const auto plain = measure();
    const std::array types{"Speed", "Power", "Magic"};
    for (size_t boosted = 0; boosted < types.size(); ++boosted) {
        SCOPED_TRACE(types[boosted]);
        roster().Assign(managers().emplace_back(Make(1, "epic", types[boosted], 4, 1)), "Plants");
        // The manager works for one minute. 30 and 20 seconds of play around eight closed hours
        // use up 50 seconds of it, so the boost must still stand; the 15 seconds waited afterwards
        // take it past the end.
        Play("wait 30s\nclose 8h\nwait 20s");
        auto expected = plain;
        expected[boosted] *= 4;
        EXPECT_THAT(measure(), testing::Pointwise(testing::DoubleNear(1e-4), expected));
        rig.Wait(15);
        EXPECT_EQ(measure(), plain);
        EXPECT_TRUE(managers().back()->IsCooldown);
    }
}

TEST_F(SuperManagers, ResearchLengthensTheWorkButNotTheRest) {
    // Must be in place before Assign, which sets the times checked below. The 10 minutes of work
    // become 15 through the 1.5, while the rest is 2.5 times the plain 10, so 25 and not 37.5.
    auto& total = ResearchController::Controller->AllResearchTargetInfo.emplace_back();
    total.TargetCategory = 22;
    total.Amount = 1.5F;
    roster().superManagerSettings.EpicCooldown = 2.5F;
    const Manager manager = managers().emplace_back(Make(1, "epic"));
    roster().Assign(manager, "Plants");
    EXPECT_EQ((manager->EndTime - manager->SetTime).TotalMinutes(), 15);
    EXPECT_EQ((manager->CooldownEndTime - manager->EndTime).TotalMinutes(), 25);
}

TEST_F(SuperManagers, AReplacedManagerRestsUntilWokenWithDiamonds) {
    managers() = {Make(1, "uncommon", "Power", 2, 200), Make(2, "epic", "Speed", 5),
                  Make(3, "epic")};
    // Working on another line keeps the third manager out of the list that the window shows for
    // Plants.
    roster().Assign(managers()[2], "Clones");
    OpenRoster();
    Play(R"(absent "SuperManager 3"
            tap "SuperManager 1/assignButton"
            tap "SuperManager 2/assignButton"
            tap Replace/confirmButton
            expect "assignedList/SuperManager 2" Remaining
            expect "unassignedList/SuperManager 1" Cooldown)");
    // A multiplier of 1 is no boost: the replaced manager's power is gone at once, not when its
    // 200 minutes would have ended.
    EXPECT_EQ(plants().managerPowerMulti, 1);
    EXPECT_EQ(plants().managerSpeedMulti, 5);

    // Read off the button because the price depends on the rest that is left. Having exactly that
    // amount is not enough; one diamond more is, and that one remains.
    const int price = std::stoi(TextOf("unassignedList/refreshButton"));
    Have("diamonds", "DM", price);
    EXPECT_FALSE(CanTap("unassignedList/refreshButton"));
    Have("diamonds", "DM", price + 1);
    Play("tap unassignedList/refreshButton\nexpect unassignedList/assignButton");
    EXPECT_EQ(Balance("DM"), 1);
}

TEST_F(SuperManagers, AMergeRemovesOnlyTheChosenEvenWhenIdsRepeat) {
    // Shares its id with the first epic. Keeping the pointer lets the test tell by identity which
    // of the two survived.
    const Manager twin = Make(1, "legendary");
    managers() = {Make(1, "epic", "Power", 2, 15), Make(2, "Epic", "Power", 2, 15),
                  Make(3, "epic", "Power", 3, 15), twin};
    Have("cash", "CS", mergePrice);
    OpenRoster();
    SuperManagerWindow& window = *engine::Find<SuperManagerWindow>();
    Play("tap mergeModeButton");
    // The legendary is picked second, after an epic has set the rarity, and must not join the
    // selection. "Epic" and "epic" do go together.
    for (const int index : {0, 3, 1, 2}) {
        window.ToggleSelection(managers()[index]);
    }
    EXPECT_FALSE(CanTap("Merge/confirmButton"));
    Have("cash", "CS", mergePrice + 1);
    Play("tap Merge/confirmButton");

    ASSERT_EQ(managers().size(), 2);
    EXPECT_EQ(managers()[0], twin);
    // Both values match one and a half times the average with the half rounded up: (2 + 2 + 3) / 3
    // * 1.5 is 3.5 and gives 4, 15 * 1.5 is 22.5 and gives 23.
    EXPECT_EQ(managers()[1]->Multiplier, 4);
    EXPECT_EQ(managers()[1]->Time, 23);
    EXPECT_EQ(Balance("CS"), 1);
}

TEST_F(SuperManagers, APurchaseNeedsMoreThanItsPriceWhichKeepsRising) {
    // A copy, since the handler that holds the prices does not outlive the kill below.
    const auto prices = roster().superManagerSettings.Prices;
    Have("cash", "CS", prices.at("0"));
    OpenRoster();
    EXPECT_FALSE(CanTap("Roster/purchaseButton"));
    Have("cash", "CS", prices.at("0") + 1);
    Play("tap Roster/purchaseButton\nuntil unassignedList/newMark\nabsent mergeToast");
    EXPECT_EQ(Balance("CS"), 1);

    rig.Kill();
    Start();
    EXPECT_EQ(managers().size(), 1);
    EXPECT_EQ(roster().PurchasePrice(), prices.at("1"));
    // Prices are keyed by the number bought so far, as text. Past the last key the price stays at
    // that of "14".
    GlobalVariables::globalVariables()["SuperManagersPurchased"] = "20";
    EXPECT_EQ(roster().PurchasePrice(), prices.at("14"));
}

TEST_F(SuperManagers, ADropIsRevealedOnceAndOpensTheShopsShelf) {
    const auto& shelf = roster().Add<ManagerShopSection>("shelf");
    EXPECT_FALSE(shelf.IsActiveSelf());
    int closed = 0;
    roster().OnWindowClosed.Subscribe(this, [&closed] { ++closed; });

    roster().BuildNewManager("legendary", "", true);
    // Two taps bring the reveal to the rarity without closing it, and the third closes it. The
    // long wait afterwards would expose a second reveal or a second closing.
    Play("tap skipButton 2\nexpect ManagerReveal/rarityText legendary");
    EXPECT_EQ(closed, 0);
    Play("tap skipButton\nwait 1s\nabsent ManagerReveal\nwait 12s");

    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(shelf.IsActiveSelf());
}

TEST_F(SuperManagers, WithoutSettingsNothingIsDrawnOrSoldAndNobodyKeepsWaiting) {
    Play(R"(title SuperManagerSettings {"Chances": {"Epic": null}}
            restart)");
    Start();
    int closed = 0;
    roster().OnWindowClosed.Subscribe(this, [&closed] { ++closed; });
    // Nothing can be drawn, yet the closing must still be announced once, or whoever waits for the
    // reveal would wait for ever.
    roster().BuildNewManager("", "", true);
    OpenRoster();
    rig.Wait(1);
    EXPECT_TRUE(managers().empty());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsShown("Roster/purchaseButton"));
}

TEST_F(SuperManagers, SettingsChangedBeforeAReloadAreReadAnew) {
    // Parsing and dumping puts the text on one line, as the script command below needs it.
    const std::string full =
        engine::Json::parse(*PlayFabController::PFC->TitleDataResult.at("SuperManagerSettings"))
            .dump();
    EXPECT_TRUE(roster().CanDraw());
    Play(R"(title SuperManagerSettings {"Chances": {"Epic": null}}
            away 31d)");
    EXPECT_FALSE(roster().CanDraw());
    Play("title SuperManagerSettings " + full + "\naway 31d");
    EXPECT_TRUE(roster().CanDraw());
    // Comparing the whole settings with a fresh reading shows that nothing of the unusable ones is
    // left in any field.
    EXPECT_EQ(engine::ToJson(roster().superManagerSettings),
              engine::ToJson(engine::FromJsonText<SuperManagerSettings>(full)));
}

} // namespace
} // namespace game
