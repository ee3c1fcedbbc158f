#include "platform/backend/HttpTransport.h"
#include "server/HttpServer.h"
#include "server/Service.h"
#include "server/TemporaryFolder.h"
#include "server/TestDatabase.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

// The server over HTTP on the loopback, against floors that the bench builds and runs itself: a
// bare server on the same HTTP library, which answers every call with a fixed JSON text. Each run
// is bounded in calls and time, and reports its figure beside its floor as a ratio.
namespace server {
namespace {

using namespace std::chrono_literals;
using engine::Json;
using Clock = std::chrono::steady_clock;

constexpr int connections = 64;
constexpr auto measured = 2s;
/// A turn of a load measured against its floor in turns.
constexpr auto slice = 1s;
/// Every loop stops at this many calls, should the time not be up before.
constexpr int mostCallsPerConnection = 200'000;

int PortOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

/// A bare server on the same library: a thread for each connection, kept alive, and a fixed answer.
class BareServer {
    /// Listens with room for all the connections that arrive at once, as the served world does.
    struct Library : httplib::Server {
        void WidenBacklog() const { ::listen(svr_sock_, SOMAXCONN); }
    };

public:
    BareServer() {
        http.new_task_queue = [] { return new httplib::ThreadPool(connections + 8); };
        http.set_tcp_nodelay(true);
        http.set_keep_alive_max_count(mostCallsPerConnection + 1);
        http.Post("/api/(.*)", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"time":"2026-01-05T09:00:00Z"})", "application/json");
        });
        port = http.bind_to_any_port("127.0.0.1");
        http.WidenBacklog();
        listener = std::jthread([this] { http.listen_after_bind(); });
        while (!http.is_running()) {
            std::this_thread::yield();
        }
    }
    ~BareServer() { http.stop(); }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", port); }

private:
    Library http;
    int port = 0;
    std::jthread listener;
};

struct Load {
    double callsPerSecond = 0;
    double p99Milliseconds = 0;
    int failures = 0;
};

/// `clients` connections, each sending its own call again and again until the time is up.
Load Drive(const std::string& url, const std::vector<platform::BackendRequest>& calls,
           std::chrono::milliseconds time = measured) {
    std::atomic<int> failures = 0;
    std::vector<std::vector<double>> latencies(calls.size());
    const Clock::time_point end = Clock::now() + time;
    {
        std::vector<std::jthread> threads;
        for (std::size_t number = 0; number < calls.size(); ++number) {
            threads.emplace_back([&, number] {
                httplib::Client client(url);
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                client.set_read_timeout(10s);
                const platform::BackendRequest& call = calls[number];
                const httplib::Headers headers{{platform::httpSessionHeader, call.session}};
                for (int sent = 0; sent < mostCallsPerConnection && Clock::now() < end; ++sent) {
                    const Clock::time_point start = Clock::now();
                    const auto result = client.Post(platform::httpPathPrefix + call.endpoint,
                                                    headers, call.body, "application/json");
                    if (!result || result->status != 200) {
                        ++failures;
                    }
                    latencies[number].push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                }
            });
        }
    }
    std::vector<double> all;
    for (const auto& each : latencies) {
        all.insert(all.end(), each.begin(), each.end());
    }
    std::ranges::sort(all);
    const double seconds = std::chrono::duration<double>(time).count();
    return {static_cast<double>(all.size()) / seconds, all.empty() ? 0 : all[all.size() * 99 / 100],
            failures.load()};
}

/// A durable service on disk, or on a shared database, served over HTTP, with `connections`
/// players logged in whose devices' names begin with `devices`.
class ServedWorld {
public:
    explicit ServedWorld(const std::string& database = "", const std::string& devices = "device")
        : service({.dataFolder = database.empty() ? folder.path : "", .database = database}) {
        for (int number = 0; number < connections; ++number) {
            const Json login = {{"deviceId", fmt::format("{} {}", devices, number)},
                                {"createAccount", true}};
            sessions.push_back(
                Json::parse(service.Handle({"LoginWithDevice", "", login.dump()}).body)["session"]);
        }
    }

    std::vector<platform::BackendRequest> Calls(const std::string& endpoint,
                                                const std::string& body) const {
        std::vector<platform::BackendRequest> calls;
        for (const std::string& session : sessions) {
            calls.push_back({endpoint, session, body});
        }
        return calls;
    }

    /// A quarter each of the connections save, check the carousel, read the inventory and the
    /// time, as players do between their saves.
    std::vector<platform::BackendRequest> MixedCalls() const {
        Json save = Json::object();
        for (int field = 0; field < 100; ++field) {
            save[fmt::format("Line{}", field)] = {{"Units", 1e9 + field}, {"Tier", field % 8}};
        }
        const std::string bodies[][2] = {
            {"UpdatePlayerData", Json{{"data", {{"PlayerSave", save.dump()}}}}.dump()},
            {"ExecuteFunction",
             Json{{"name", "CheckCarousel"}, {"argument", {{"wasPurchased", false}}}}.dump()},
            {"GetInventory", "{}"},
            {"GetTime", "{}"}};
        std::vector<platform::BackendRequest> calls;
        for (std::size_t number = 0; number < sessions.size(); ++number) {
            const auto& [endpoint, body] = bodies[number % std::size(bodies)];
            calls.push_back({endpoint, sessions[number], body});
        }
        return calls;
    }

    TemporaryFolder folder;
    Service service;
    HttpServer http{service, "127.0.0.1", 0};
    std::vector<std::string> sessions;
};

void Report(benchmark::State& state, const Load& load, const Load& floor, double goal) {
    state.counters["calls_per_s"] = load.callsPerSecond;
    state.counters["floor_calls_per_s"] = floor.callsPerSecond;
    state.counters["ratio"] = load.callsPerSecond / floor.callsPerSecond;
    state.counters["goal"] = goal;
    state.counters["failures"] = load.failures + floor.failures;
}

/// A load and its floor driven in turns, a slice at a time, the floor first in one pair and last
/// in the next, so that the machine's load drifting over the run falls on both alike; each figure
/// is the mean of its slices.
std::pair<Load, Load> InTurns(const std::function<Load()>& load,
                              const std::function<Load()>& floor) {
    constexpr int pairs = 4;
    Load loads;
    Load floors;
    const auto add = [](Load& sum, const Load& part) {
        sum.callsPerSecond += part.callsPerSecond / pairs;
        sum.p99Milliseconds = std::max(sum.p99Milliseconds, part.p99Milliseconds);
        sum.failures += part.failures;
    };
    for (int pair = 0; pair < pairs; ++pair) {
        if (pair % 2 == 0) {
            add(floors, floor());
            add(loads, load());
        } else {
            add(loads, load());
            add(floors, floor());
        }
    }
    return {loads, floors};
}

/// The aim is a ratio of at least 0.9.
void CheapestCallAgainstBareServer(benchmark::State& state) {
    ServedWorld world;
    const BareServer bare;
    const auto calls = world.Calls("GetTime", "{}");
    for ([[maybe_unused]] auto round : state) {
        const auto [load, floor] = InTurns([&] { return Drive(world.http.Url(), calls, slice); },
                                           [&] { return Drive(bare.Url(), calls, slice); });
        Report(state, load, floor, 0.9);
    }
}

/// The aim is a ratio of at least 0.5.
void CheapFunctionAgainstCheapestCall(benchmark::State& state) {
    ServedWorld world;
    const std::string check =
        Json{{"name", "CheckCarousel"}, {"argument", {{"wasPurchased", false}}}}.dump();
    const auto times = world.Calls("GetTime", "{}");
    const auto checks = world.Calls("ExecuteFunction", check);
    for ([[maybe_unused]] auto round : state) {
        const auto [load, floor] = InTurns([&] { return Drive(world.http.Url(), checks, slice); },
                                           [&] { return Drive(world.http.Url(), times, slice); });
        Report(state, load, floor, 0.5);
    }
}

/// Sends a byte of a request's headers every two seconds, until told to stop.
class Dribbler {
public:
    explicit Dribbler(int port) : port(port) {}

    void Run(const std::atomic<bool>& stop) const {
        while (!stop) {
            const int socket = Connect();
            for (int sent = 0; socket >= 0 && !stop; ++sent) {
                const char byte = "POST /api/GetTime HTTP/1.1\r\n"[sent % 28];
                if (send(socket, &byte, 1, MSG_NOSIGNAL) != 1) {
                    break;
                }
                for (int waited = 0; waited < 20 && !stop; ++waited) {
                    std::this_thread::sleep_for(100ms);
                }
            }
            if (socket >= 0) {
                close(socket);
            }
            std::this_thread::sleep_for(10ms);
        }
    }

private:
    int Connect() const {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            close(socket);
            return -1;
        }
        return socket;
    }

    int port;
};

/// Other players' calls while 64 connections dribble and eight read the largest account that the
/// server allows. The aim is a 99th percentile under 100 ms.
void OthersUnderAttack(benchmark::State& state) {
    ServedWorld world;
    // Fills the first player's documents as far as the server lets it.
    const std::string large(200'000, 'x');
    for (int number = 0;; ++number) {
        const Json save = {{"data", {{fmt::format("Part{}", number), large}}}};
        if (world.service.Handle({"UpdatePlayerData", world.sessions[0], save.dump()}).status !=
            200) {
            break;
        }
        if (number > 1000) {
            throw std::runtime_error("The server stores without limit");
        }
    }
    std::vector<platform::BackendRequest> readers(8, {"GetPlayerData", world.sessions[0], "{}"});
    std::vector<platform::BackendRequest> others;
    for (std::size_t number = 1; number < world.sessions.size() && others.size() < 16; ++number) {
        others.push_back({"GetInventory", world.sessions[number], "{}"});
    }
    const Dribbler dribbler(PortOf(world.http.Url()));
    for ([[maybe_unused]] auto round : state) {
        const Load quiet = Drive(world.http.Url(), others);
        std::atomic<bool> stop = false;
        Load load;
        {
            std::vector<std::jthread> attackers;
            for (int number = 0; number < connections; ++number) {
                attackers.emplace_back([&] { dribbler.Run(stop); });
            }
            attackers.emplace_back([&] { Drive(world.http.Url(), readers, measured + 500ms); });
            std::this_thread::sleep_for(200ms);
            load = Drive(world.http.Url(), others);
            stop = true;
        }
        state.counters["p99_ms"] = load.p99Milliseconds;
        state.counters["goal_p99_ms"] = 100;
        state.counters["quiet_p99_ms"] = quiet.p99Milliseconds;
        state.counters["calls_per_s"] = load.callsPerSecond;
        state.counters["quiet_calls_per_s"] = quiet.callsPerSecond;
        state.counters["failures"] = load.failures;
    }
}

/// Calls a second of one, two and four servers on one PostgreSQL database, each with its own
/// connections and players, beside one server on SQLite; the servers run in this process, each
/// with a service and connections of its own, as separate processes would. Needs the server that
/// VERDONA_TEST_POSTGRESQL names, as the tests do.
void ServersOnOneSharedDatabase(benchmark::State& state) {
    const TestDatabase database;
    if (database.Url().empty()) {
        state.SkipWithError(TestDatabase::Missing());
        return;
    }
    const auto measure = [](const std::vector<std::unique_ptr<ServedWorld>>& worlds) {
        std::vector<std::future<Load>> loads;
        for (const auto& world : worlds) {
            loads.push_back(std::async(
                std::launch::async, [&] { return Drive(world->http.Url(), world->MixedCalls()); }));
        }
        Load total;
        for (auto& load : loads) {
            const Load part = load.get();
            total.callsPerSecond += part.callsPerSecond;
            total.p99Milliseconds = std::max(total.p99Milliseconds, part.p99Milliseconds);
            total.failures += part.failures;
        }
        return total;
    };
    for ([[maybe_unused]] auto round : state) {
        std::vector<std::unique_ptr<ServedWorld>> worlds;
        worlds.push_back(std::make_unique<ServedWorld>());
        const Load sqlite = measure(worlds);
        state.counters["sqlite_calls_per_s"] = sqlite.callsPerSecond;
        int failures = sqlite.failures;
        worlds.clear();
        for (const int servers : {1, 2, 4}) {
            while (static_cast<int>(worlds.size()) < servers) {
                worlds.push_back(std::make_unique<ServedWorld>(
                    database.Url(), fmt::format("server {} device", worlds.size())));
            }
            const Load shared = measure(worlds);
            state.counters[fmt::format("postgres_{}_calls_per_s", servers)] = shared.callsPerSecond;
            state.counters[fmt::format("postgres_{}_p99_ms", servers)] = shared.p99Milliseconds;
            failures += shared.failures;
        }
        state.counters["failures"] = failures;
    }
}

/// The service's own share of a call, without HTTP, one call at a time: what runs under its lock.
void ServiceCallsInProcess(benchmark::State& state) {
    TemporaryFolder folder;
    Service service({.dataFolder = folder.path});
    const std::string session = Json::parse(
        service.Handle({"LoginWithDevice", "", R"({"deviceId": "d", "createAccount": true})"})
            .body)["session"];
    const std::string check =
        Json{{"name", "CheckCarousel"}, {"argument", {{"wasPurchased", false}}}}.dump();
    // An auto-save of about 40 KB, as the game writes at level 20.
    Json save = Json::object();
    for (int document = 0; document < 5; ++document) {
        Json fields = {{"PlayerLevel", 20}};
        for (int field = 0; field < 400; ++field) {
            fields[fmt::format("Line{}", field)] = {{"Units", 1e9 + field}, {"Tier", field % 8}};
        }
        save[document == 0 ? "PlayerSave" : fmt::format("Document{}", document)] = fields.dump();
    }
    const std::string saving = Json{{"data", save}}.dump();
    const platform::BackendRequest requests[] = {{"GetTime", session, "{}"},
                                                 {"ExecuteFunction", session, check},
                                                 {"UpdatePlayerData", session, saving}};
    const platform::BackendRequest& request = requests[state.range(0)];
    state.counters["request_bytes"] = static_cast<double>(request.body.size());
    for ([[maybe_unused]] auto call : state) {
        benchmark::DoNotOptimize(service.Handle(request));
    }
}

BENCHMARK(ServiceCallsInProcess)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheapestCallAgainstBareServer)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(CheapFunctionAgainstCheapestCall)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(OthersUnderAttack)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(ServersOnOneSharedDatabase)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
} // namespace server
