/*
 * Plays the game's chests from offer to grant and checks that the goods shown on the pages are the
 * goods that the player ends up holding. Most tests here take the player's goods first, arm a
 * fault on the line to the server, open the chest, add up its pages and compare the sum with the
 * goods held, often again after a restart. The order matters: goods must be counted before the
 * chest opens, and faults armed before the press that sends the call. The remaining tests cover
 * the drawing of contents, free chest timing, names and texts, and the reward tiles.
 */
#include "support/GameTest.h"

#include "game/backend/PlayFabController.h"
#include "game/cards/supermanagers/SuperManagerHandler.h"
#include "game/core/Cards.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/core/Inventory.h"
#include "game/core/ResourceRef.h"
#include "game/progression/networth/Networth.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/rewards/BuildBufferedRewards.h"
#include "game/rewards/ChestInfo.h"
#include "game/rewards/ChestPromise.h"
#include "game/rewards/ChestRecords.h"
#include "game/rewards/FreeChests.h"
#include "game/rewards/LootChest.h"
#include "game/rewards/LootChestSeq.h"
#include "game/rewards/ProcessBufferedRewards.h"
#include "game/rewards/RuntimeValue.h"
#include "game/rewards/tiles/CloudCardReward.h"
#include "game/rewards/tiles/PurchaseReward.h"
#include "game/rewards/tiles/SpinReward.h"
#include "game/rewards/tiles/StoreReward.h"
#include "game/rewards/tiles/TrainReward.h"
#include "game/shell/MainScreen.h"
#include "platform/Services.h"
#include "server/rewards/CardDraw.h"

namespace game {
namespace {

using engine::Find;
/// Cash and cards, by the names that a loot card gives them.
using Goods = std::map<std::string, int>;

// Goes through the handler at each call, so a test need not hold on to a reference to the save
// across a restart.
MagnorClasses::PlayerSave& Save() {
    return *GameHandler::GH->PlayerSave;
}

// Shared steps for the chest tests. Offer puts a chest up, Press opens it and CollectOnto empties
// it, while Held gives the figure to compare with.
class Chests : public GameTest {
protected:
    // The first start gives a player to store the level for, and the second runs the game with
    // that level in place before the wait lets it settle.
    void StartAtLevel(int level) {
        Start();
        Play(fmt::format("store PlayerSave/PlayerLevel {}", level));
        Start();
        rig.Wait(5);
    }

    // The cast is to a reference, so a node that is not a button throws std::bad_cast and fails
    // the test instead of being passed over.
    static void Press(const std::string& path) {
        dynamic_cast<ui::Button&>(drive::RequireShown(path)).Click();
    }

    // Cards are keyed by display name because that is what CollectOnto reads off the tiles, which
    // lets the two maps be compared directly. A card with a count of 0 gets no entry, but Cash is
    // entered even at 0.
    Goods Held() {
        Goods goods{{"Cash", Balance("CS")}};
        for (const CardInfo& card : AllCards()) {
            if (const int count = Owned(card.id)) {
                goods[ResourceRef::FindBusinessResourceInfoByCatalog(card.id)->DisplayName] = count;
            }
        }
        return goods;
    }

    /// Collects every page of the opened chest, and adds the cash and cards on them to `goods`.
    Goods CollectOnto(Goods goods) {
        // The wait spans the turning of the next page's cards. When no button appears in that
        // time, the chest is taken to be empty and the loop ends.
        while (rig.WaitUntil([] { return IsShown("CollectBtn"); }, 6)) {
            for (engine::Node* face : drive::FindShown("face")) {
                const std::string name = drive::ShownText(*face->FindChild("Name"));
                // Drops the leading x and then the commas, so "x75,000" becomes 75000. With the
                // comma left in, std::stoi would stop there and give 75.
                std::string amount = drive::ShownText(*face->FindChild("Quantity")).substr(1);
                std::erase(amount, ',');
                // Goods such as buds and workers have no progress bar showing and are skipped,
                // since Held does not count them either. The += adds up a card that appears on
                // more than one tile.
                if (name == "Cash" || face->FindChild("progress")->IsActive()) {
                    goods[name] += std::stoi(amount);
                }
            }
            Press("CollectBtn");
        }
        return goods;
    }

    /// Puts the source's chest on screen, closed.
    void Offer(PrebuiltKind kind) {
        LootChest& service = *Find<LootChest>();
        if (kind == PrebuiltKind::FreeChest) {
            Find<FreeChests>()->ClientOnFreeChestClick();
        } else if (kind == PrebuiltKind::Quest) {
            // The first quest card stands in for a finished one. It has to be set as the collected
            // quest as well as passed to the chest, and its own list becomes the contents.
            Quest& card = *Find<QuestHandler>()->Cards().at(0);
            Find<QuestHandler>()->collectedQuest = card;
            service.SpawnBufferedChest("common_chest", {.quest = true, .questScript = card},
                                       card.rewardsList);
        } else {
            const bool isLevel = kind == PrebuiltKind::Level;
            if (!isLevel) {
                // The networth list has to be built by the server before it can be read below, so
                // the call gets a moment to finish.
                Find<BuildBufferedRewards>()->CloudBuildBufferedNetworth(0, service, [](bool) {});
                rig.Wait(1);
            }
            // The level list is looked up under 3, so a test that offers a level chest has to
            // start the player at level 3.
            service.SpawnBufferedChest("epic_chest",
                                       {.isNetworth = !isLevel, .levelComplete = isLevel},
                                       StoredRewardLines({kind, isLevel ? 3 : 0}, 3));
        }
    }

    // Leaves the first page open and uncollected. A failed ASSERT_TRUE returns from this helper
    // alone, so the calling test still goes on.
    void ShowLines(RewardLines lines) {
        Find<LootChest>()->SpawnBufferedChest("common_chest", {}, std::move(lines));
        Press("OpenBtn");
        ASSERT_TRUE(rig.WaitUntil([] { return IsShown("CollectBtn"); }, 6));
    }

    // The panel holds the tile and the caller gets a reference to it, which must not be used once
    // the tile has been destroyed. The frame lets the tile take in its values before a test reads
    // or clicks it.
    template <class Tile> Tile& AddTile(const char* type, double quantity, const char* rarity) {
        Tile& tile = Find<LootChest>()->rewardsPanel.Add<Tile>("tile");
        tile.Set(type, quantity, rarity);
        rig.Frame();
        return tile;
    }
};

// With FailedCalls the call fails a few times, with LostAnswers the server's replies are dropped,
// and with Restart the call keeps failing until the game is started again.
enum class Mishap { FailedCalls, LostAnswers, Restart };

// Runs one test body for each pair of chest source and mishap.
class PrebuiltChests : public Chests,
                       public testing::WithParamInterface<std::tuple<PrebuiltKind, Mishap>> {};

// The expected goods are those held before the opening plus what the pages show, so a missing
// grant and a double one both break the comparison.
TEST_P(PrebuiltChests, WhatIsShownIsOwnedExactlyOnce) {
    const auto [kind, mishap] = GetParam();
    StartAtLevel(3);
    Offer(kind);
    const Goods before = Held();
    const char* settling = "ProcessBufferedRewards";
    if (mishap == Mishap::LostAnswers) {
        rig.Line().DropAnswer(settling, 2);
    } else {
        // Three failures can be outlasted by retries within the session. For Restart they do not
        // end, so the chest has to be settled by the next start.
        rig.Line().Fail(settling,
                        mishap == Mishap::Restart ? platform::FaultyTransport::always : 3);
    }
    Press("OpenBtn");
    const Goods expected = CollectOnto(before);
    ASSERT_NE(expected, before);
    // Two dropped answers or three failures call for at least a third attempt, so a count of 2 or
    // less would mean that the mishap was not really met.
    ASSERT_GT(rig.Line().Count(settling), 2);
    if (mishap == Mishap::Restart) {
        // No settling call has got through yet, so the goods on the pages must not be in the
        // player's holdings.
        ASSERT_EQ(Held(), before);
        Play("restart\nwait 3s");
    }
    EXPECT_EQ(Held(), expected);
    // A second start would settle the chest again if it were still queued, which would push the
    // goods past the expected sum.
    Play("restart\nwait 3s");
    EXPECT_EQ(Held(), expected);
    // The client's own cash figure has to agree as well, not just the balance that Held reads.
    EXPECT_EQ(Find<Inventory>()->Cash, expected.at("Cash"));
    EXPECT_EQ(Save().LifetimeChestsCollected, 1);
}

// Four sources times three mishaps give twelve cases.
INSTANTIATE_TEST_SUITE_P(
    Sources, PrebuiltChests,
    testing::Combine(testing::Values(PrebuiltKind::FreeChest, PrebuiltKind::Quest,
                                     PrebuiltKind::Level, PrebuiltKind::Networth),
                     testing::Values(Mishap::FailedCalls, Mishap::LostAnswers, Mishap::Restart)));

// The server grants the list that it holds now, so a chest still showing the list from before the
// rebuild would promise other goods than it gives. Comparing the pages with the holdings brings
// out such a difference.
TEST_F(Chests, AChestThatIsRebuiltAsItOpensShowsTheNewList) {
    StartAtLevel(3);
    Offer(PrebuiltKind::Quest);
    const Goods before = Held();
    const int id = Find<QuestHandler>()->collectedQuest->currentQuestdata.Id;
    // Holds back the fetch of the new list, so the chest is opened while that fetch is still under
    // way.
    rig.Line().Delay("RetrieveBufferedRewards", 30, 1);
    Find<BuildBufferedRewards>()->CloudBuildBufferedQuest(id, *GameHandler::GH, [](bool) {});
    Press("OpenBtn");
    const Goods expected = CollectOnto(before);
    EXPECT_EQ(Held(), expected);
}

TEST_F(Chests, ATapWhileTheCardsTurnShowsThemAllAndTheCollectButtonAtOnce) {
    Play("include parts/past-the-tutorial.txt\nstore PlayerSave/PlayerLevel 8\n"
         "store PurchasedChestSaveData {\"type\": 513, \"FromCarousel\": true, "
         "\"itemInstance\": null}\nuntil TitleText Legendary Chest\ntap OpenBtn");
    ASSERT_TRUE(rig.WaitUntil([] { return IsShown("LootPanel"); }, 6));
    // Without this check the test could pass on cards that had already finished turning, and the
    // tap would prove nothing.
    EXPECT_FALSE(IsShown("CollectBtn"));
    // The tap is noted on the world itself because it is aimed at no button: a press anywhere ends
    // the turning.
    engine::World::Current().NotePointerDown();
    rig.Frame();
    rig.Frame();
    EXPECT_TRUE(IsShown("CollectBtn"));
    // Six faces make a full page, and no back may be left showing.
    EXPECT_EQ(drive::FindShown("LootPanel/face").size(), 6);
    EXPECT_TRUE(drive::FindShown("LootPanel/back").empty());
}

// Both entries are queued at level 1 and the level then rises to 2. The quest call must still
// carry 1, the level stored with its entry, and not the level at the time of sending.
TEST_F(Chests, AQuestChestThatTheLevelOvertookIsSettledForItsOwnLevel) {
    Start();
    Find<ProcessBufferedRewards>()->Append(PrebuiltKind::Quest, 1);
    Find<ProcessBufferedRewards>()->Append(PrebuiltKind::Level, 1);
    Save().PlayerLevel = 2;
    // The queue is kept in the save as text, one object per chest with its kind as the key and its
    // level as the value. The array keeps the order in which the chests were added.
    EXPECT_EQ(Save().RuntimeVariables.at("ProcessingRewards"), R"([{"2":1},{"3":1}])");
    rig.Frame();
    EXPECT_EQ(rig.Line().Calls("ProcessBufferedRewards").at(0)["playerLevel"], 1);
}

// Tells two kinds of failure apart. Failures of the line are retried until the call succeeds,
// while errors answered by the server end the attempts for this session and leave the chest for
// the next start.
TEST_F(Chests, OnlyTheServersFailuresSetAChestAsideAndItReturnsAtTheNextStart) {
    StartAtLevel(3);
    const char* settling = "ProcessBufferedRewards";
    Offer(PrebuiltKind::Quest);
    const Goods before = Held();
    // Ten failures are more than the six that set a chest aside further down, yet this chest must
    // still be granted without a restart.
    rig.Line().Fail(settling, 10);
    Press("OpenBtn");
    Goods expected = CollectOnto(before);
    rig.Wait(5);
    EXPECT_EQ(Held(), expected);

    Offer(PrebuiltKind::Quest);
    rig.Line().ClearCalls();
    // Just six failures are armed, so a seventh call would succeed. The count staying at 6 after
    // the long wait shows that no seventh call was made.
    rig.Line().Fail(settling, 6, "InternalServerError");
    Press("OpenBtn");
    expected = CollectOnto(expected);
    // The attempts are spaced out, so some are still to come when the last page has been
    // collected.
    EXPECT_LT(rig.Line().Count(settling), 6);
    rig.Wait(60);
    EXPECT_EQ(rig.Line().Count(settling), 6);

    // A chest that is set aside must not block the one behind it: this level chest is settled and
    // the level reaches 4 while the quest chest still waits.
    Offer(PrebuiltKind::Level);
    Press("OpenBtn");
    expected = CollectOnto(expected);
    ASSERT_EQ(Save().PlayerLevel, 4);
    // The sum includes the quest chest's goods, which are not granted until the restart below.
    EXPECT_NE(Held(), expected);
    Play("restart\nwait 3s");
    EXPECT_EQ(Held(), expected);
}

// The holdings are taken before the first attempt, so anything granted behind a lost answer counts
// too. The last comparison holds just if the second opening shows that same grant and adds no
// further one.
TEST_F(Chests, ARanksChestWhoseAnswersAreLostUntilARestartIsGrantedOnce) {
    StartAtLevel(3);
    Play("store PlayerSave/NetworthLevel 1\ngrant networth 1000000\nrestart\nwait 3s");
    const Goods before = Held();
    rig.Line().DropAnswer("OpenContainer", platform::FaultyTransport::always);
    Find<Networth>()->CollectNetworthUpgrade();
    Press("OpenBtn");
    Play("until ErrorMsg\nrestart\nwait 3s");
    // The rank must not rise while the client has no answer, or the chest could not be asked for
    // again.
    ASSERT_EQ(Save().NetworthLevel, 1);

    Find<Networth>()->CollectNetworthUpgrade();
    Press("OpenBtn");
    const Goods expected = CollectOnto(before);
    EXPECT_NE(expected, before);
    EXPECT_EQ(Held(), expected);
    EXPECT_EQ(Save().NetworthLevel, 2);
}

// Both chests fail to open one after the other, so the game has to remember a list of them and not
// just the latest. After the restart they come back in the order in which they were given.
TEST_F(Chests, PrizeChestsThatDoNotOpenAreAllKeptAndGrantedOnce) {
    StartAtLevel(3);
    const Goods before = Held();
    rig.Line().DropAnswer("OpenContainer", platform::FaultyTransport::always);
    for (const char* chest : {"epic_chest", "uncommon_chest"}) {
        PlayFabController::PFC->DebugContainerUnlock(chest);
        Press("OpenBtn");
        Play("until ErrorMsg\ntap AdErrorPopup/closeButton\nwait 1s");
    }
    Play("restart\nuntil TitleText Epic Chest\ntap OpenBtn");
    Goods expected = CollectOnto(before);
    Play("expect TitleText Uncommon Chest\ntap OpenBtn");
    expected = CollectOnto(expected);
    EXPECT_EQ(Held(), expected);
    // Once both have been granted, a further start must offer nothing.
    Play("restart\nwait 2s\nabsent OpenBtn");
}

TEST_F(Chests, ADrawnChestSurvivesLostAnswersAndCountsOnce) {
    StartAtLevel(3);
    const Goods before = Held();
    rig.Line().DropAnswer("OpenContainer", 3);
    PlayFabController::PFC->DebugContainerUnlock("blueprints_chest");
    Press("OpenBtn");
    const Goods expected = CollectOnto(before);
    EXPECT_NE(expected, before);
    EXPECT_EQ(Held(), expected);
    // Three lost answers and the one that arrives make four calls. The goods and the chest counter
    // must still move as for a single opening.
    EXPECT_EQ(rig.Line().Count("OpenContainer"), 4);
    EXPECT_EQ(Save().LifetimeChestsCollected, 1);
}

TEST_F(Chests, APurchasedChestThatFailsToOpenIsOfferedAtTheNextStart) {
    StartAtLevel(3);
    platform::ItemInstance bought;
    // Puts the chest into the player's inventory on the server, as a purchase would, and keeps the
    // instance so that the chest on screen refers to that very item.
    rig.WithPlayer(
        [&](server::Player& player) { bought = player.GrantItem("epic_chest").front(); });
    rig.Line().Fail("OpenContainer");
    Find<LootChest>()->SpawnCloudChest(
        "epic_chest", {.freeChest = true, .container = bought.instanceId, .itemInstance = bought});
    Press("OpenBtn");
    Play("until ErrorMsg problem connecting");
    // Eleven calls go out before the player is told of the problem.
    EXPECT_EQ(rig.Line().Count("OpenContainer"), 11);
    Press("AdErrorPopup/closeButton");
    rig.Wait(1);
    // Closing the message must also take the chest off the screen and give the main screen back,
    // or the player would be stuck.
    EXPECT_FALSE(LootChestSeq::Instance->IsEnabled());
    EXPECT_TRUE(Find<MainScreen>()->mainBusinessCanvas.IsEnabled());

    Play("restart\nuntil TitleText Epic Chest");
    const Goods before = Held();
    Press("OpenBtn");
    const Goods expected = CollectOnto(before);
    EXPECT_EQ(Held(), expected);
    // Opening uses up the item. If it were still owned, the next start would offer the chest
    // again.
    EXPECT_EQ(Owned("epic_chest"), 0);
    Play("restart\nwait 2s\nabsent OpenBtn");
}

/// Also checks that each card is one that the level has opened, in a building that is unlocked.
void ExpectPromiseKept(const RewardLines& lines, const ChestPromise& promise, int level) {
    // A card with no entry in this table counts as open from level 0.
    const auto& opensAt = PlayFabController::PFC->Globals->ItemAvailability;
    std::map<CardKind, double> cards;
    for (const DisplayRewardModel& line : lines) {
        EXPECT_TRUE(BuildBufferedRewards::ValidateReward(line)) << line.rewardType;
        if (const CardInfo* card = FindCard(line.rewardType)) {
            // Adds up the cards by kind, because a promise may be met by several lines of the same
            // kind.
            cards[card->kind] += std::stoi(line.quantity);
            // The calling test sets this card's unlock level to 99, above each level that it
            // tries.
            EXPECT_NE(card->id, "CardStadium");
            EXPECT_LE(opensAt.value_or(card->id, 0), level) << card->id;
            EXPECT_TRUE(card->building != 2 && card->building != 3) << card->id;
        }
    }
    // The cash line has to come first, as the next check reads it by position. An empty list
    // throws at this call.
    ASSERT_EQ(lines.at(0).rewardType, "cash");
    EXPECT_GE(std::stoi(lines[0].quantity), promise.cash);
    EXPECT_GE(cards[CardKind::Production], promise.productionCards);
    // A kind that the promise leaves out asks for nothing, and cards of that kind may still turn
    // up.
    EXPECT_GE(cards[CardKind::Investment], promise.investmentCards.value_or(0));
    EXPECT_GE(cards[CardKind::Building], promise.buildingCards.value_or(0));
    EXPECT_GE(cards[CardKind::Global], promise.globalPercent / 100);
}

// Works out the promise from the client's tables and draws the contents on the server, so the test
// fails when the two sides drift apart. Six stages, six chests and twelve draws make 432 lists.
TEST_F(Chests, EveryChestKeepsItsPromiseWithCardsThatAreOpen) {
    Start();
    rig.service->OverrideTitleData("Investments",
                                   R"([{"CardCatalogId": "CardMansion", "UnlockLevel": 1},
                                       {"CardCatalogId": "CardStadium", "UnlockLevel": 99}])");
    constexpr int drawsEach = 12;
    // Pairs of level and networth rank.
    const std::pair<int, int> stages[]{{1, 0}, {2, 0}, {3, 1}, {7, 2}, {16, 6}, {40, 12}};
    for (const auto& [level, rank] : stages) {
        // The rank has to be noted on the server's side, because the call below sends the level
        // but no rank.
        rig.WithPlayer([rank = rank](server::Player& player) {
            server::PlayerProgress::NoteNetworthRank(player, rank);
        });
        for (const char* word :
             {"Common", "Uncommon", "Epic", "Legendary", "Blueprints", "Diamond"}) {
            SCOPED_TRACE(fmt::format("{} at level {}", word, level));
            const std::string chest = ChestIdOfWord(word);
            const ChestPromise promise =
                PromiseOf(ChestTypeOf(chest), *PlayFabController::PFC->Globals, level, rank);
            std::vector<RewardLines> draws;
            for (int draw = 0; draw < drawsEach; ++draw) {
                platform::Backend().ExecuteFunction(
                    *GameHandler::GH, "OpenContainer",
                    {{"containerId", ""}, {"playerLevel", level}, {"type", chest}, {"wps", 1}},
                    [&draws](const platform::FunctionResult& answer) {
                        draws.push_back(
                            engine::FromJson<RewardLines>(answer.result.at("Container")));
                    },
                    {});
            }
            // The answers come in through callbacks, so the checks must wait until the twelfth
            // list has arrived.
            ASSERT_TRUE(rig.WaitUntil([&draws] { return draws.size() == drawsEach; }, 1));
            for (const RewardLines& lines : draws) {
                ExpectPromiseKept(lines, promise, level);
            }
        }
    }
}

// Sets round figures in the live tables so that the texts can be worked out by hand.
TEST_F(Chests, TheContentsPopUpFollowsLevelAndRank) {
    StartAtLevel(40);
    auto& tables = *PlayFabController::PFC->Globals;
    tables.CashPerLevel = 3000;
    tables.CommonCardsPerLevel = 0.5;
    Find<ChestInfo>()->OpenChestInfo("common_chest");
    // Both figures fit 25 levels and not the player's 40: 3000 times 25 is 75,000, and 0.5 times
    // 25 is 12.5, shown as 12.
    EXPECT_EQ(TextOf("cashQuantityText"), "x75,000");
    EXPECT_EQ(TextOf("productionQuantityText"), "x12");
    Find<ChestInfo>()->OpenChestInfo("legendary_chest");
    // A card that is not certain is shown as a chance instead of a quantity, and a kind that the
    // chest does not hold has its group hidden.
    EXPECT_EQ(TextOf("globalQuantityText"), "10% Chance");
    EXPECT_FALSE(IsShown("InvestmentCardGroup"));
}

// Compares full descriptions of the card panel, so anything that a used panel carries over into
// the next load shows up as a difference.
TEST_F(Chests, TheCardsShowTheSameAtTheFirstChestAfterALoadAndAfterAReload) {
    StartAtLevel(3);
    // Goods whose showing a collect does not change, on a page with empty slots.
    const RewardLines lines{{"buds", "epic", "1"}, {"workers", "common", "5"}};
    // Looks the panel up anew at each call, so that the second description comes from the panel in
    // place after the reload.
    const auto cards = [] {
        return DescribeWidgets(*LootChestSeq::Instance->FindChild("stage/LootPanel"));
    };
    ShowLines(lines);
    const std::string firstLoad = cards();
    EXPECT_THAT(firstLoad, testing::HasSubstr("LootCard1/face/Quantity 11 [x10,000]"));
    // Two lines leave the third slot empty. Checking it makes sure that the description covers
    // unused cards as well.
    EXPECT_THAT(firstLoad, testing::HasSubstr("LootCard3 00"));
    Press("CollectBtn");
    rig.Wait(2);

    GameHandler::GH->FullReload();
    ASSERT_TRUE(rig.WaitUntil([this] { return rig.IsPlaying(); }));
    rig.Wait(5);
    ShowLines(lines);
    EXPECT_EQ(cards(), firstLoad);
}

TEST_F(Chests, CardsComeInPagesAndShowTheirProgress) {
    StartAtLevel(3);
    const auto& tables = *PlayFabController::PFC->Globals;
    const int trainCards = tables.BuildingUpgradeTrainTrainBreaks.at(0);
    RewardLines lines{{"B5Train", "epic", "3"},
                      {"R1P10Speed", "common", "100"},
                      {"buds", "epic", "1"},
                      {"workers", "common", "5"}};
    // Nine more lines follow the four above and make thirteen, which fill pages of 6, 6 and 1.
    lines.resize(13, {"B5Train", "epic", "1"});
    const double buds = Save().ResourceAUnits;
    ShowLines(lines);
    EXPECT_EQ(TextOf("LootCard1/iconProgressText"), fmt::format("3 / {}", trainCards));
    EXPECT_TRUE(IsShown("LootCard1/newBanner"));
    // The fifth line is the same card as the first, so it is no longer new by the time its tile is
    // shown.
    EXPECT_FALSE(IsShown("LootCard5/newBanner"));
    EXPECT_FALSE(IsShown("LootCard1/checkMark"));
    // A hundred cards complete the upgrade and earn the mark, while the three train cards above
    // fall short of their target.
    EXPECT_TRUE(IsShown("LootCard2/checkMark"));
    EXPECT_EQ(TextOf("LootCard3/Quantity"), "x10,000");
    // The buds are credited as soon as the page is shown, before the collect button is pressed.
    EXPECT_EQ(Save().ResourceAUnits, buds + 10000);
    EXPECT_EQ(TextOf("LootCard4/Quantity"), "x0");
    for (const int cards : {6, 6, 1}) {
        Play(fmt::format("until CollectBtn COLLECT({})", cards));
        Press("CollectBtn");
    }
    rig.Wait(1);
    EXPECT_FALSE(LootChestSeq::Instance->IsEnabled());
}

// The chest holds two managers but one is built at first. The second has to be remembered across
// the restart, built then, and not built again at the start after that.
TEST_F(Chests, SuperManagersAreBuiltInTurnEvenAcrossARestart) {
    StartAtLevel(5);
    ShowLines({{"superManager", "epic", "1"}, {"superManager", "uncommon", "1"}});
    Press("CollectBtn");
    rig.Wait(1);
    const auto& handler = Find<SuperManagerHandler>();
    ASSERT_EQ(handler->superManagersList.size(), 1U);
    Play("restart\nwait 2s");
    EXPECT_EQ(handler->superManagersList.size(), 2U);
    Play("restart\nwait 2s");
    EXPECT_EQ(handler->superManagersList.size(), 2U);
}

TEST_F(Chests, FreeChestsComeEveryTwoHoursUpToTwo) {
    StartAtLevel(3);
    const auto ready = [] { return Find<FreeChests>()->chestsReady; };
    EXPECT_EQ(ready(), 1);
    // Nine hours would be time enough for four chests, so a count of 2 shows the limit at work.
    Play("away 9h\nwait 40s");
    EXPECT_EQ(ready(), 2);
    for (const int left : {1, 0}) {
        Offer(PrebuiltKind::FreeChest);
        Press("OpenBtn");
        // Called just to page through the chest and close it; the sum is not needed.
        CollectOnto({});
        EXPECT_EQ(ready(), left);
    }
    // The progress stands one above the number of free chests opened, here two.
    EXPECT_EQ(Save().FreeChestProgress, 3);
    EXPECT_NEAR(Find<FreeChests>()->timeTillNextChest, 7200, 60);
    // One minute past the two hours, so exactly one chest has become due.
    Play("close 121m\nwait 3s");
    EXPECT_EQ(ready(), 1);
}

// The opening is saved at once, without waiting for the pages to be collected, so a crash cannot
// bring the same chest back.
TEST_F(Chests, AnOpenedFreeChestStaysOpenedAfterACrashAndTheNextComesOnTime) {
    StartAtLevel(3);
    // Makes the next chest due in three seconds, which falls while the opened one is still on
    // screen.
    Save().FreeChestTimes.back() = GameHandler::GH->timeNowUTC.AddSeconds(3);
    Offer(PrebuiltKind::FreeChest);
    Press("OpenBtn");
    rig.Wait(1);
    EXPECT_EQ(rig.Stored("PlayerSave")["FreeChestProgress"], 2);
    EXPECT_EQ(Find<FreeChests>()->chestsReady, 0);
    rig.Wait(5);
    EXPECT_EQ(Find<FreeChests>()->chestsReady, 1);
}

// With the fetch of the lists failing there are no contents to show, so the chest must be drawn by
// an OpenContainer call when it is opened.
TEST_F(Chests, AFreeChestWithoutAListOpensOnDemandAndCanBeTriedAgain) {
    Start();
    Play("store PlayerSave/PlayerLevel 3\nfail RetrieveBufferedRewards\nwait 3s");
    Offer(PrebuiltKind::FreeChest);
    EXPECT_FALSE(IsShown("OpenBtn"));
    rig.Wait(4);
    // Eleven failures use up the attempts of one opening, so the error message appears and the
    // chest must stay ready.
    rig.Line().Fail("OpenContainer", 11);
    Offer(PrebuiltKind::FreeChest);
    Press("OpenBtn");
    Play("until ErrorMsg");
    Press("AdErrorPopup/closeButton");
    EXPECT_EQ(Find<FreeChests>()->chestsReady, 1);

    const Goods before = Held();
    // Moves the progress far ahead. The chest must still open and grant what it shows, and the
    // progress then stands at 2 and not at 101.
    Save().FreeChestProgress = 100;
    Offer(PrebuiltKind::FreeChest);
    Press("OpenBtn");
    const Goods expected = CollectOnto(before);
    EXPECT_EQ(Held(), expected);
    EXPECT_EQ(Find<FreeChests>()->chestsReady, 0);
    EXPECT_EQ(Save().FreeChestProgress, 2);
}

// Stores different texts in the same slot one after the other, including one seen before. Lines
// kept from an earlier reading would give the wrong count.
TEST(StoredRewards, AListStoredAnewIsReadAnew) {
    const engine::ManualClock clock;
    engine::World world(clock, 1);
    const auto line = [](const char* type, int quantity) {
        return fmt::format(R"({{"rewardType":"{}","rarity":"common","quantity":"{}"}})", type,
                           quantity);
    };
    const std::string cash = "[" + line("cash", 5) + "]";
    const std::string both = "[" + line("cash", 5) + "," + line("diamonds", 2) + "]";
    for (const auto& [text, count] : {std::pair{cash, 1}, {both, 2}, {cash, 1}, {"", 0}}) {
        GlobalVariables::FreeChestRewards()[4] = text;
        const RewardLines lines = StoredRewardLines({PrebuiltKind::FreeChest, 4}, 0);
        ASSERT_EQ(std::ssize(lines), count) << text;
        // Calling back() on an empty list is undefined, so the last case checks the count alone.
        if (count > 0) {
            EXPECT_EQ(lines.back().rewardType, count == 1 ? "cash" : "diamonds");
        }
    }
}

// Units are cut, not rounded: 7199 seconds are 1 hour and 59.98 minutes, shown as 59. From two
// minutes up the seconds are dropped, so 150 reads as 2 minutes. At exactly 3600 and 60 the text
// is empty.
TEST(FreeChestCountdown, Texts) {
    const std::pair<double, const char*> cases[]{
        {7199, "Next Chest: 1h 59 minutes"}, {3600, ""}, {150, "Next Chest: 2 minutes"},
        {90, "Next Chest: 1m 30 seconds"},   {60, ""},   {30, "Next Chest:\n30 seconds"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(FreeChests::FormatNextChestText(seconds), text);
    }
}

TEST(RewardNames, TheFirstMatchingFragmentHolds) {
    // This id also contains "common_chest", so the longer fragment has to be tried first or the
    // name would come out as Common Chest.
    EXPECT_EQ(LootChest::GetRewardName("uncommon_chest"), "Uncommon Chest");
    EXPECT_EQ(LootChest::GetRewardName("B2Cash"), "");
    EXPECT_EQ(LootChest::GetRewardImageName("cash", "uncommon"), "cashrare");
    // A name or rarity that matches nothing gives an empty text and no error.
    EXPECT_EQ(LootChest::GetRewardImageName("cash", "rare"), "");
    EXPECT_EQ(LootChest::GetChestType(514), "");
}

TEST_F(Chests, OnlyABoughtStoreTileActsAndItsChestOutlivesARestart) {
    Start();
    const DisplayRewardModel chest{"epic_chest", "epic", "1"};
    // Two equal purchases, so that the check below can tell the removal of one entry from the
    // removal of every equal one.
    WriteRuntimeValue("ActivePurchases", RewardLines{chest, chest});
    StoreReward& preview = AddTile<StoreReward>("epic_chest", 1, "epic");
    // A tile that has not been made active shows the goods but must not open anything when
    // clicked.
    preview.onClick();
    preview.DestroyImmediate();
    EXPECT_FALSE(IsShown("OpenBtn"));

    StoreReward& bought = AddTile<StoreReward>("epic_chest", 1, "epic");
    bought.isActive = true;
    bought.onClick();
    EXPECT_TRUE(IsShown("OpenBtn"));
    // One of the two entries is used up by the click and the other stays.
    EXPECT_EQ(ReadRuntimeValue<RewardLines>("ActivePurchases"), RewardLines{chest});
    EXPECT_EQ(AddTile<StoreReward>("diamonds", 250, "epic").nameText.GetText(), "Diamond Bundle");
    Play("wait 1s\nrestart\nuntil TitleText Epic Chest");
}

TEST_F(Chests, TilesHaveTheServerGrantTheirPrizes) {
    Start();
    // Keyed by currency code here and not by display name, so this map is not comparable with
    // Held.
    const Goods before{{"CS", Balance("CS")}, {"DM", Balance("DM")}};
    for (const char* prize : {"cash", "timeTravel15m", "bakeryBlueprints"}) {
        AddTile<SpinReward>(prize, 3, "Epic").onClick();
    }
    // The fraction is cut off: 7.8 grants 7.
    AddTile<PurchaseReward>("greenhouseBlueprints", 7.8, "epic").onClick();
    AddTile<TrainReward>("Diamonds", 4, "Rare").onClick();
    rig.Wait(1);
    EXPECT_EQ(Balance("CS"), before.at("CS") + 3);
    EXPECT_EQ(Balance("DM"), before.at("DM") + 4);
    EXPECT_EQ(Owned("timeTravel15m"), 3);
    EXPECT_EQ(Owned("bakeryBlueprints"), 3);
    EXPECT_EQ(Owned("greenhouseBlueprints"), 7);
    // Clicked tiles must remove themselves, or a second click could ask for the same prize again.
    EXPECT_EQ(Find<LootChest>()->rewardsPanel.ChildCount(), 0);
}

TEST_F(Chests, ServerRewardTilesWorkOutTheirOwnAmounts) {
    Start();
    EXPECT_EQ(AddTile<CloudReward>("buds", 25000, "rare").quantity, 25000);
    // Epic buds come as a fixed 10,000 whatever the quantity passed in, which is why a chest line
    // of one epic buds shows x10,000.
    EXPECT_EQ(AddTile<CloudReward>("buds", 25000, "epic").quantity, 10000);
    EXPECT_EQ(AddTile<CloudReward>("workers", 7, "common").quantity, 7);
    EXPECT_EQ(AddTile<CloudCardReward>("GSpeed", 1, "legendary").nameText.GetText(),
              "Global Upgrade");
    // Collecting everything must pass over a tile that is for display: it stays as the single
    // child of the panel, and its chest does not open.
    AddTile<CloudReward>("epic_chest", 1, "epic").displayOnly = true;
    Find<LootChest>()->CollectAllRewardsButton();
    rig.Frame();
    EXPECT_EQ(Find<LootChest>()->rewardsPanel.ChildCount(), 1);
    EXPECT_FALSE(IsShown("OpenBtn"));
}

} // namespace
} // namespace game
