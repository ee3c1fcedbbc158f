/*
 * Exercises what players see of one another and of the help desk: leaderboards filled with rivals,
 * display names, friends, rank rewards and support messages. Rivals move when a board is read
 * after the clock has advanced, so tests move the clock, log in again and read the boards before
 * comparing standings. Ask acts for whichever player `session` holds, which lets one test play two
 * people. Each test runs once for every database named at the end.
 */
#include "server/ServiceFixture.h"
#include "server/rivals/RivalField.h"

#include <set>

namespace server {
namespace {

using engine::Json;
using Social = ServiceFixtureOnEachDatabase;

/// The player's place on the net-worth board, counted from 1.
int RankOf(const Json& board, const std::string& playerId) {
    for (const Json& row : board["rows"]) {
        if (row["playerId"] == playerId) {
            return row["position"].get<int>() + 1;
        }
    }
    return 0;
}

TEST_P(Social, RivalsHaveUniqueNamesAndClimbWithTheClock) {
    const auto board = [&](const char* statistic = levelStatistic) {
        return Ask("GetLeaderboardAroundPlayer", {{"statistic", statistic}, {"maxRows", 100}});
    };
    const Json first = board();
    std::set<std::string> names;
    for (const Json& row : first["rows"]) {
        names.insert(row["displayName"].get<std::string>());
    }
    EXPECT_EQ(names.size(), first["rows"].size());
    // The top row has to be a rival for the comparisons below; a new player starts beneath them.
    const std::string rival = first["rows"][0]["playerId"];
    const auto held = [&](const char* statistic) {
        std::int64_t value = 0;
        service.WithPlayer(rival, [&](Player& player) { value = player.Statistic(statistic); });
        return value;
    };
    // Read before the starting values are taken, so that the shipments are already brought up to
    // the present clock and later growth comes from the ten days alone.
    board(shipmentsStatistic);
    const std::int64_t level = held(levelStatistic);
    const std::int64_t shipments = held(shipmentsStatistic);

    clock.Advance(10 * 86400);
    LogInAgain();
    // The level and the shipments climb as their boards are read.
    board(shipmentsStatistic);
    // Checked before the level board is read again, so the shipments must have grown from the
    // reading of their own board.
    EXPECT_GT(held(shipmentsStatistic), shipments);
    const Json grown = board();
    EXPECT_GT(held(levelStatistic), level);
    // The board kept in memory moved each rival once: no one stands twice, the order holds, and
    // the rivals, who all climbed past the player, stand above it once each.
    ASSERT_TRUE(grown.contains("rows")) << grown.dump();
    const Json& rows = grown["rows"];
    const auto value = [&rows](size_t i) { return rows[i].value("value", std::int64_t{0}); };
    std::set<std::string> players;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(players.insert(rows[i]["playerId"].get<std::string>()).second);
        // Equal neighbours are allowed; only a row that stands above a greater value breaks the
        // order.
        EXPECT_TRUE(i == 0 || value(i - 1) >= value(i)) << rows.dump();
        if (rows[i]["playerId"] == playerId) {
            // Positions start at 0, so a player with every rival above it stands at exactly the
            // number of rivals.
            EXPECT_EQ(rows[i].value("position", -1), ServiceOptions{}.rivals);
        }
    }
    EXPECT_LT(RivalPace::Level(1), RivalPace::Level(25));
    EXPECT_LT(RivalPace::NetworthThousands(5), RivalPace::NetworthThousands(11));
}

TEST_P(Social, ANameIsUniqueWhateverItsCaseAndNotProfane) {
    // With two rows around a player at the bottom, the first is the rival just above. It must not
    // be the player's own row, whose name is still empty.
    const std::string rivalName =
        Ask("GetLeaderboardAroundPlayer",
            {{"statistic", levelStatistic}, {"maxRows", 2}})["rows"][0]["displayName"];
    std::string shouted = rivalName;
    std::ranges::transform(shouted, shouted.begin(), ::toupper);
    const std::pair<Json, const char*> refused[] = {
        {shouted, "NameNotAvailable"}, {"Big Shithead", "ProfaneDisplayName"},
        {"ab", "InvalidParams"},       {"two\nlines", "InvalidParams"},
        {42, "InvalidParams"},         {nullptr, "InvalidParams"}};
    for (const auto& [name, code] : refused) {
        EXPECT_EQ(Ask("UpdateDisplayName", {{"displayName", name}})["code"], code) << name;
    }
    // None of the refusals may have left a name behind.
    EXPECT_EQ(Ask("GetProfile")["displayName"], "");
    EXPECT_EQ(Ask("UpdateDisplayName", {{"displayName", "Verdona Vic"}})["displayName"],
              "Verdona Vic");
    EXPECT_EQ(Ask("GetProfile")["displayName"], "Verdona Vic");
}

TEST_P(Social, NamesAreToldApartWhateverTheirCaseInEveryScript) {
    // Takes the session as an argument, unlike Ask, so the second player can act while `session`
    // stays with the first.
    const auto handle = [this](const std::string& endpoint, const std::string& with,
                               const Json& request) {
        return Json::parse(service.Handle({endpoint, with, request.dump()}).body);
    };
    const std::string other = handle(
        "LoginWithDevice", "", {{"deviceId", "other device"}, {"createAccount", true}})["session"];
    handle("UpdateDisplayName", other, {{"displayName", "Stra\u00dfe \u00c9mile"}});
    // Ignoring case, the sharp s equals "ss" and the accented capital equals its small letter, so
    // both spellings collide with the name above. Lowering ASCII letters alone would match
    // neither.
    for (const char* taken : {"STRASSE \u00c9MILE", "strasse \u00e9mile"}) {
        EXPECT_EQ(Ask("UpdateDisplayName", {{"displayName", taken}})["code"], "NameNotAvailable")
            << taken;
    }
    // Accents still count: a plain E is a different letter from an accented one, so this name is
    // free.
    EXPECT_EQ(Ask("UpdateDisplayName", {{"displayName", "Strasse Emile"}})["displayName"],
              "Strasse Emile");
}

TEST_P(Social, ARankRewardNeedsTheRankAndIsGrantedOnce) {
    // Refused in turn: a real reward whose rank is not reached, an item that is no rank reward, an
    // id that is not a string, and no argument at all.
    ExpectRefused("CollectLeaderboardReward", {{"itemId", "rankReward1"}});
    ExpectRefused("CollectLeaderboardReward", {{"itemId", "epic_chest"}});
    ExpectRefused("CollectLeaderboardReward", {{"itemId", 7}});
    ExpectRefused("CollectLeaderboardReward", nullptr);

    // Large enough to lift the player over every rival. The assertion on the rank stops the test
    // here if it does not, since the reward checks would then mean nothing.
    ResultOf("AddNetworth", {{"amount", 1e12}});
    const Json board =
        Ask("GetLeaderboardAroundPlayer", {{"statistic", networthStatistic}, {"maxRows", 20}});
    ASSERT_EQ(RankOf(board, playerId), 1);
    const int diamonds = Held("diamonds");
    EXPECT_EQ(ResultOf("CollectLeaderboardReward", {{"itemId", "rankReward1"}})["Granted"], true);
    EXPECT_EQ(Held("diamonds"), diamonds + 1500);
    // Asking again is answered, not refused: Granted turns false and the diamonds stay where they
    // were.
    EXPECT_EQ(ResultOf("CollectLeaderboardReward", {{"itemId", "rankReward1"}})["Granted"], false);
    EXPECT_EQ(Held("diamonds"), diamonds + 1500);
}

TEST_P(Social, FriendsAreFoundByNameAndTheHelpDeskCountsItsAnswers) {
    const std::string me = session;
    const std::string other =
        Ask("LoginWithDevice", {{"deviceId", "friend"}, {"createAccount", true}})["session"];
    // The id and the name belong to the second player, so `session` is lent to them and then
    // handed back before the friend is added.
    session = other;
    const std::string otherId = Ask("GetAccountInfo")["playerId"];
    Ask("UpdateDisplayName", {{"displayName", "Budding Bea"}});
    session = me;
    EXPECT_EQ(Ask("AddFriend", {{"displayName", "BUDDING bea"}}), Json::object());
    EXPECT_EQ(Ask("AddFriend", {{"displayName", "Budding Bea"}})["code"], "UsersAlreadyFriends");
    Ask("SetFriendTags", {{"playerId", otherId}, {"tags", {"grower"}}});
    const Json friends = Ask("GetFriendsList")["friends"];
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0]["displayName"], "Budding Bea");
    EXPECT_EQ(friends[0]["tags"], Json::array({"grower"}));

    Ask("SendSupportMessage", {{"body", "My shop is gone"}});
    service.AnswerSupport(playerId, "Look in the factory");
    // Only the answer counts as unread, not the player's own message. Fetching the conversation
    // marks it read, so the count has to be asked for once before and once after.
    EXPECT_EQ(Ask("GetSupportUnreadCount")["count"], 1);
    EXPECT_EQ(Ask("GetSupportConversation")["messages"].size(), 2u);
    EXPECT_EQ(Ask("GetSupportUnreadCount")["count"], 0);
    EXPECT_EQ(service.SupportConversations().at(playerId).size(), 2u);
}

TEST_P(Social, RivalsGrownMinuteByMinuteStandWhereAFreshCountWouldPutThem) {
    // Gathers all three boards in one object keyed by statistic, so a single comparison covers
    // every row of each.
    const auto boards = [&] {
        Json all;
        for (const char* statistic : {levelStatistic, networthStatistic, shipmentsStatistic}) {
            all[statistic] =
                Ask("GetLeaderboardAroundPlayer", {{"statistic", statistic}, {"maxRows", 100}});
        }
        return all;
    };
    boards();
    for (int minute = 0; minute < 5; ++minute) {
        // Steps grow from 61 seconds to 4 days and 61 seconds, so the kept standings are carried
        // over short and long gaps alike, with a reading after each.
        clock.Advance(61 + 86400 * minute);
        LogInAgain();
        boards();
    }
    const Json grown = boards();
    // A new field reads every standing back from the database and writes what differs.
    service.SetRivals(ServiceOptions{}.rivals);
    // The clock has not moved since `grown` was read, so any difference comes from the rebuilding
    // and not from further growth.
    EXPECT_EQ(boards(), grown);
}

// The database name doubles as the test's suffix, so a new value must be unique and made of
// letters and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Databases, Social, testing::Values("Embedded", "Postgres"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace server
