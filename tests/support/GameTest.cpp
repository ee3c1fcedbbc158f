#include "support/GameTest.h"

void GameTest::Play(const std::string& lines) {
    std::istringstream stream(lines);
    try {
        drive::Script(rig, hands, printed)
            .Play(stream, std::filesystem::path(VERDONA_SCENARIOS) / "test");
    } catch (const drive::Failure& failure) {
        throw drive::Failure(failure.what() +
                             (rig.IsRunning() ? "\nOn screen:\n" + drive::Look() : ""));
    }
}

void GameTest::Start() {
    Play("wait 0s");
    if (!rig.IsPlaying()) {
        throw drive::Failure("the game did not load. On screen:\n" + drive::Look());
    }
}

int GameTest::Balance(const std::string& currency) {
    int balance = 0;
    rig.WithPlayer([&](server::Player& player) { balance = player.Balance(currency); });
    return balance;
}

int GameTest::Owned(const std::string& itemId) {
    int count = 0;
    rig.WithPlayer([&](server::Player& player) { count = player.CountOf(itemId); });
    return count;
}

void GameTest::TearDown() {
    rig.Kill();
    EXPECT_THAT(rig.TakeFaults(), testing::IsEmpty());
}
