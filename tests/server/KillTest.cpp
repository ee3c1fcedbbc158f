#include "engine/Random.h"
#include "platform/backend/HttpTransport.h"
#include "server/Await.h"
#include "server/TemporaryFolder.h"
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
using Client = BackendClient;

constexpr int startingCash = 1'000'000;

/// A running `verdona-server`, killed without warning when this ends.
class ServerProcess {
public:
    explicit ServerProcess(const fs::path& folder) {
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
            execl(program.c_str(), program.c_str(), "--data", data.c_str(), "--content",
                  content.c_str(), "--listen", "127.0.0.1:0", nullptr);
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
        {"itemId": "pack", "prices": {"CS": 3}, "bundle": {"items": ["card"], "currencies": {"DM": 2}}}])";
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

} // namespace
} // namespace server
