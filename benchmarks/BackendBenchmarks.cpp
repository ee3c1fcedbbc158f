#include "server/Service.h"
#include "server/TemporaryFolder.h"
#include "server/storage/Database.h"
#include "server/storage/Storage.h"

#include <benchmark/benchmark.h>

#include <chrono>

// Each benchmark runs its two contenders in turn and reports their ratio, so that a busy disk or
// processor slows both alike.
namespace server {
namespace {

using engine::Json;
using platform::BackendRequest;
using platform::Documents;

constexpr int fewPlayers = 100;
constexpr int manyPlayers = 100'000;
/// The players who are logged in and make the calls, spread evenly over all.
constexpr int activePlayers = 100;
constexpr int cardKinds = 20;

/// Five documents, 30 KB together, of which no page is the same in another version.
Documents Save(int version) {
    Documents save;
    for (const char* key :
         {"PlayerSave", "BusinessStates", "QuestsStatus", "FTUE", "StatesOffers"}) {
        std::string text = R"({"PlayerLevel":7)";
        for (int field = 0; text.size() < 6000; ++field) {
            text +=
                fmt::format(R"(,"CollectedAmount{}":{}.5)", field, 100'000 + field * 7 + version);
        }
        save[key] = text + "}";
    }
    return save;
}

/// A service on disk whose players each have documents, cards, currencies and a net worth.
class World {
public:
    explicit World(int players) {
        Populate(players);
        service.emplace(ServiceOptions{.dataFolder = folder.path});
        for (int active = 0; active < activePlayers; ++active) {
            const Json device{{"deviceId", DeviceOf(active * (players / activePlayers))}};
            sessions.push_back(
                Json::parse(Send({"LoginWithDevice", "", device.dump()}))["session"]);
            Send({"UpdatePlayerData", sessions.back(), Json{{"data", Save(9)}}.dump()});
        }
    }

    /// The next player in turn makes the call.
    void Call(const char* endpoint, const std::string& body) {
        Send({endpoint, sessions[calls++ % sessions.size()], body});
    }

    void WriteSave() {
        static const std::string saves[] = {Json{{"data", Save(0)}}.dump(),
                                            Json{{"data", Save(1)}}.dump()};
        Call("UpdatePlayerData", saves[saveCalls++ / sessions.size() % 2]);
    }

private:
    static std::string DeviceOf(int number) { return fmt::format("device {}", number); }

    /// The idle players' documents are short: as many rows as real saves, without their 3 GB.
    void Populate(int players) {
        Service quick({.dataFolder = folder.path, .durable = false});
        const Documents save = Save(0);
        engine::Random random(1);
        for (int number = 0; number < players; ++number) {
            quick.WithPlayer(quick.EnsureAccount(DeviceOf(number)), [&](Player& player) {
                for (const auto& [key, text] : save) {
                    player.WriteText(Scope::Player, key, text.substr(0, 200));
                }
                for (int card = 0; card < cardKinds; ++card) {
                    player.GrantItem(platform::CatalogItem{.itemId = fmt::format("card{}", card),
                                                           .stackable = true});
                }
                player.AddNetworth(random.Fraction() * 1e9);
            });
        }
    }

    std::string Send(const BackendRequest& request) {
        platform::BackendResponse response = service->Handle(request);
        if (response.status != platform::BackendResponse::okStatus) {
            throw std::runtime_error(response.body);
        }
        return std::move(response.body);
    }

    TemporaryFolder folder;
    std::optional<Service> service;
    std::vector<std::string> sessions;
    std::size_t calls = 0;
    std::size_t saveCalls = 0;
};

template <int players> World& WorldOf() {
    static World world(players);
    return world;
}

/// The same rows with the same durability, and nothing around them.
class PlainSqlite {
public:
    PlainSqlite() {
        database.exec(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE documents "
            "(player INTEGER, scope INTEGER, key TEXT, value TEXT, PRIMARY KEY (player, scope, "
            "key))");
        put.emplace(database, "INSERT INTO documents VALUES (?, 0, ?, ?) ON CONFLICT DO UPDATE SET "
                              "value = excluded.value");
        for (int player = 0; player < activePlayers; ++player) {
            WriteSave();
        }
    }

    void WriteSave() {
        SQLite::Transaction transaction(database);
        for (const auto& [key, text] : saves[calls / activePlayers % 2]) {
            put->bind(1, calls % activePlayers);
            put->bindNoCopy(2, key);
            put->bindNoCopy(3, text);
            put->exec();
            put->reset();
        }
        transaction.commit();
        ++calls;
    }

private:
    TemporaryFolder folder;
    SQLite::Database database{(folder.path / "plain.db").string(),
                              SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE};
    std::optional<SQLite::Statement> put;
    const Documents saves[2] = {Save(0), Save(1)};
    int calls = 0;
};

struct Contender {
    std::string name;
    std::function<void()> run;
    double microseconds = 0;
};

/// Reports the microseconds that each takes, and the second's cost as a multiple of the first's.
void Compare(benchmark::State& state, Contender first, Contender second) {
    using Clock = std::chrono::steady_clock;
    for ([[maybe_unused]] auto iteration : state) {
        for (Contender* contender : {&first, &second}) {
            const Clock::time_point start = Clock::now();
            contender->run();
            contender->microseconds +=
                std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        }
    }
    for (const Contender* contender : {&first, &second}) {
        state.counters[contender->name + "_us"] = {contender->microseconds,
                                                   benchmark::Counter::kAvgIterations};
    }
    state.counters["cost_ratio"] = second.microseconds / first.microseconds;
}

void CompareSizes(benchmark::State& state, const std::function<void(World&)>& call) {
    World& few = WorldOf<fewPlayers>();
    World& many = WorldOf<manyPlayers>();
    Compare(state, {"among_100", [&] { call(few); }}, {"among_100000", [&] { call(many); }});
}

/// The aim is a rate of at least half that of SQLite alone.
void SaveAgainstPlainSqlite(benchmark::State& state) {
    PlainSqlite plain;
    World& world = WorldOf<fewPlayers>();
    Compare(state, {"sqlite", [&] { plain.WriteSave(); }}, {"service", [&] { world.WriteSave(); }});
    state.counters["rate_ratio"] = 1 / state.counters["cost_ratio"];
    state.counters["goal"] = 0.5;
}

/// The aim is a ratio of at most 3.
void SaveByPlayerCount(benchmark::State& state) {
    CompareSizes(state, [](World& world) { world.WriteSave(); });
}

/// The aim is a ratio of at most 3.
void InventoryByPlayerCount(benchmark::State& state) {
    CompareSizes(state, [](World& world) { world.Call("GetInventory", "{}"); });
}

/// A board of that many players, kept in storage alone: rows around a player need nothing else.
class Board {
public:
    explicit Board(int players) {
        // Closing the writer folds its log into the database, as a running service does by
        // itself; a log of a million rows would slow every read.
        {
            Storage writer(folder.path, false);
            engine::Random random(1);
            writer.Transact([&] {
                for (int number = 0; number < players; ++number) {
                    const PlayerKey key = writer.AddPlayer({});
                    writer.SetStatistic(key, networthStatistic,
                                        static_cast<std::int64_t>(random.Fraction() * 1e9));
                    keys.push_back(key);
                }
            });
        }
        storage.emplace(folder.path, false);
        // The first read builds the board in memory, once for the life of the service.
        const auto start = std::chrono::steady_clock::now();
        RowsAround();
        buildMilliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }

    double buildMilliseconds = 0;

    /// What the endpoint asks of storage, for a player spread evenly over the board.
    void RowsAround() {
        const PlayerKey key = keys[calls++ * 7919 % keys.size()];
        storage->Transact([&] {
            const RankedRow own{key, {}, *storage->Statistic(key, networthStatistic)};
            benchmark::DoNotOptimize(storage->CountRankedAbove(networthStatistic, own));
            benchmark::DoNotOptimize(storage->RankedAbove(networthStatistic, own, 10));
            benchmark::DoNotOptimize(storage->RankedBelow(networthStatistic, own, 9));
        });
    }

private:
    TemporaryFolder folder;
    std::optional<Storage> storage;
    std::vector<PlayerKey> keys;
    std::size_t calls = 0;
};

/// The aim is a ratio of at most 3: the place comes from a board in memory, not from counting
/// the rows above the player.
void RowsAroundAmongAMillion(benchmark::State& state) {
    static Board few(1'000);
    static Board many(1'000'000);
    Compare(state, {"among_1000", [&] { few.RowsAround(); }},
            {"among_1000000", [&] { many.RowsAround(); }});
    state.counters["first_read_among_1000000_ms"] = many.buildMilliseconds;
}

/// The same through the whole service, with its login, session and transaction.
void LeaderboardByPlayerCount(benchmark::State& state) {
    const std::string request = Json{{"statistic", networthStatistic}, {"maxRows", 20}}.dump();
    CompareSizes(state, [&](World& world) { world.Call("GetLeaderboardAroundPlayer", request); });
}

BENCHMARK(SaveAgainstPlainSqlite)->Iterations(3000)->UseRealTime();
BENCHMARK(SaveByPlayerCount)->Iterations(3000)->UseRealTime();
BENCHMARK(InventoryByPlayerCount)->Iterations(3000)->UseRealTime();
BENCHMARK(LeaderboardByPlayerCount)->Iterations(500)->UseRealTime();
BENCHMARK(RowsAroundAmongAMillion)->Iterations(2000)->UseRealTime();

} // namespace
} // namespace server
