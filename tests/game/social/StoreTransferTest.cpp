/*
 * Checks the rule that decides whether a player is asked to move to the store's version, then
 * plays the prompt from registering to the opened store link.
 */
#include "game/social/StoreTransfer.h"
#include "support/GameTest.h"

namespace game {
namespace {

TEST(StoreTransferRule, OnlyTheSecondVersionNumberCounts) {
    // The number after the first dot must be below the store's: 41 against 42 asks, 41 against 41
    // does not, and 10 against 11 compares as numbers. A version without such a number, "7" or
    // "1.x.0", never asks, even against 99.
    const std::tuple<const char*, bool, int, bool> cases[] = {
        {"1.41.2", true, 42, true}, {"1.41.2", true, 41, false}, {"1.41.2", false, 42, false},
        {"2.10.0", true, 11, true}, {"2.10.0", true, 10, false}, {"7", true, 99, false},
        {"1.x.0", true, 99, false}};
    for (const auto& [version, transfer, storeVersion, asked] : cases) {
        EXPECT_EQ(StoreTransfer::IsAsked(version, transfer, storeVersion), asked) << version;
    }
}

using StoreTransferTest = GameTest;

TEST_F(StoreTransferTest, ThePromptLeadsFromRegisteringToTheStore) {
    // The store button stays hidden until the account is registered.
    Play("include parts/past-the-tutorial.txt\ntitle Settings {\"PlayStoreTransfer\": true, "
         "\"PlayStoreVersion\": 99}\nrestart\nuntil StoreTransfer/registerButton\n"
         "absent storeButton\ntap StoreTransfer/registerButton\ntype emailInput vic@example.org\n"
         "type usernameInput VerdonaVic\ntype passwordInput secret1\ntap registerButton\n"
         "until usernameText VerdonaVic\nescape\nuntil storeButton\ntap storeButton");
    EXPECT_THAT(rig.device.openedLinks, testing::Contains(testing::HasSubstr("market://")));
    Play("title Settings {\"PlayStoreTransfer\": false}\nrestart\nwait 2s\nabsent storeButton");
}

} // namespace
} // namespace game
