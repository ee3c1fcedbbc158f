#include "server/DatedTitle.h"
#include "server/Player.h"
#include "server/Secrets.h"
#include "server/ServiceFixture.h"
#include "server/TemporaryFolder.h"
#include "server/events/EventCalendar.h"
#include "server/storage/Database.h"
#include "server/storage/Schema.h"

#include <fmt/format.h>

#include <fstream>
#include <limits>

namespace server {
namespace {

namespace fs = std::filesystem;
using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using ServiceRules = ServiceFixture;

std::string BytesOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::optional<OpenError::Reason> ReasonForNotOpening(const fs::path& folder) {
    try {
        const Service service({.dataFolder = folder});
        return std::nullopt;
    } catch (const OpenError& error) {
        EXPECT_THAT(error.what(), HasSubstr(folder.string()));
        return error.reason;
    }
}

TEST_F(ServiceRules, TheLevelStatisticFollowsTheSave) {
    const std::pair<const char*, int> saves[] = {
        {R"({"Best": {"PlayerLevel": 9}, "Lines": [1], "PlayerLevel": 4})", 4},
        {R"({"PlayerLevel": [7]})", 4},
        {R"({"Cash": 1, "Player)", 4},
        {R"({"PlayerLevel": 5})", 5},
    };
    for (const auto& [save, level] : saves) {
        EXPECT_EQ(Ask("UpdatePlayerData", {{"data", {{"PlayerSave", save}}}}), Json::object());
        EXPECT_EQ(Ask("GetStatistics")["statistics"]["Level"], level) << save;
    }
    ResultOf("UpdateStat", {{"stat", "Level"}, {"value", 6}});
    EXPECT_EQ(Ask("GetStatistics")["statistics"]["Level"], 6);
}

TEST_F(ServiceRules, TitleDataAskedForByKeyIsWhatTheWholeHolds) {
    const Json whole = Ask("GetTitleData").at("data");
    for (const std::vector<std::string>& keys :
         std::vector<std::vector<std::string>>{{"Settings"},
                                               {"TrainEvents", "EventScheduler", "Settings"},
                                               {"Missing", "Settings", "Settings"}}) {
        Json expected = Json::object();
        for (const auto& [key, text] : whole.items()) {
            if (std::ranges::find(keys, key) != keys.end()) {
                expected[key] = text;
            }
        }
        EXPECT_EQ(Ask("GetTitleData", {{"keys", keys}}).at("data").dump(), expected.dump());
    }
}

TEST_F(ServiceRules, TheCatalogWrittenAsTextIsTheTreeAsPrinted) {
    const Json tree = {{"catalog", engine::ToJson(service.CurrentContent()->Catalog())}};
    const std::string expected = tree.dump(-1, ' ', false, Json::error_handler_t::replace);
    // Once with the session trusted from memory, once checked in the database.
    EXPECT_EQ(service.Handle({"GetCatalog", session, "{}"}).body, expected);
    clock.Advance(SessionCache::trustedSeconds + 1);
    EXPECT_EQ(service.Handle({"GetCatalog", session, "{}"}).body, expected);
    EXPECT_EQ(service.Handle({"GetCatalog", "no session", "{}"}).status, 401);
}

TEST_F(ServiceRules, TheDocumentsWrittenAsTextAreTheTreeAsPrinted) {
    // Each document's escaped text is kept while its text stands: a document is written in
    // turn with the same text, a new one, one a byte longer, and the first again.
    const std::vector<std::pair<std::string, std::vector<std::string>>> documents = {
        {"PlayerSave",
         {R"({"Cash":1,"Name":"a \"b\""})", R"({"Cash":2})", R"({"Cash":2} )",
          R"({"Cash":1,"Name":"a \"b\""})"}},
        {"Say \"hi\"\\", {"line\nnext\ttab\x01", "line\nnext\ttab\x01", "", "x"}},
        {"Accents",
         {"\u00e9t\u00e9 \U0001F600", "\u00e9t\u00e9 \U0001F600", "\u00e9t\u00e9 \U0001F600",
          "broken \xC3("}},
    };
    const auto tree = [](const Json& data) {
        return Json{{"data", data}}.dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    for (std::size_t turn = 0; turn < 4; ++turn) {
        WithPlayer([&](Player& player) {
            for (const auto& [key, texts] : documents) {
                player.WriteText(Scope::Player, key, texts[turn]);
                player.WriteText(Scope::ReadOnly, key, texts[turn]);
            }
        });
        Json data = Json::object();
        for (const auto& [key, texts] : documents) {
            data[key] = texts[turn];
        }
        // The tree's object is in key order, as the documents are read.
        data = Json(data.get<std::map<std::string, std::string>>());
        for (const char* function : {"GetPlayerData", "GetReadOnlyData"}) {
            EXPECT_EQ(service.Handle({function, session, "{}"}).body, tree(data))
                << function << " " << turn;
        }
        EXPECT_EQ(
            service.Handle({"GetPlayerData", session, R"({"keys":["Accents","missing"]})"}).body,
            tree({{"Accents", documents[2].second[turn]}}));
    }
    EXPECT_EQ(service.Handle({"GetReadOnlyData", session, R"({"keys":["missing"]})"}).body,
              tree(Json::object()));
}

/// The whole title data as the service wrote it when it built the tree of its answer.
std::string TitleDataAsATree(const Content& content, engine::DateTime now) {
    platform::Documents texts = content.TitleTexts();
    DatedTitle::WriteAll(content, now, texts);
    Json data = Json::object();
    for (const auto& [key, text] : texts) {
        data[key] = text;
    }
    if (const Json* plan = content.FindTable("EventPlan");
        plan && !data.contains("EventScheduler")) {
        data["EventScheduler"] = engine::DumpJson(EventCalendar::Schedule(*plan, now));
    }
    return Json{{"data", data}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

TEST_F(ServiceRules, TheAnswersWrittenOnceFollowTheContentAndTheClock) {
    const auto title = [&] { return service.Handle({"GetTitleData", session, "{}"}).body; };
    const auto catalog = [&] { return service.Handle({"GetCatalog", session, "{}"}).body; };
    const auto expectCurrent = [&](const std::string& when) {
        EXPECT_EQ(title(), TitleDataAsATree(*service.CurrentContent(), clock.UtcNow())) << when;
        const Json tree = {{"catalog", engine::ToJson(service.CurrentContent()->Catalog())}};
        EXPECT_EQ(catalog(), tree.dump(-1, ' ', false, Json::error_handler_t::replace)) << when;
    };
    expectCurrent("at first");
    expectCurrent("asked again");
    const std::string dated = title();
    clock.Advance(40 * 86400);
    LogInAgain();
    EXPECT_NE(title(), dated);
    expectCurrent("40 days later");

    // A key between others, one before all and one after all, with text that needs escaping.
    for (const char* key : {"Quests2", "AAA", "zzz"}) {
        service.OverrideTitleData(key, "{\"a\": \"\u00e9\t\\\"\"}");
    }
    service.OverrideTitleData("TrainEvents", "[]");
    service.EditContent([](Content& content) {
        platform::CatalogItem item = content.Catalog().at(0);
        item.displayName = "Renamed";
        content.SetItem(item);
    });
    expectCurrent("after changes");
    EXPECT_THAT(catalog(), HasSubstr("Renamed"));
    EXPECT_EQ(Json::parse(title())["data"]["TrainEvents"], "[]");
    service.OverrideTitleData("AAA", std::nullopt);
    expectCurrent("after a key was removed");
}

/// The value with the kind of each of its parts, which == leaves out: 5 and 5u are equal to it.
std::string Kinds(const Json& value) {
    std::string kinds = std::to_string(static_cast<int>(value.type()));
    if (value.is_structured()) {
        kinds += '{';
        for (const auto& [name, part] : value.items()) {
            kinds += name + ':' + Kinds(part) + ',';
        }
        return kinds + '}';
    }
    return kinds + value.dump();
}

TEST_F(ServiceRules, AServiceDocumentReadAfterItsWriteIsWhatItsStoredTextParsesTo) {
    const Json documents[] = {
        Json::parse(R"({"Generated": "2026-01-02T03:04:05Z", "Slots": [{"Price": 5}]})"),
        {{"count", 3}, {"below", -3}, {"whole", 2.0}, {"part", 0.1}, {"huge", 1e300}},
        {{"nan", std::numeric_limits<double>::quiet_NaN()},
         {"inf", -std::numeric_limits<double>::infinity()}},
        {{"text", "quote \" slash \\ tab \t \u00e9 \U0001F600"}, {"empty", Json::object()}},
        Json::array({std::int64_t{7}, std::uint64_t{7}, nullptr, true, Json::array()}),
        Json(std::int64_t{12}),
        Json::binary({1, 2, 3}),
    };
    for (const Json& document : documents) {
        WithPlayer([&](Player& player) { player.Write(Scope::Private, "Kept", document); });
        const auto [read, text] = WithPlayer([&](Player& player) {
            return std::pair{*player.ReadShared(Scope::Private, "Kept"),
                             player.ReadText(Scope::Private, "Kept").value()};
        });
        EXPECT_EQ(Kinds(read), Kinds(Json::parse(text))) << text;
    }
    // An undone write leaves the document that was stored before it.
    const Json before = {{"round", 1}};
    WithPlayer([&](Player& player) { player.Write(Scope::ReadOnly, "Undone", before); });
    EXPECT_THROW(WithPlayer([&](Player& player) {
                     player.Write(Scope::ReadOnly, "Undone", {{"round", 2}});
                     throw std::runtime_error("the call fails");
                 }),
                 std::runtime_error);
    EXPECT_EQ(WithPlayer([&](Player& player) { return player.Read(Scope::ReadOnly, "Undone"); }),
              before);
}

TEST_F(ServiceRules, TheJournalKeepsTheNewestEntriesOfEachKind) {
    ResultOf("feedback", {{"msg", std::string(100'000, 'x')}});
    WithPlayer([](Player& player) {
        for (int number = 0; number < 10'005; ++number) {
            player.Record(JournalKind::PlayerEvent, std::to_string(number), "{}");
        }
    });
    const std::vector<JournalRow> events = service.Journal(JournalKind::PlayerEvent);
    EXPECT_EQ(events.size(), 10'000u);
    EXPECT_EQ(events.front().name, "5");
    EXPECT_EQ(service.Journal(JournalKind::Feedback).at(0).body, std::string(8'000, 'x'));
}

TEST_F(ServiceRules, OnlyTheNewestSessionsLast) {
    for (int login = 1; login <= 16; ++login) {
        EXPECT_TRUE(Ask("GetTime").contains("time"));
        Ask("LoginWithDevice", {{"deviceId", "test device"}});
    }
    EXPECT_EQ(Ask("GetTime")["code"], "NotAuthenticated");
}

TEST_F(ServiceRules, ASessionLapsesADayAfterItsLastUse) {
    for (int day = 0; day < 3; ++day) {
        clock.Advance(23 * 3600);
        EXPECT_TRUE(Ask("GetTime").contains("time"));
    }
    clock.Advance(24 * 3600 + 1);
    const platform::BackendResponse lapsed = service.Handle({"GetTime", session, "{}"});
    EXPECT_EQ(lapsed.status, 401);
    EXPECT_EQ(
        Json::parse(lapsed.body),
        Json({{"code", "NotAuthenticated"},
              {"message", "The call needs a session; log in first, or again after a day away"},
              {"details", Json::object()}}));
    EXPECT_EQ(Ask("GetTime")["code"], "NotAuthenticated");
    LogInAgain();
    EXPECT_TRUE(Ask("GetTime").contains("time"));
}

TEST_F(ServiceRules, AccountsAreMadeOverTheNetworkAtALimitedPace) {
    const auto create = [&](const std::string& device, const std::string& address) {
        const Json request = {{"deviceId", device}, {"createAccount", true}};
        return Json::parse(service.Handle({"LoginWithDevice", "", request.dump(), address}).body);
    };
    for (int number = 0; number < AccountLimit::perAddressPerHour; ++number) {
        EXPECT_TRUE(create(fmt::format("a{}", number), "10.0.0.1").contains("session"));
        clock.Advance(1);
    }
    const Json refused = create("one more", "10.0.0.1");
    EXPECT_EQ(refused["code"], "TooManyAccounts");
    EXPECT_THAT(refused["message"].get<std::string>(), HasSubstr("again in 60 minutes"));
    EXPECT_TRUE(create("a0", "10.0.0.1").contains("session")) << "a known device logs in";
    EXPECT_TRUE(create("from within", "").contains("session"));

    for (int number = 0; number < AccountLimit::perSecond; ++number) {
        EXPECT_TRUE(create(fmt::format("b{}", number), fmt::format("10.0.1.{}", number))
                        .contains("session"));
    }
    EXPECT_EQ(create("too fast", "10.0.2.1")["code"], "TooManyAccounts");
    clock.Advance(1);
    EXPECT_TRUE(create("in time", "10.0.2.1").contains("session"));
    clock.Advance(3600);
    EXPECT_TRUE(create("one more", "10.0.0.1").contains("session"));
}

TEST_F(ServiceRules, APlayersDataAndWhatIsReadOfItAreLimited) {
    const std::string part(200'000, 'x');
    EXPECT_EQ(Ask("UpdatePlayerData", {{"data", {{"A", part}, {"B", part}}}}), Json::object());
    EXPECT_EQ(Ask("UpdatePlayerData", {{"data", {{"C", part}}}})["code"], "DataTooLarge");
    EXPECT_EQ(Ask("UpdatePlayerData", {{"data", {{"A", nullptr}, {"C", part}}}}), Json::object());

    // An account that was filled before there were limits.
    WithPlayer([&](Player& player) {
        for (const char* key : {"D", "E", "F", "G", "H"}) {
            player.WriteText(Scope::Player, key, part);
        }
        player.WriteText(Scope::Player, "Small", "{}");
    });
    EXPECT_EQ(Ask("GetPlayerData")["code"], "AnswerTooLarge");
    EXPECT_EQ(Ask("GetPlayerData", {{"keys", {"Small", "D", "missing"}}})["data"].size(), 2u);
}

TEST_F(ServiceRules, WhatIsReadOfAPlayersDataIsLimitedByItsBytesOfKeysAndTexts) {
    // A mebibyte with the key, of which a thousand characters take two bytes each.
    constexpr std::size_t limit = 1024 * 1024;
    std::string whole;
    for (int accent = 0; accent < 1000; ++accent) {
        whole += "\u00e9";
    }
    whole += std::string(limit - std::string("Whole").size() - whole.size(), 'x');
    WithPlayer([&](Player& player) {
        player.WriteText(Scope::Player, "Whole", whole);
        player.WriteText(Scope::Player, "Z", "");
        player.WriteText(Scope::ReadOnly, "Whole", whole);
        player.WriteText(Scope::ReadOnly, "Z", "");
    });
    const std::pair<std::vector<std::string>, std::size_t> cases[] = {
        {{"Whole"}, 1},
        {{"Whole", "Whole", "missing"}, 1},
        {{"Z", "missing"}, 1},
        {{"Whole", "Z"}, 0},
        {{}, 0},
    };
    for (const char* function : {"GetPlayerData", "GetReadOnlyData"}) {
        for (const auto& [keys, read] : cases) {
            const Json answer = keys.empty() ? Ask(function) : Ask(function, {{"keys", keys}});
            EXPECT_EQ(answer.value("code", ""), read == 0 ? "AnswerTooLarge" : "")
                << function << Json(keys);
            EXPECT_EQ(answer.value("data", Json::object()).size(), read) << function << Json(keys);
        }
    }
    EXPECT_EQ(Ask("GetPlayerData", {{"keys", {"Whole"}}}).value("data", Json::object()),
              Json({{"Whole", whole}}));
}

TEST(DataFolder, HoldsNeitherTokensNorDeviceIdentifiers) {
    const TemporaryFolder folder;
    const std::string token =
        Json::parse(Service({.dataFolder = folder.path})
                        .Handle({"LoginWithDevice", "",
                                 R"({"deviceId": "my-secret-device", "createAccount": true})"})
                        .body)["session"];

    const std::string bytes = BytesOf(folder.path / Database::fileName);
    EXPECT_THAT(bytes, HasSubstr("CREATE TABLE sessions"));
    EXPECT_THAT(bytes, Not(HasSubstr("my-secret-device")));
    EXPECT_THAT(bytes, Not(HasSubstr(token)));
    EXPECT_EQ(Service({.dataFolder = folder.path}).Handle({"GetTime", token, "{}"}).status, 200);
}

TEST(DataFolder, ReceiptsOfTheFirstVersionAreKept) {
    const TemporaryFolder folder;
    {
        SQLite::Database old((folder.path / Database::fileName).string(),
                             SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        old.exec(schemaMigrations[0]);
        old.exec("PRAGMA application_id = 1448234311; PRAGMA user_version = 1;"
                 "INSERT INTO players (id, created) VALUES (1, 0);"
                 "INSERT INTO devices VALUES ('" +
                 HashSecret("old device") +
                 "', 1);"
                 R"(INSERT INTO documents VALUES (1, 2, 'CollectedCash', '{"a": 5.0, "b": 2}'),)"
                 R"((1, 2, 'Payments', '{"p": {"Status": "Success", "Amount": 3}}'))");
    }
    Service service({.dataFolder = folder.path});
    const std::string session = Json::parse(
        service.Handle({"LoginWithDevice", "", R"({"deviceId": "old device"})"}).body)["session"];
    const auto execute = [&](const std::string& name, const Json& argument) {
        const Json request = {{"name", name}, {"argument", argument}};
        return Json::parse(service.Handle({"ExecuteFunction", session, request.dump()}).body);
    };
    const auto cash = [&] {
        return Json::parse(
            service.Handle({"GetInventory", session, "{}"}).body)["currencies"]["CS"];
    };
    const int before = cash();
    execute("CloudCollectCash", {{"amount", 5}, {"receiptId", "a"}});
    EXPECT_EQ(cash(), before);
    EXPECT_EQ(
        execute("SpendCurrency",
                {{"currency", "diamonds"}, {"amount", 3}, {"receiptId", "p"}})["result"]["Amount"],
        3);
}

TEST(DataFolder, AnUnusableDatabaseIsReportedAndLeftAsItIs) {
    using Reason = OpenError::Reason;
    using Harm = std::function<void(const fs::path&)>;
    const auto run = [](const char* sql) -> Harm {
        return [sql](const fs::path& file) {
            SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec(sql);
        };
    };
    const std::tuple<const char*, Harm, Reason> cases[] = {
        {"not a database", [](auto& file) { WriteFile(file, std::string(5000, 'x')); },
         Reason::Damaged},
        {"cut short", [](auto& file) { fs::resize_file(file, 10'000); }, Reason::Damaged},
        {"a page overwritten",
         [](auto& file) { WriteFile(file, BytesOf(file).replace(4 * 4096, 4096, 4096, 'x')); },
         Reason::Damaged},
        {"another program's", run("PRAGMA application_id = 1"), Reason::Damaged},
        {"newer", run("PRAGMA user_version = 1000"), Reason::NewerVersion},
    };
    for (const auto& [name, harm, reason] : cases) {
        const TemporaryFolder folder;
        const fs::path file = folder.path / Database::fileName;
        Service({.dataFolder = folder.path}).EnsureAccount("device");
        harm(file);
        const std::string before = BytesOf(file);

        EXPECT_EQ(ReasonForNotOpening(folder.path), reason) << name;
        EXPECT_TRUE(BytesOf(file) == before) << name;
    }
}

TEST(DataFolder, IsOpenedByOneServiceAtATime) {
    const TemporaryFolder folder;
    {
        const Service first({.dataFolder = folder.path});
        EXPECT_EQ(ReasonForNotOpening(folder.path), OpenError::Reason::InUse);
    }
    EXPECT_EQ(ReasonForNotOpening(folder.path), std::nullopt);
    EXPECT_EQ(ReasonForNotOpening(folder.path / Database::fileName / "below a file"),
              OpenError::Reason::Inaccessible);
}

TEST(ServerContent, TheGamesCatalogsHangTogether) {
    const auto content = Content::Shared(engine::ContentDirectory());
    EXPECT_THAT(content->Problems(), testing::IsEmpty());

    const Json& settings = content->TitleData("Settings");
    EXPECT_EQ(settings.at("DefaultCatalogVer"), Content::primaryCatalog);
    for (const Json& entry : settings.at("CatalogInfo")) {
        EXPECT_EQ(entry.at("CatalogVer"), Content::primaryCatalog);
    }
    EXPECT_LT(settings.at("PartialReloadThreshold"), settings.at("FullReloadThreshold"));
    EXPECT_TRUE(
        engine::DateTime::Parse(settings.at("EstimatedMaintenanceTime").get<std::string>()));
}

TEST(ServerContent, CatalogFilesAreMergedAndTheirMistakesNamed) {
    const TemporaryFolder folder;
    WriteFile(folder.path / "title-data/Key.json", "{}");
    WriteFile(folder.path / "server/StartingGoods.json", "{}");
    WriteFile(
        folder.path / "catalog/Main/a.json",
        R"([{"itemId": "pot", "prices": {"XX": 1}, "customData": {"Level": 2}}, {"itemId": "fan"}])");
    WriteFile(folder.path / "catalog/Main/b.json",
              R"([{"itemId": "fan", "bundle": {"items": ["pot", "lamp"]}}])");

    const Content content = Content::Load(folder.path);
    EXPECT_EQ(content.FindItem("pot")->customData, R"({"Level":2})");
    EXPECT_THAT(content.Problems(), ElementsAre(HasSubstr(R"(b.json: "fan" is listed twice)"),
                                                HasSubstr("1 XX"), HasSubstr(R"(holds "lamp")")));

    WriteFile(folder.path / "catalog/Main/c.json", R"([{"itemId": "hose", "price": 3}])");
    EXPECT_THAT([&] { Content::Load(folder.path); },
                testing::ThrowsMessage<std::runtime_error>(
                    HasSubstr(R"(c.json: "hose" has the unknown field "price")")));
}

TEST(ServerContent, ManyFilesReadAtOnceAreTakenInTheirOrder) {
    const TemporaryFolder folder;
    // More files than the threads that read them, so that they finish out of order.
    for (int file = 0; file < 24; ++file) {
        WriteFile(folder.path / fmt::format("title-data/Key{:02}.json", file),
                  fmt::format(R"({{"Number": {}, "Text": "a\u00e9{}"}})", file, file));
    }
    WriteFile(folder.path / "server/StartingGoods.json", R"({"currencies": {"CA": 5}})");
    WriteFile(folder.path / "catalog/Main/a.json", R"([{"itemId": "pot"}, {"itemId": "fan"}])");
    WriteFile(folder.path / "catalog/Main/b.json", R"([{"itemId": "lamp"}])");

    const Content content = Content::Load(folder.path);
    ASSERT_EQ(content.TitleTexts().size(), 24u);
    for (const auto& [key, text] : content.TitleTexts()) {
        EXPECT_EQ(text, content.TitleData(key).dump()) << key;
    }
    EXPECT_EQ(content.TitleData("Key17").at("Number"), 17);
    EXPECT_EQ(content.Table("StartingGoods").at("currencies").at("CA"), 5);
    std::vector<std::string> items;
    for (const platform::CatalogItem& item : content.Catalog(Content::primaryCatalog)) {
        items.push_back(item.itemId);
    }
    EXPECT_THAT(items, ElementsAre("pot", "fan", "lamp"));

    // Of several broken files, the first in the order of folders and names is the one named.
    const struct {
        std::string file;
        std::string expected;
    } broken[] = {
        {"catalog/Main/b.json", "b.json: "},
        {"server/StartingGoods.json", "StartingGoods.json: "},
        {"title-data/Key20.json", "Key20.json: "},
        {"title-data/Key05.json", "Key05.json: "},
    };
    for (const auto& [file, expected] : broken) {
        WriteFile(folder.path / file, "{\"unclosed\": ");
        EXPECT_THAT([&] { Content::Load(folder.path); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(expected)))
            << file;
    }
}

TEST(PlayerIds, AreSixteenCapitalHexDigitsThatReadBackToTheirKey) {
    // Clients and friends' lists hold these ids, so their text must never change.
    const std::pair<PlayerKey, const char*> ids[] = {
        {0, "0000000000000000"},
        {1, "9E3779B97F4A7C15"},
        {4181, "0007028BEB7C82F9"},
        {12345, "A12CE22B4ED990AD"},
        {std::numeric_limits<PlayerKey>::max(), "E1C8864680B583EB"},
        {-1, "61C8864680B583EB"},
    };
    for (const auto& [key, id] : ids) {
        EXPECT_EQ(PublicId(key), id) << key;
        EXPECT_EQ(KeyOfPublicId(id), key) << id;
    }
    for (const char* other : {"9e3779b97f4a7c15", "7028BEB7C82F9", "", "not an id"}) {
        EXPECT_EQ(KeyOfPublicId(other), std::nullopt) << other;
    }
}

} // namespace
} // namespace server
