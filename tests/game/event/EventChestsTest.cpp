/*
 * Plays event chests through the running game, from the tap that opens one to the cash and cards
 * in the stored save. A chest comes from the free chest button, a grant that the server fills, a
 * grant with its contents already given, or a reward tile, and OpenAndCollect then takes it
 * through the opening screen. The tests steer the server line to lose or refuse an answer, and
 * compare the live wallet and counters with what was saved. Tests beside these check pictures,
 * names, amounts and chest numbers directly.
 */
#include "engine/Paths.h"
#include "engine/World.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/features/chests/EventChestLook.h"
#include "game/event/features/chests/EventCloudReward.h"
#include "game/event/features/chests/EventFreeChests.h"
#include "game/event/features/chests/EventLootChest.h"
#include "game/event/features/quests/EventQuestTexts.h"
#include "game/rewards/ChestInfo.h"
#include "support/LiveEventTest.h"

namespace game {
namespace {

using engine::Json;

// The candy business shows its own bills and uncommon chest, whose pictures are drawn for it,
// and the main game's pictures of everything without a leaf.
using EventChestPictures = GameTest;

TEST_F(EventChestPictures, TheEventPicturesItsBillsAndChestsWithoutLeaves) {
    Start();
    const std::pair<const char*, const char*> cases[]{
        {"cashbundle_lvl5low", "event/cash_1"},
        {"cashbundle_lvl10mid", "event/cash_2"},
        {"cashbundle_lvl15high", "event/cash_3"},
        {"uncommon_chest", "event/uncommon_chest"},
        {"epic_chest", "chests/epic"},
        {"legendary_chest", "chests/legendary"},
        {"timeTravel4h", "icons/time_travel_4h"},
    };
    // A right name is not enough: the picture also has to exist as an SVG among the content, or
    // the screen would have nothing to draw.
    const auto drawn = [](const std::string& picture) {
        return std::filesystem::exists(engine::ContentDirectory() / "art" / (picture + ".svg"));
    };
    for (const auto& [itemId, picture] : cases) {
        EXPECT_EQ(EventChestLook::ItemPicture(itemId), picture) << itemId;
        EXPECT_TRUE(drawn(picture)) << picture;
    }
    // The opening draws the chest's base and lid apart.
    const std::string chest = EventChestLook::ChestSprite(LootChestType::uncommon);
    EXPECT_EQ(chest, "event/uncommon_chest");
    // The opening screen needs two further files beside the whole picture, named by adding "_base"
    // and "_lid" to the same name.
    EXPECT_TRUE(drawn(chest + "_base") && drawn(chest + "_lid"));
    EXPECT_EQ(EventChestLook::RewardIcon({.rewardType = "uncommon_chest"}), chest);
    EventQuests::EventQuestData quest;
    // A quest names its chest by the bare word, without "_chest", and still has to arrive at the
    // same picture.
    quest.Reward = "Uncommon";
    EXPECT_EQ(EventQuests::EventQuestChestPicture(quest), chest);
}

/// A level-7 player in a run of the live event, in the event's scene.
class EventChests : public LiveEventTest {
protected:
    void SetUp() override {
        LiveEventTest::SetUp();
        Enter();
    }
    // Called by SetUp and again by a test that restarts the game, so it has to work with a save
    // that already has a run in it. It writes the level before it enters the event.
    void Enter() {
        Play("store PlayerSave/PlayerLevel 7");
        EnterEvent();
        // A failed ASSERT leaves just this helper. In SetUp that still keeps the test body from
        // running, but a test that calls Enter itself goes on. The handler is looked up at each
        // poll, as it may still be null while the scene loads.
        ASSERT_TRUE(rig.WaitUntil([] {
            const auto& root = EventGameHandler::eGameHandler;
            return root && root->loadingComplete;
        }));
        rig.Wait(1.5);
        SkipEventWelcomeBack();
    }
    // Dereferenced without a check, as is the handler in Wallet, so both may be used only once
    // Enter has brought up the scene.
    static EventFreeChests& FreeChests() { return *engine::Find<EventFreeChests>(); }
    static EventInventory& Wallet() { return *EventGameHandler::eGameHandler->eInventory; }
    // Reads the save as stored, not the live object, so a value that was changed in memory but
    // never saved shows up as a difference.
    Json Saved() { return rig.Stored("EventPlayerSave"); }
    /// Opens the chest on screen and waits for its cards.
    void OpenAndCollect() {
        Play("until eLootChestCanvas/OpenBtn\ntap eLootChestCanvas/OpenBtn");
        // A page at a time.
        for (int page = 0; page < 3 && !IsShown("eLootChestCanvas/OpenBtn"); ++page) {
            if (rig.WaitUntil([] { return IsShown("eLootChestCanvas/CollectBtn"); }, 10)) {
                Play("tap eLootChestCanvas/CollectBtn\nwait 1s");
            }
        }
    }
    static double CashOf(const Json& container) {
        double cash = 0;
        for (const Json& line : container) {
            cash +=
                line["rewardType"] == "cash" ? std::stod(line["quantity"].get<std::string>()) : 0;
        }
        return cash;
    }
};

TEST_F(EventChests, AFreeChestWhoseAnswerIsLostIsGrantedAndCreditedOnceAfterARestart) {
    Play("until eFreeChests/nextChestTimeText FREE");
    const int diamonds = Balance("DM");
    // The call goes out but its answer never arrives, so the game cannot tell whether the chest
    // was granted.
    rig.Line().DropAnswer("OpenEventContainer");
    Play("tap freeChestButton\nuntil eLootChestCanvas/OpenBtn\ntap eLootChestCanvas/OpenBtn\n"
         "until AdErrorPopup\nwait 1s");
    const auto calls = rig.Line().Calls("OpenEventContainer");
    // At least one retry must have been made. It has to carry the same openingId as the first
    // call, as that is what marks it as the same opening and not a second chest.
    ASSERT_GE(calls.size(), 2U);
    EXPECT_EQ(calls.front()["openingId"], calls.back()["openingId"]);
    // The opening stays noted in the save, which is what lets it be taken up again after the
    // restart; no cash has been credited so far.
    EXPECT_TRUE(Saved()["RuntimeVariables"].contains("EventChestsInHand"));
    EXPECT_FALSE(FreeChests().collectingChest) << "a given-up opening blocks no free chest";
    EXPECT_EQ(Saved()["CashUnits"], 0);

    rig.Line().Heal();
    // Clearing makes the first call found below the first one after the restart. The earlier calls
    // were copied, so their openingId is still there to compare with.
    rig.Line().ClearCalls();
    Play("restart");
    Enter();
    OpenAndCollect();
    const Json answer = rig.Line().Calls("OpenEventContainer").front();
    EXPECT_EQ(answer["openingId"], calls.front()["openingId"]);
    const Json saved = Saved();
    EXPECT_FALSE(saved["RuntimeVariables"].contains("EventChestsInHand"));
    // Progress was 1 and two chest times were queued. Exactly one step of each shows that the
    // repeated calls used up a single chest.
    EXPECT_EQ(saved["FreeChestProgress"], 2);
    EXPECT_EQ(saved["FreeChestTimes"].size(), 1U) << "the chest left the queue";
    EXPECT_GT(saved["CashUnits"].get<double>(), 0);
    // The stored cash equals the wallet's, so the credit was neither left unsaved nor added a
    // second time in memory.
    EXPECT_EQ(saved["CashUnits"].get<double>(), Wallet().Cash());
    EXPECT_GE(Balance("DM"), diamonds);
    // Opened again, nothing more comes: the chest is gone.
    Play("absent eLootChestCanvas/OpenBtn");
}

TEST_F(EventChests, ARefusedOpeningLeavesTheFreeChestToBeTappedAgain) {
    Play("until eFreeChests/nextChestTimeText FREE");
    // A refusal is an answer, unlike a lost call. It is set up for one call, so the second tap
    // further down gets the ordinary answer.
    rig.Line().Answer("OpenEventContainer",
                      R"({"result": {"Status": 0, "Message": "No such chest"}})", 1);
    Play("tap freeChestButton\nuntil eLootChestCanvas/OpenBtn\ntap eLootChestCanvas/OpenBtn\n"
         "until AdErrorPopup\ntap AdErrorPopup/closeButton\nwait 1s");
    EXPECT_FALSE(FreeChests().collectingChest);
    EXPECT_EQ(FreeChests().chestsReady, 1);
    EXPECT_EQ(Saved()["FreeChestProgress"], 1);
    // Here the note is removed, where a lost answer keeps it: after a refusal there is no opening
    // left to take up again, and the free chest itself stays ready.
    EXPECT_FALSE(Saved()["RuntimeVariables"].contains("EventChestsInHand"));

    Play("tap freeChestButton");
    OpenAndCollect();
    EXPECT_EQ(Saved()["FreeChestProgress"], 2);
    EXPECT_EQ(FreeChests().chestsReady, 0);
}

TEST_F(EventChests, AnotherFeaturesChestWithTheFreeFlagUsesUpNoFreeChest) {
    Play("until eFreeChests/nextChestTimeText FREE");
    // A copy, taken before the grant, so that the live list can be compared with it afterwards.
    const auto times = EventGameHandler::eGameHandler->eventPlayerSave->FreeChestTimes;
    // The flag alone must not count as taking the free chest: the ready count, the progress and
    // the queue of times all stay, while the contents are still credited.
    GrantEventChest("epic_chest", {.freeChest = true});
    OpenAndCollect();
    EXPECT_EQ(FreeChests().chestsReady, 1);
    EXPECT_EQ(Saved()["FreeChestProgress"], 1);
    EXPECT_EQ(EventGameHandler::eGameHandler->eventPlayerSave->FreeChestTimes, times);
    EXPECT_GT(Wallet().Cash(), 0);
}

// The global upgrades screen's cards come only from chests: one is shown by its own name and
// picture and lands among the cards that the screen spends.
TEST_F(EventChests, AGlobalUpgradeCardFromAChestIsShownAndHeldForTheScreen) {
    const int held = EventGameHandler::eGameHandler->eventPlayerSave->GlobalSpeedUnits;
    EXPECT_EQ(EventChestLook::RewardName({.rewardType = "globalSpeed"}), "Global Speed");
    EXPECT_EQ(EventChestLook::RewardIcon({.rewardType = "globalSpeed"}), "buildings/global");
    EXPECT_EQ(EventChestLook::RewardIcon({.rewardType = "buildingBPower"}),
              "buildings/chocolatier");
    // The contents are handed over with the grant, so the test knows what the chest holds and need
    // not depend on a draw.
    GrantPrebuiltEventChest("legendary_chest", {},
                            {{"cash", "legendary", "100"}, {"globalSpeed", "legendary", "1"}});
    OpenAndCollect();
    // Checked in the live save and in the stored one, since the card has to be there at once and
    // after a restart as well.
    EXPECT_EQ(EventGameHandler::eGameHandler->eventPlayerSave->GlobalSpeedUnits, held + 1);
    EXPECT_EQ(Saved()["GlobalSpeedUnits"], held + 1);
}

TEST_F(EventChests, AQuestsChestIsMarkedCollectedAndItsContentsCreditedOnceAndSaved) {
    int collected = 0;
    // Stands for the quest that the callback belongs to. It is declared after the counter and so
    // is destroyed first, while the counter that the callback refers to still exists.
    engine::Lifetime quest;
    GrantPrebuiltEventChest("epic_chest",
                            {.quest = true,
                             .questId = "3",
                             .questLevel = 1,
                             .questOwner = quest,
                             .onQuestCollected = [&] { ++collected; }},
                            {{"cash", "epic", "500"},
                             {"resourceA", "epic", "1"},
                             {"workers", "common", "7"},
                             {"R1P2Speed", "common", "4"}});
    // Checked before and after the opening: contents that are already given must never be asked of
    // the server.
    EXPECT_EQ(rig.Line().Count("OpenEventContainer"), 0);
    OpenAndCollect();
    EXPECT_EQ(collected, 1);
    const Json saved = Saved();
    // The states are kept by quest level first and quest id second.
    EXPECT_EQ(saved["QuestStates"]["1"]["3"], "Collected");
    EXPECT_EQ(saved["CashUnits"], 500);
    EXPECT_EQ(saved["ResourceAUnits"].get<double>(), Wallet().Resource(EventBuildings()[0]));
    EXPECT_GE(saved["ResourceAUnits"].get<double>(), 10000);
    // Just the four speed cards count. The seven workers of the same chest are an amount, not
    // cards.
    EXPECT_EQ(saved["CardsCollected"], 4);
    EXPECT_EQ(saved["R1P2Speed"], 4) << "the card chains count the cards";
    EXPECT_EQ(rig.Line().Count("OpenEventContainer"), 0);
}

TEST_F(EventChests, ARewardTileOpensItsChestUnlessItIsOnlyShown) {
    engine::Node& panel = *EventGameHandler::eGameHandler;
    auto& shown = panel.Add<EventCloudReward>("shownTile");
    shown.Set("epic_chest", 1, "epic");
    shown.displayOnly = true;
    auto& card = panel.Add<EventCloudReward>("cardTile");
    card.Set("cardBakerySpeed", 2, "common");
    // Held by a handle, not a reference, because this tile is gone after its click and the test
    // asks the handle whether it still exists.
    const engine::Handle<EventCloudReward> prize = panel.Add<EventCloudReward>("prizeTile");
    prize->Set("legendary_chest", 1, "legendary");
    rig.Wait(0.1);

    shown.onClick();
    rig.Wait(0.1);
    EXPECT_TRUE(shown.IsActive());
    EXPECT_FALSE(EventChestPending());
    // The tile was set as "common", yet a building's card shows as legendary whatever rarity it is
    // given.
    EXPECT_EQ(card.rarity, "legendary");
    EXPECT_EQ(card.rewardName, "Building Upgrade");

    // Position 0 means staying put: it leaves a new tile at its start, and later leaves the tile
    // where position 7 has taken it.
    prize->MoveToPosition(0);
    rig.Wait(0.5);
    EXPECT_EQ(prize->CurrentPose().offset, (engine::Vec2{0, 0}));
    prize->MoveToPosition(7);
    rig.Wait(0.5);
    EXPECT_EQ(prize->CurrentPose().offset, (engine::Vec2{259, -419}));
    prize->MoveToPosition(0);
    rig.Wait(0.5);
    EXPECT_EQ(prize->CurrentPose().offset, (engine::Vec2{259, -419}));

    prize->onClick();
    rig.Wait(0.1);
    EXPECT_FALSE(prize);
    Play("expect eLootChestCanvas/TitleText Legendary Chest");
    OpenAndCollect();
    EXPECT_FALSE(EventChestPending());
    EXPECT_GT(Wallet().Cash(), 0);
}

TEST_F(EventChests, TheChestInformationTellsWhatTheEventsChestHoldsAtItsLevel) {
    engine::Find<ChestInfo>()->OpenChestInfo("legendary_chest");
    rig.Wait(0.2);
    // At event level 1: 60 levels of 250 cash, and no building or global card has opened yet.
    Play(
        "expect eChestInfo/cashQuantityText x15,000\nexpect eChestInfo/productionQuantityText x30\n"
        "absent eChestInfo/BuildingCardGroup\nabsent eChestInfo/GlobalUpgradeGroup\n"
        "absent eChestInfo/InvestmentCardGroup\nexpect eChestInfo/nameText Legendary Chest\n"
        "tap eChestInfo/closeButton\nabsent eChestInfo");
}

TEST(EventChestAmounts, WorkersAreAStretchOfTheWorkersPerSecondAndResourcesAFlatAmount) {
    struct Case {
        DisplayRewardModel line;
        std::string quantity;
    };
    // At 3 workers a second, 900 is a stretch of 300 seconds and 5400 one of 1800; common workers
    // come to 0. A resource line gives 10000 whether its quantity is 1 or 2, and cash keeps its
    // quantity.
    const Case cases[]{
        {{"workers", "common", "5"}, "0"},
        {{"workers", "uncommon", "1"}, "900"},
        {{"workers", "legendary", "1"}, "5400"},
        // Beyond 32 bits.
        {{"workers", "epic", "1"}, "2700000000"},
        {{"resourceB", "legendary", "1"}, "10000"},
        {{"buds", "rare", "2"}, "10000"},
        {{"cash", "epic", "750"}, "750"},
    };
    for (const auto& [line, quantity] : cases) {
        // Recomputing writes over the line it is given, so it works on a copy and the case keeps
        // its own values for the messages.
        DisplayRewardModel recomputed = line;
        // Only the epic workers get 3,000,000 a second: times 900 seconds that is 2,700,000,000,
        // above the 2,147,483,647 that a signed 32-bit number can hold.
        RecomputeEventReward(recomputed,
                             line.rarity == "epic" && line.rewardType == "workers" ? 3e6 : 3);
        EXPECT_EQ(recomputed.quantity, quantity) << line.rewardType << " " << line.rarity;
    }
}

TEST_F(EventChests, FreeChestsComeTwoHoursApartAndTheirNumbersStartAgainAfter99) {
    Play("until eFreeChests/nextChestTimeText FREE");
    EventPlayerSave& save = *EventGameHandler::eGameHandler->eventPlayerSave;
    ASSERT_EQ(save.FreeChestTimes.size(), 2U);
    EXPECT_EQ((save.FreeChestTimes[1] - save.FreeChestTimes[0]).TotalSeconds(), 7200);
    EXPECT_EQ(FreeChests().chestsReady, 1);
    EXPECT_EQ(EventFreeChests::ChestIdOfNumber(1), "uncommon_chest");
    EXPECT_EQ(EventFreeChests::ChestIdOfNumber(20), "blueprints_chest");
    EXPECT_EQ(EventFreeChests::ChestIdOfNumber(30), "legendary_chest");
    EXPECT_EQ(EventFreeChests::ChestIdOfNumber(100), "common_chest") << "a gap";

    // Written straight into the live save, so that collecting one more chest is enough to reach
    // the wrap from 99 to 1, not to 100 or 0.
    save.FreeChestProgress = 99;
    Play("tap freeChestButton");
    OpenAndCollect();
    EXPECT_EQ(save.FreeChestProgress, 1);
    EXPECT_EQ(FreeChests().chestsReady, 0);
    Play("expect eFreeChests/nextChestTimeText Next Chest");
    EXPECT_FALSE(FreeChests().collectingChest);
}

TEST(EventChestKinds, ChestNumbersAndRewardNamesAreTheMainGamesButForTheDiamondChest) {
    // These numbers give an empty id, where ChestIdOfNumber falls back to the common chest for a
    // number it does not know.
    EXPECT_EQ(EventLootChest::GetChestType(517), "");
    EXPECT_EQ(EventLootChest::GetChestType(514), "");
    EXPECT_EQ(EventLootChest::GetChestType(511), "uncommon_chest");
    EXPECT_EQ(EventLootChest::GetRewardName("cashbundle_lvl5low"), "Cash");
    EXPECT_EQ(EventLootChest::GetRewardName("uncommon_chest"), "Uncommon Chest");
}

} // namespace
} // namespace game
