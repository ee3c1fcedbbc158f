/*
 * Plays a live event through its scene and checks how quests move through the states Pre, Active,
 * Completed and Collected, and how their chests are granted. Tests that replace the content's
 * quests do so before Enter, which opens the event and waits until the quest handler is
 * initialized. From there they tap cards by their paths and compare what the screen shows, what
 * the save in memory holds and what has been stored. Faults on the rig's line stand in for
 * refused, failed or unanswered calls, and Heal ends them.
 */
#include "engine/World.h"
#include "game/event/core/EventDebugOptions.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/features/quests/EventLevelComplete.h"
#include "game/event/features/quests/EventQuest.h"
#include "game/event/features/quests/EventQuestHandler.h"
#include "game/event/features/quests/EventQuestRewards.h"
#include "platform/Localization.h"
#include "support/LiveEventTest.h"

namespace game {
namespace {

using engine::Json;

/// A level-7 player in a running live event, whose quests a test may replace.
class EventQuests : public LiveEventTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the script needs its rig. The level stored next is
        // the main game's; the event save keeps its own PlayerLevel, which starts at 1.
        LiveEventTest::SetUp();
        Play("store PlayerSave/PlayerLevel 7");
    }
    /// The event's quests become these, in the content's form.
    void UseQuests(const Json& quests) {
        // Only Quests is replaced in a copy of the title data, so the businesses and other tables
        // that the scene reads stay as authored.
        Json data = rig.service->CurrentContent()->TitleData("EventOneData");
        data["Quests"] = quests;
        rig.service->OverrideTitleData("EventOneData", data.dump());
    }
    static Json Quest(int level, int id, const std::string& type, const std::string& target,
                      const std::string& goal, const std::string& reward = "Legendary") {
        // TargetType follows from the type: "Collect" leaves it empty, while another type such as
        // "Own" makes it "Business". The goal is passed as text, as in "500".
        return {{"Level", level},
                {"Id", id},
                {"Type", type},
                {"Target", target},
                {"Goal", goal},
                {"Reward", reward},
                {"TargetType", type == "Collect" ? "" : "Business"}};
    }
    /// Enters the event; `meanwhile` runs once its lines are in place.
    void Enter(const std::function<void()>& meanwhile = {}) {
        EnterEvent();
        if (meanwhile) {
            meanwhile();
        }
        // The handler may not exist yet, so it is tested for null before its flag. A failed ASSERT
        // leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(rig.WaitUntil([] {
            const auto& quests = EventQuestHandler::eQuestHandler;
            return quests && quests->initialized;
        }));
        rig.Wait(0.5);
    }
    // Looked up at each call and not kept, so that after a restart it reads the handler then in
    // place. It needs an entered event.
    static EventPlayerSave& Save() { return *EventGameHandler::eGameHandler->eventPlayerSave; }
    static std::string StateOf(int level, int id) {
        // A quest without a state reads as an empty string. The text can carry a value after a
        // comma, as in "Active,0", so comparisons need the whole text.
        return Save().QuestStates[level].value_or(id, "");
    }
    /// Recap, reveal and collection of a card's chest.
    void Collect(const std::string& card) {
        // The collect button does not react until the contents are known, so the tap has to wait
        // for them.
        AwaitContents(card);
        Play("tap " + card +
             "/collectButton\ntap eQuestRecap/recapButton\ntap eLootChestCanvas/OpenBtn\n"
             "until eLootChestCanvas/CollectBtn");
        // A large chest shows its cards a few at a time.
        for (int page = 0; page < 10 && IsShown("eLootChestCanvas/CollectBtn"); ++page) {
            // The pause lets the next cards or the closed chest show before the loop looks for the
            // button again. Ten pages are the limit, so a chest that stays open cannot hang the
            // test.
            Play("tap eLootChestCanvas/CollectBtn\nwait 3s");
        }
    }
    /// Until the card's chest contents are known and its button can be tapped.
    void AwaitContents(const std::string& card) {
        ASSERT_TRUE(rig.WaitUntil([&card] {
            const auto shown = drive::FindShown(card + "/collectButton");
            return !shown.empty() && dynamic_cast<ui::Button&>(*shown.front()).IsInteractable();
        }));
    }
    std::vector<Json> Published(int level, int id) {
        // The stored document goes from level to id, both as text keys, and each entry is itself
        // JSON in a string. That is why a second parse follows.
        const Json rewards = rig.Stored("EventQuestRewards");
        const std::string text = rewards[std::to_string(level)][std::to_string(id)];
        return engine::ParseJson(text).get<std::vector<Json>>();
    }
    static ui::Button& CollectOfPanel() {
        return dynamic_cast<ui::Button&>(
            drive::RequireShown("eCurrentTaskCanvas/currentTaskCollectButton"));
    }
    // Adds up the quantities of one reward type, which the lines hold as text: two diamond lines
    // of "10" and "5" give 15, and no matching line gives 0.
    static int Drawn(const std::vector<Json>& lines, const std::string& type) {
        int total = 0;
        for (const Json& line : lines) {
            total +=
                line["rewardType"] == type ? std::stoi(line["quantity"].get<std::string>()) : 0;
        }
        return total;
    }
};

TEST_F(EventQuests, AFreshEventDealsItsFirstQuestsAfterAFailedReadAndMirrorsTheirStates) {
    // The reads fail after the event is entered but before the wait for the handler, so
    // initialization itself has to get past two failures.
    Enter([this] { rig.Line().Fail("GetPlayerData", 2); });
    ASSERT_TRUE(rig.WaitUntil([] { return IsShown("QuestL1Q3/QuestDescriptionText"); }));
    EXPECT_EQ(TextOf("EventQuestBand/progressText"), "0 / 3");
    EXPECT_EQ(StateOf(1, 1), "Active");
    // A counting quest keeps the counter's value at its start, here nothing made yet.
    EXPECT_EQ(StateOf(1, 2), "Active,0");
    // Quests of level 2 have a state from the start but are not dealt while level 1 fills the
    // cards.
    EXPECT_EQ(StateOf(2, 1), "Pre");
    EXPECT_FALSE(Save().QuestStatData[1].value_or(1, "").empty());

    EventGameHandler::eGameHandler->SetUserEventData("test");
    rig.Wait(1);
    // The scene that made the save keeps one table for the save and the quest document.
    EXPECT_EQ(rig.Stored("EventQuestStates"), rig.Stored("EventPlayerSave")["QuestStates"]);
    EXPECT_EQ(rig.Stored("EventQuestStates")["1"]["2"], "Active,0");
}

TEST_F(EventQuests, TheDebugOptionsCompleteAQuestAndStartTheLevelOver) {
    Enter();
    ASSERT_TRUE(rig.WaitUntil([] { return IsShown("QuestL1Q3/QuestDescriptionText"); }));
    const auto run = [](std::string_view label) {
        const auto entries = EventDebugEntries();
        // The label must match an entry's text exactly.
        std::ranges::find(entries, label, &SROptions::Entry::label)->run();
    };
    run("Event Complete Random Quest");
    EXPECT_EQ(StateOf(1, 1), "Completed");
    EXPECT_EQ(StateOf(1, 2), "Active,0");
    run("Event Reset Quests This Level");
    // The reset brings the scene up anew, so the root may be null for a while. The stored state is
    // read only after the businesses have loaded again.
    ASSERT_TRUE(rig.WaitUntil([] {
        const auto& root = EventGameHandler::eGameHandler;
        return root && root->businessesLoaded;
    }));
    rig.Wait(1);
    EXPECT_EQ(rig.Stored("EventPlayerSave")["QuestStates"]["1"]["1"], "Pre");
}

TEST_F(EventQuests, ACollectedChestIsGrantedOnceThroughALostAnswerAndARestart) {
    // The goal of 1 is met without a tap, and this is the only quest of level 1, so collecting its
    // chest also completes the level. The goal of 500 keeps level 2 from completing meanwhile.
    UseQuests({Quest(1, 1, "Own", "Candy Kettles", "1"),
               Quest(2, 1, "Own", "Candy Kettles", "500", "Common")});
    Enter();
    const int diamonds = Balance("DM");
    AwaitContents("QuestL1Q1");
    // Read before the collection, to give the expected grant for the comparison after the restart.
    const auto lines = Published(1, 1);
    // The grant's answer never comes back, whatever the game tries.
    rig.Line().DropAnswer("ProcessEventBufferedRewards");
    Collect("QuestL1Q1");
    EXPECT_EQ(StateOf(1, 1), "Collected");
    EXPECT_EQ(Save().TotalQuestsCompleted, 1);
    rig.Wait(2);
    EXPECT_EQ(rig.Line().Count("ProcessEventBufferedRewards"), 6);
    // How long the quest took, and the summary of the level that its chest completed.
    const std::string events = engine::ToJsonText(rig.Line().Calls("WritePlayerEvent"));
    EXPECT_THAT(events, testing::HasSubstr("event_quest_progress_event"));
    EXPECT_THAT(events, testing::HasSubstr("event_level_summary"));
    // The quest stays listed as level to id, here 1-1, for as long as no answer confirms the
    // grant. This entry lets the next start take the grant up again.
    EXPECT_EQ(rig.Stored("EventPlayerSave")["RuntimeVariables"]["ProcessingQuestRewards"],
              R"([{"1":1}])");

    // Restarting before Heal keeps the first session from getting an answer after all, so the
    // restarted game has to settle the grant.
    Play("restart");
    rig.Line().Heal();
    Enter();
    ASSERT_TRUE(rig.WaitUntil(
        [] { return Save().RuntimeVariables.value_or("ProcessingQuestRewards", "") == "[]"; }));
    rig.Wait(2);
    // The repeated calls must add up to one grant: with 50 diamonds before and 12 drawn, the
    // balance is 62 and not 74.
    EXPECT_EQ(Balance("DM"), diamonds + Drawn(lines, "diamonds"));
    // Without this lower bound, a chest with no diamonds would let the comparison above pass
    // though nothing was granted.
    EXPECT_GE(Drawn(lines, "diamonds"), 10);
    // Collected is final: the quest never returns to a card, and its chest is not shown again.
    EXPECT_EQ(StateOf(1, 1), "Collected");
    EXPECT_FALSE(IsShown("QuestL1Q1/collectButton"));
    EXPECT_EQ(Save().TotalQuestsCompleted, 1);
}

TEST_F(EventQuests, AQuestQueuedBehindFullCardsIsDealtOnceACardIsCollected) {
    UseQuests({Quest(1, 1, "Own", "Candy Kettles", "1"), Quest(1, 2, "Own", "Candy Kettles", "1"),
               Quest(1, 3, "Own", "Candy Kettles", "1"), Quest(1, 4, "Own", "Candy Kettles", "1"),
               Quest(2, 1, "Own", "Candy Kettles", "900", "Common")});
    Enter();
    // All four goals are met at once, so only the room for cards holds the fourth quest back.
    ASSERT_TRUE(rig.WaitUntil([] { return IsShown("QuestL1Q3/collectButton"); }));
    rig.Wait(2);
    // Three cards at most: the fourth waits for room.
    EXPECT_FALSE(IsShown("QuestL1Q4/collectButton"));
    EXPECT_EQ(StateOf(1, 4), "Pre");
    Collect("QuestL1Q2");
    ASSERT_TRUE(rig.WaitUntil([] { return IsShown("QuestL1Q4/collectButton"); }));
    EXPECT_EQ(StateOf(1, 2), "Collected");
    // Its goal was met while it waited, so once dealt it goes on to Completed with no further
    // play.
    EXPECT_EQ(StateOf(1, 4), "Completed");
}

TEST_F(EventQuests, AQuestOfNoLineStaysActiveAtNothingAndTheOthersGoOn) {
    UseQuests({Quest(1, 1, "Own", "Toffee Taps", "5"), Quest(1, 2, "Own", "Candy Kettles", "1")});
    Enter();
    ASSERT_TRUE(rig.WaitUntil([] { return IsShown("QuestL1Q2/collectButton"); }));
    EXPECT_EQ(StateOf(1, 1), "Active");
    // With no line to take a count from, the card shows the bare goal.
    EXPECT_EQ(TextOf("QuestL1Q1/QuestProgressText"), "5");
    EXPECT_EQ(StateOf(1, 2), "Completed");
}

TEST_F(EventQuests, ContentsNotBuiltYetHoldBothCollectButtonsAndAreAskedForAgain) {
    UseQuests({Quest(1, 1, "Collect", "ResourceA", "3"), Quest(2, 1, "Own", "Candy Kettles", "9")});
    // The first build is refused and the second call fails: each is answered false.
    rig.Line().Answer("RetrieveEventContainerContents", R"({"result": {"Status": "Error"}})", 1);
    Enter([this] { rig.Line().Fail("RetrieveEventContainerContents", 1); });
    // Given no count, this failure lasts until Heal, so the contents stay unknown while the quest
    // is completed and its panel opened.
    rig.Line().Fail("RetrieveEventContainerContents");
    Play("until QuestL1Q1/ActivePanel\ntap \"Candy Kettles/tapButton\"\ntap QuestL1Q1/ActivePanel\n"
         "until eCurrentTaskCanvas/currentTaskCollectButton");
    EXPECT_EQ(TextOf("eCurrentTaskCanvas/currentProgressText"), "Complete!");
    // Collecting now would open an empty chest.
    EXPECT_FALSE(CollectOfPanel().IsInteractable());
    EXPECT_EQ(StateOf(1, 1), "Completed");

    // Counted before Heal, so that a higher number later proves a new request and not a late
    // answer to an old one.
    const int asked = rig.Line().Count("RetrieveEventContainerContents");
    rig.Line().Heal();
    // The panel stays open throughout: its button has to wake by itself once the contents arrive.
    ASSERT_TRUE(rig.WaitUntil([] { return CollectOfPanel().IsInteractable(); }));
    EXPECT_GT(rig.Line().Count("RetrieveEventContainerContents"), asked);
    Play("tap eCurrentTaskCanvas/currentTaskCollectButton\nuntil eQuestRecap/recapButton");
}

TEST_F(EventQuests, EveryQuestOfTheEventHasItsTextsInEveryLanguage) {
    Enter();
    for (const char* language :
         {"English", "French", "German", "Spanish", "Italian", "Portuguese", "Swedish"}) {
        platform::SetCurrentLanguage(language);
        for (const auto& quest : game::EventQuests::questBook->Quests) {
            const QuestTexts texts = game::EventQuests::DescribeEventQuest(quest);
            EXPECT_FALSE(texts.shortDescription.empty() || texts.fullDescription.empty() ||
                         texts.longDescription.empty())
                << language << " " << quest.Level << "-" << quest.Id;
        }
    }
    // Other tests compare English texts such as "Complete!", so the language is put back. The loop
    // uses EXPECT and not ASSERT, so a missing text does not skip this line.
    platform::SetCurrentLanguage("English");
}

TEST_F(EventQuests, TheLevelUpWaitsForTheMainViewAndRaisesTheLevelOnce) {
    UseQuests({Quest(1, 1, "Own", "Candy Kettles", "500"),
               Quest(2, 1, "Own", "Candy Kettles", "900", "Common")});
    Enter();
    Play("until QuestL1Q1/ActivePanel\ntap QuestL1Q1/ActivePanel\n"
         "until eCurrentTaskCanvas/currentTaskName");
    // The quest handler's signal that the level's quests are all collected.
    EventLevelComplete& panel = *engine::Find<EventLevelComplete>();
    // Set by hand because the goals of 500 and 900 are out of reach here. The open task panel
    // covers the main view, so for now neither the level-up panel nor a new level may appear.
    panel.levelCompleteReady = true;
    rig.Wait(1);
    EXPECT_FALSE(IsShown("eLevelCompleteCanvas/levelUpRankText"));
    EXPECT_EQ(Save().PlayerLevel, 1);

    Play("tap eCurrentTaskCanvas/closeButton\nuntil eLevelCompleteCanvas/levelUpButton");
    EXPECT_EQ(TextOf("eLevelCompleteCanvas/levelUpRankText"), "Level 2");
    EXPECT_EQ(TextOf("playerlevelText"), "2");
    Play("tap eLevelCompleteCanvas/levelUpButton\nwait 1s");
    // The level was 1 before the signal and must be exactly 2 a second after the tap; 3 would mean
    // that it was raised twice.
    EXPECT_EQ(Save().PlayerLevel, 2);
}

} // namespace
} // namespace game
