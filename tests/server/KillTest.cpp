#include "engine/Random.h"
#include "platform/TestReceipt.h"
#include "platform/backend/HttpTransport.h"
#include "server/Await.h"
#include "server/TemporaryFolder.h"
#include "server/TestDatabase.h"
#include "server/storage/Database.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <future>
#include <random>

namespace server {
namespace {

namespace fs = std::filesystem;
using namespace platform;
using namespace std::chrono_literals;
using Client = BackendClient;

constexpr int startingCash = 1'000'000;

/// A running `verdona-server`, killed without warning when this ends.
class ServerProcess {
public:
    /// On the embedded database in the folder, or on the shared one at `database`.
    explicit ServerProcess(const fs::path& folder, const std::string& database = "") {
        const std::string program =
            fs::read_symlink("/proc/self/exe").parent_path() / "verdona-server";
        const std::string data = folder / "data";
        const std::string content = folder / "content";
        int output[2];
        if (pipe(output) != 0 || (process = fork()) < 0) {
            throw std::runtime_error("Cannot start the server");
        }
        if (process == 0) {
            dup2(output[1], STDOUT_FILENO);
            if (database.empty()) {
                execl(program.c_str(), program.c_str(), "--data", data.c_str(), "--content",
                      content.c_str(), "--listen", "127.0.0.1:0", nullptr);
            } else {
                execl(program.c_str(), program.c_str(), "--database", database.c_str(), "--content",
                      content.c_str(), "--listen", "127.0.0.1:0", "--accept-test-receipts",
                      nullptr);
            }
            _exit(1);
        }
        close(output[1]);
        std::string line;
        for (char next; read(output[0], &next, 1) == 1 && next != '\n';) {
            line += next;
        }
        close(output[0]);
        url = line.substr(line.rfind(' ') + 1);
    }

    ~ServerProcess() {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }

    std::string url;

private:
    pid_t process = -1;
};

void WriteContent(const fs::path& folder) {
    for (const char* part : {"title-data", "server", "catalog/Main"}) {
        fs::create_directories(folder / part);
    }
    std::ofstream(folder / "server/StartingGoods.json")
        << R"({"currencies": {"CS": )" << startingCash << "}}";
    std::ofstream(folder / "catalog/Main/items.json") << R"([
        {"itemId": "card", "stackable": true},
        {"itemId": "pack", "prices": {"CS": 3}, "bundle": {"items": ["card"], "currencies": {"DM": 2}}},
        {"itemId": "gems", "prices": {"RM": 99}, "bundle": {"currencies": {"DM": 1000}}}])";
}

/// Five documents of several pages each, all of which tell the save's number.
Documents Save(int number) {
    Documents save;
    for (const char* key : {"A", "B", "C", "D", "E"}) {
        save[key] =
            std::to_string(number) + std::string(6000, static_cast<char>('a' + number % 26));
    }
    return save;
}

/// One player, and what the server has acknowledged to them.
struct Customer {
    std::string device;
    int saves = 0;
    int purchases = 0;
    std::unique_ptr<Client> client;

    /// The one call that was in flight at the kill may have been carried out, but only as a whole.
    void ReturnAndCheck(const std::string& url) {
        client = std::make_unique<Client>(OpenHttpTransport(url, std::chrono::seconds(60)));
        ASSERT_TRUE(Await(*client, &Client::LoginWithDevice, device, true).result);

        const Documents stored = Await(*client, &Client::GetPlayerData, Client::Keys())->data;
        const int storedSaves = stored.empty() ? 0 : std::stoi(stored.begin()->second);
        EXPECT_TRUE(stored.empty() || stored == Save(storedSaves));

        const auto inventory = Await(*client, &Client::GetInventory);
        const int cards = inventory->items.empty() ? 0 : inventory->items[0].remainingUses;
        EXPECT_EQ(inventory->currencies.at("CS"), startingCash - 3 * cards);
        EXPECT_EQ(inventory->currencies.at("DM"), 2 * cards);

        EXPECT_GE(storedSaves, saves);
        EXPECT_GE(cards, purchases);
        EXPECT_LE(storedSaves + cards, saves + purchases + 1);
        saves = storedSaves;
        purchases = cards;
    }

    /// Returns the code of the error that ended it.
    std::string PlayUntilFailure(std::atomic<int>& rounds) {
        for (;; ++rounds) {
            const Documents save = Save(saves + 1);
            const auto saved = Await(*client, &Client::UpdatePlayerData,
                                     DocumentChanges(save.begin(), save.end()));
            if (!saved.result) {
                return saved.error.code;
            }
            ++saves;
            const auto bought =
                Await(*client, &Client::PurchaseItem, PurchaseRequest{"", "pack", "CS", 3});
            if (!bought.result) {
                return bought.error.code;
            }
            ++purchases;
        }
    }
};

TEST(KilledServer, KeepsEveryAcknowledgedWriteAndNoHalfOnes) {
    using namespace std::chrono_literals;
    const TemporaryFolder folder;
    WriteContent(folder.path / "content");
    Customer customers[] = {{"one"}, {"two"}, {"three"}, {"four"}};
    engine::Random random(std::random_device{}());

    for (int kills = 0; !HasFailure(); ++kills) {
        std::atomic<int> rounds = 0;
        std::vector<std::future<std::string>> endings;
        auto server = std::make_unique<ServerProcess>(folder.path);
        for (Customer& customer : customers) {
            ASSERT_NO_FATAL_FAILURE(customer.ReturnAndCheck(server->url));
        }
        if (kills == 20) {
            break;
        }

        for (Customer& customer : customers) {
            endings.push_back(
                std::async(std::launch::async, [&] { return customer.PlayUntilFailure(rounds); }));
        }
        // However slow the machine, there are acknowledged writes to lose.
        while (rounds < 4 && endings[0].wait_for(1ms) == std::future_status::timeout) {
        }
        std::this_thread::sleep_for(1us * random.Range(0, 100'000));
        server.reset();
        for (auto& ending : endings) {
            EXPECT_EQ(ending.get(), "ServiceUnavailable");
        }
    }

    SQLite::Database database((folder.path / "data" / Database::fileName).string(),
                              SQLite::OPEN_READWRITE);
    EXPECT_EQ(database.execAndGet("PRAGMA integrity_check").getString(), "ok");
    EXPECT_EQ(database.execAndGet("PRAGMA journal_mode").getString(), "wal");
}

/// One player who plays on two servers at once: buys a pack, then shows a receipt that the other
/// server is shown too, and counts what was acknowledged.
struct Shopper {
    static constexpr int gemsGranted = 1000;

    std::unique_ptr<Client> clients[2];
    int purchases[2] = {0, 0};
    int grants[2] = {0, 0};
    /// How many receipts either client has shown, or begun to show.
    std::atomic<int> shown = 0;

    void Connect(const std::string (&urls)[2]) {
        for (int which = 0; which < 2; ++which) {
            clients[which] = std::make_unique<Client>(OpenHttpTransport(urls[which], 60s));
            ASSERT_TRUE(Await(*clients[which], &Client::LoginWithDevice, "shopper", true).result);
        }
    }

    static engine::Json Receipt(int number) {
        const std::string json = engine::ToJsonText(platform::PurchaseData{
            "order", platform::storePackageName, "gems", 0, 0, fmt::format("token {}", number)});
        return {{"CatalogVersion", "Main"},
                {"CurrencyCode", "USD"},
                {"PurchasePrice", 99},
                {"ReceiptJson", json},
                {"Signature", platform::TestSignature(json)}};
    }

    void Shop(int which, std::atomic<int>& rounds) {
        Client& client = *clients[which];
        for (int number = 0;; ++number, ++rounds) {
            if (!Await(client, &Client::PurchaseItem, PurchaseRequest{"", "pack", "CS", 3})
                     .result) {
                return;
            }
            ++purchases[which];
            shown = std::max(shown.load(), number + 1);
            const auto granted =
                Await(client, &Client::Call, std::string("ValidateReceipt"), Receipt(number));
            if (!granted.result) {
                return;
            }
            grants[which] += granted->at("items").empty() ? 0 : 1;
        }
    }

    /// Each receipt granted once, each acknowledged purchase kept, nothing more than was asked:
    /// each kill may leave one purchase of each client done but unanswered.
    void Check(int kills) {
        const auto inventory = Await(*clients[0], &Client::GetInventory);
        const int cards = inventory->items.empty() ? 0 : inventory->items[0].remainingUses;
        const int gems = inventory->currencies.at("DM") - 2 * cards;
        EXPECT_EQ(inventory->currencies.at("CS"), startingCash - 3 * cards);
        EXPECT_GE(cards, purchases[0] + purchases[1]);
        EXPECT_LE(cards, purchases[0] + purchases[1] + 2 * kills);
        EXPECT_EQ(gems % gemsGranted, 0) << gems;
        EXPECT_GE(gems / gemsGranted, grants[0] + grants[1]);
        EXPECT_LE(gems / gemsGranted, shown.load());
    }
};

TEST(KilledServers, OnOneSharedDatabaseKeepEveryAcknowledgedWriteAndGrantOnce) {
    const TestDatabase database;
    if (database.Url().empty()) {
        GTEST_SKIP() << TestDatabase::Missing();
    }
    const TemporaryFolder folder;
    WriteContent(folder.path / "content");
    Customer customers[] = {{"one"}, {"two"}, {"three"}, {"four"}};
    Shopper shopper;
    engine::Random random(std::random_device{}());

    for (int kills = 0; !HasFailure(); ++kills) {
        std::atomic<int> rounds = 0;
        std::unique_ptr<ServerProcess> servers[2];
        std::string urls[2];
        for (int which = 0; which < 2; ++which) {
            servers[which] = std::make_unique<ServerProcess>(folder.path, database.Url());
            urls[which] = servers[which]->url;
        }
        // A player's calls go to either server, and to the other one after a kill.
        for (std::size_t index = 0; index < std::size(customers); ++index) {
            ASSERT_NO_FATAL_FAILURE(customers[index].ReturnAndCheck(urls[(index + kills) % 2]));
        }
        ASSERT_NO_FATAL_FAILURE(shopper.Connect(urls));
        ASSERT_NO_FATAL_FAILURE(shopper.Check(kills));
        if (kills == 8) {
            break;
        }

        std::vector<std::future<std::string>> endings;
        for (Customer& customer : customers) {
            endings.push_back(
                std::async(std::launch::async, [&] { return customer.PlayUntilFailure(rounds); }));
        }
        std::future<void> shopping[2];
        for (int which = 0; which < 2; ++which) {
            shopping[which] =
                std::async(std::launch::async, [&, which] { shopper.Shop(which, rounds); });
        }
        while (rounds < 8 && endings[0].wait_for(1ms) == std::future_status::timeout) {
        }
        // One server dies, the other a moment later, each in the midst of calls.
        const int first = random.Range(0, 2);
        std::this_thread::sleep_for(1us * random.Range(0, 100'000));
        servers[first].reset();
        std::this_thread::sleep_for(1us * random.Range(0, 100'000));
        servers[1 - first].reset();
        for (auto& ending : endings) {
            EXPECT_EQ(ending.get(), "ServiceUnavailable");
        }
        for (auto& shop : shopping) {
            shop.get();
        }
    }
}

} // namespace
} // namespace server
