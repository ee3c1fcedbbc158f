/*
 * Harms data folders on disk and checks what becomes of the game when they are opened again. A
 * typical test plays in an inner scope, so that the service closes, then changes the files and
 * opens the folder anew; KilledFolder instead copies the files while a service still runs. The
 * middle tests look at the permissions, logs and backups that ordinary use leaves. The later ones
 * open the folder together with a device, whose own file lies in it and bears witness that a game
 * was there.
 */
#include "platform/Device.h"
#include "server/OpenBackend.h"
#include "server/Service.h"
#include "server/TemporaryFolder.h"
#include "server/storage/Backups.h"
#include "server/storage/Database.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

namespace server {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A file that does not exist reads as empty, which lets a removed log be compared like any other.
std::string BytesOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Opened for both reading and writing, so the rest of the file stays. Reading moves the position,
// hence the second seek before the byte is put back. The mask is not zero, so the byte does
// change.
void FlipByte(const fs::path& file, std::size_t at) {
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    stream.seekg(static_cast<std::streamoff>(at));
    const char byte = static_cast<char>(stream.get() ^ 0x5a);
    stream.seekp(static_cast<std::streamoff>(at));
    stream.put(byte);
}

// The number goes into the document's name, so a test can tell which writes are still there.
void Write(Service& service, const std::string& player, int number) {
    service.WithPlayer(player, [&](Player& player) {
        player.Write(Scope::Player, "Save" + std::to_string(number), std::string(3000, 'a'));
    });
}

/// The backup made as the database was opened is written on a thread of its own; waits until it
/// stands in the folder's backups.
void AwaitBackup(const fs::path& folder) {
    // Gives up after 10,000 rounds of at least a millisecond, some ten seconds.
    for (int round = 0; round < 10'000 && !Backups(folder).Any(); ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(Backups(folder).Any());
}

/// A folder whose game was played twice, so that it has a backup, and then killed in the middle of
/// the second time: the database and its log as a kill leaves them.
struct KilledFolder {
    KilledFolder() {
        const fs::path played = playedFolder.path;
        {
            Service service({.dataFolder = played});
            player = service.EnsureAccount("device");
            Write(service, player, 0);
        }
        // This service stays open until the constructor ends, so the copy below is taken before a
        // clean close could empty the log.
        Service service({.dataFolder = played});
        for (int number = 1; number <= 8; ++number) {
            Write(service, player, number);
        }
        // The copy must include a finished backup, as the damage test restores from it.
        AwaitBackup(played);
        fs::copy(played, path, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove(path / "verdona.lock");
    }

    // SQLite keeps its write-ahead log beside the database, under the same name with "-wal" added.
    fs::path Log() const { return path / (std::string(Database::fileName) + "-wal"); }

    TemporaryFolder playedFolder;
    TemporaryFolder folder;
    const fs::path& path = folder.path;
    std::string player;
};

// Expects the opening to fail. If it succeeds, the test is marked as failed and gets an error with
// a reason that no caller expects, so it can run to its end.
OpenError OpeningError(const ServiceOptions& options) {
    try {
        const Service service(options);
    } catch (const OpenError& error) {
        return error;
    }
    ADD_FAILURE() << "the database opened";
    return {OpenError::Reason::Inaccessible, ""};
}

TEST(DamagedDatabase, IsReportedLeftAsItIsAndCanBeReplacedByTheNewestSoundBackup) {
    // Only the first harm touches the database file; the others touch the log, where byte 17 lies
    // in its 32-byte header. SQLite by itself reads a log up to the first part that does not check
    // out and drops the rest without an error, so committed play could vanish unnoticed unless the
    // damage is reported.
    const std::pair<const char*, std::function<void(const KilledFolder&)>> harms[] = {
        {"truncated to nothing",
         [](const KilledFolder& killed) {
             fs::resize_file(killed.path / Database::fileName, 0);
             fs::remove(killed.Log());
         }},
        {"the log's header flipped",
         [](const KilledFolder& killed) { FlipByte(killed.Log(), 17); }},
        {"the log cut short",
         [](const KilledFolder& killed) {
             fs::resize_file(killed.Log(), fs::file_size(killed.Log()) / 3);
         }},
        {"the log flipped in the middle",
         [](const KilledFolder& killed) {
             FlipByte(killed.Log(), fs::file_size(killed.Log()) / 2);
         }},
    };
    for (const auto& [name, harm] : harms) {
        const KilledFolder killed;
        // Makes sure there is enough log for a cut to a third or a flip in the middle to hit
        // written data.
        ASSERT_GT(fs::file_size(killed.Log()), 8 * 4096) << name;
        harm(killed);
        // Read after the harm and before the opening, so the comparisons show that a failed
        // opening changed neither file.
        const std::string before = BytesOf(killed.path / Database::fileName);
        const std::string logBefore = BytesOf(killed.Log());

        const OpenError error = OpeningError({.dataFolder = killed.path});
        EXPECT_EQ(error.reason, OpenError::Reason::Damaged) << name;
        EXPECT_THAT(error.what(), HasSubstr("damaged")) << name;
        EXPECT_EQ(BytesOf(killed.path / Database::fileName), before) << name;
        EXPECT_EQ(BytesOf(killed.Log()), logBefore) << name;
        ASSERT_TRUE(error.backup) << name;

        // Returns the folder to which the damaged files were moved, where they must be unchanged.
        const fs::path aside = RestoreBackup(killed.path, *error.backup);
        EXPECT_EQ(BytesOf(aside / Database::fileName), before) << name;
        Service restored({.dataFolder = killed.path});
        EXPECT_EQ(restored.EnsureAccount("device"), killed.player) << name;
        restored.WithPlayer(killed.player, [&](Player& player) {
            // Save0 was written before the second opening, whose backup this is; the later saves
            // are not promised by it.
            EXPECT_TRUE(player.Read(Scope::Player, "Save0").is_string()) << name;
        });
    }
}

TEST(DamagedDatabase, AKilledGameKeepsAllThatWasCommitted) {
    const KilledFolder killed;
    Service service({.dataFolder = killed.path});
    service.WithPlayer(killed.player, [](Player& player) {
        // Save8 was the last write before the copy, made by a service that had not closed.
        EXPECT_TRUE(player.Read(Scope::Player, "Save8").is_string());
    });
}

TEST(DamagedDatabase, AMissingDatabaseWhereAGameWasIsNotTakenForANewOne) {
    const TemporaryFolder folder;
    // The folder is empty, but the caller says that a game should be there. That is damage without
    // a backup to offer, and no new database may be created in its place.
    const OpenError error = OpeningError({.dataFolder = folder.path, .gameExpected = true});
    EXPECT_EQ(error.reason, OpenError::Reason::Damaged);
    EXPECT_FALSE(error.backup);
    EXPECT_FALSE(fs::exists(folder.path / Database::fileName));

    const TemporaryFolder fresh;
    EXPECT_NO_THROW(Service({.dataFolder = fresh.path}));
}

TEST(DataFolderFiles, AreThePlayersAlone) {
    const TemporaryFolder folder;
    const fs::path file = folder.path / Database::fileName;
    // The service is a temporary and closes at the end of this line; the file's permissions are
    // then loosened, and the next opening has to tighten them.
    Service({.dataFolder = folder.path}).EnsureAccount("device");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);

    Service service({.dataFolder = folder.path});
    Write(service, service.EnsureAccount("device"), 1);
    // The walk needs the backup in place, and the service still open, for its log, index and lock
    // to be there.
    AwaitBackup(folder.path);
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path)) {
        struct stat status {};
        ASSERT_EQ(stat(entry.path().c_str(), &status), 0);
        // The mask picks the bits of the group and of others; all must be off.
        EXPECT_EQ(status.st_mode & 077, 0u) << entry.path();
        ++checked;
    }
    // The database, its log and index, the lock, the backups' folder and a backup.
    EXPECT_GE(checked, 6);
}

TEST(DataFolderFiles, ACleanCloseLeavesNoLogAndFewBackups) {
    const TemporaryFolder folder;
    // Two openings more than the number of backups kept, so old ones have to be dropped.
    for (int start = 0; start < Backups::kept + 2; ++start) {
        Service service({.dataFolder = folder.path});
        Write(service, service.EnsureAccount("device"), start);
    }
    const fs::path log = folder.path / (std::string(Database::fileName) + "-wal");
    EXPECT_TRUE(!fs::exists(log) || fs::file_size(log) == 0);
    const auto copies = std::distance(fs::directory_iterator(folder.path / "backups"), {});
    EXPECT_GE(copies, 1);
    EXPECT_LE(copies, Backups::kept);
}

TEST(DataFolderFiles, TheBackupOfAnOpeningHoldsTheGameAsItWasOpened) {
    const TemporaryFolder folder;
    std::string player;
    {
        Service service({.dataFolder = folder.path});
        player = service.EnsureAccount("device");
        // Enough that copying it takes a while, as the calls below write meanwhile.
        service.WithPlayer(player, [](Player& player) {
            for (int number = 0; number < 20; ++number) {
                player.Write(Scope::Player, "Save" + std::to_string(number),
                             std::string(30'000, 'a'));
            }
        });
    }
    {
        Service service({.dataFolder = folder.path});
        // These writes may run while the backup is still being copied, and must not get into it.
        for (int number = 20; number < 25; ++number) {
            Write(service, player, number);
        }
    }
    const std::optional<fs::path> backup = Backups(folder.path).NewestSound();
    ASSERT_TRUE(backup);
    const TemporaryFolder restored;
    // The backup is opened as the database of a fresh folder, without the log of the folder it
    // came from.
    fs::copy_file(*backup, restored.path / Database::fileName);
    Service service({.dataFolder = restored.path});
    service.WithPlayer(player, [](Player& player) {
        EXPECT_TRUE(player.Read(Scope::Player, "Save19").is_string());
        for (int number = 20; number < 25; ++number) {
            EXPECT_FALSE(player.Read(Scope::Player, "Save" + std::to_string(number)).is_string())
                << number;
        }
    });
}

TEST(DeviceFolder, AMissingDeviceFileKeepsTheAccountAndIsReported) {
    const TemporaryFolder folder;
    std::string player;
    {
        platform::Device device(folder.path);
        // The service is closed again at the end of this statement, before the device file is
        // removed.
        player = OpenDeviceService({.dataFolder = folder.path}, device)
                     ->EnsureAccount(device.Identifier());
        EXPECT_TRUE(device.notices.empty());
    }
    fs::remove(folder.path / "device.json");

    platform::Device device(folder.path);
    const auto service = OpenDeviceService({.dataFolder = folder.path}, device);
    // The new device object has lost its file, yet it is given the same account, and the player
    // gets one notice about it.
    EXPECT_EQ(service->EnsureAccount(device.Identifier()), player);
    EXPECT_EQ(device.notices.size(), 1u);
}

TEST(DeviceFolder, ADatabaseEmptiedBesideAReturningDeviceIsNotTakenForANewOne) {
    const TemporaryFolder folder;
    {
        platform::Device device(folder.path);
        OpenDeviceService({.dataFolder = folder.path}, device)->EnsureAccount(device.Identifier());
    }
    // With the backups gone and the database empty, only the device's file still shows that a game
    // was here. The opening must fail and leave the empty file as it is.
    fs::remove_all(folder.path / "backups");
    fs::resize_file(folder.path / Database::fileName, 0);

    platform::Device device(folder.path);
    EXPECT_THROW(OpenDeviceService({.dataFolder = folder.path}, device), OpenError);
    EXPECT_EQ(fs::file_size(folder.path / Database::fileName), 0u);
}

/// The status of the answer to a login sent while the backend was opening, once it has opened.
std::optional<int> LoginAnswer(OpeningBackend& opening, const platform::Device& device,
                               bool finishes) {
    std::optional<int> status;
    // Sent before `finish`, so the call has to wait for the opening; its answer, or the failure,
    // arrives through Poll below.
    opening.transport->Send(
        {"LoginWithDevice", "",
         engine::DumpJson({{"deviceId", device.Identifier()}, {"createAccount", true}})},
        [&status](const platform::BackendResponse& answer) { status = answer.status; });
    if (finishes) {
        opening.finish();
    } else {
        EXPECT_THROW(opening.finish(), OpenError);
    }
    // Polls for at least five seconds at most; if no answer comes, the status stays empty and the
    // caller's comparison fails.
    for (int round = 0; round < 5000 && !status; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        opening.transport->Poll();
    }
    return status;
}

TEST(DeviceFolder, CallsSentWhileTheBackendOpensAreAnsweredOnceItHasOpened) {
    const TemporaryFolder folder;
    {
        platform::Device device(folder.path);
        OpeningBackend opening = BeginOpeningBackend("", {.dataFolder = folder.path}, device);
        EXPECT_EQ(LoginAnswer(opening, device, true), platform::BackendResponse::okStatus);
        // Once the backend is open, the device remembers that a game is kept here.
        EXPECT_EQ(device.Preference("gameKeptHere"), "1");
    }
    // A device that lost its file is told, once the backend is open, that its account was kept.
    fs::remove(folder.path / "device.json");
    platform::Device device(folder.path);
    OpeningBackend opening = BeginOpeningBackend("", {.dataFolder = folder.path}, device);
    EXPECT_EQ(LoginAnswer(opening, device, true), platform::BackendResponse::okStatus);
    EXPECT_EQ(device.notices.size(), 1u);
}

TEST(DeviceFolder, ABackendThatCannotOpenSaysSoBeforeTheGameShowsAndFailsTheCallsMeanwhile) {
    const TemporaryFolder folder;
    // Holds the folder open, so the second opening fails. The waiting login is then answered with
    // 503, and the device does not note a game.
    const Service running({.dataFolder = folder.path});
    platform::Device device(folder.path);
    OpeningBackend opening = BeginOpeningBackend("", {.dataFolder = folder.path}, device);
    EXPECT_EQ(LoginAnswer(opening, device, false), 503);
    EXPECT_FALSE(device.Preference("gameKeptHere"));
}

TEST(AdoptedAccount, GoesToADeviceThatLostItsIdentifier) {
    Service empty({});
    EXPECT_EQ(empty.AdoptAccount("new"), std::nullopt);

    Service service({});
    const std::string first = service.EnsureAccount("old");
    service.EnsureAccount("other");
    // A device that has an account keeps its own.
    EXPECT_EQ(service.AdoptAccount("other"), service.EnsureAccount("other"));
    // The account of "other" is the newer one, but this login makes "old" the last to have logged
    // in, and its account is the one that goes to the new device.
    ASSERT_EQ(service.Handle({"LoginWithDevice", "", R"({"deviceId": "old"})"}).status, 200);
    EXPECT_EQ(service.AdoptAccount("new"), first);
    EXPECT_EQ(service.EnsureAccount("new"), first);
}

} // namespace
} // namespace server
