/*
 * Plays the social parts of the game through scripted taps and waits, and checks them against both
 * the screen and the service's own records. Each test first plays a shared script to reach a known
 * point, then changes something behind the game's back, such as a mail, a support answer, a quest
 * state or an erased save, and lets the running game find it. The waits are part of the checks,
 * since what follows them needs game time to pass.
 */
#include "engine/World.h"
#include "game/core/GameHandler.h"
#include "game/core/PlayerSave.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/progression/quests/QuestStates.h"
#include "server/Player.h"
#include "server/Service.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::HasSubstr;
using SocialPlay = GameTest;

TEST_F(SocialPlay, AMailIsShownOnceAndItsAnswerGoesWithIt) {
    Play("include parts/past-the-tutorial.txt");
    rig.service->LeaveMail(rig.PlayerId(), "Read me <b>now</b>");
    // The mail was left while the game ran, and the restart brings it up. Closing it uses it up,
    // so the next restart must show none.
    Play("restart\nuntil PlayerMail/bodyText Read me <b>now</b>\ntap PlayerMail/closeButton");
    Play("restart\nwait 3s\nabsent PlayerMail/bodyText");

    rig.service->LeaveMail(rig.PlayerId(), "Second");
    Play("restart\nuntil PlayerMail/bodyText Second\ntap replyOpenButton\ntype replyInput ok");
    // Two letters are too few to send; the four of "okay" enable the button.
    EXPECT_FALSE(dynamic_cast<ui::Button&>(drive::RequireShown("replyButton")).IsInteractable());
    Play("type replyInput okay\ntap replyButton\nwait 1s");
    const auto feedback = rig.service->Journal(server::JournalKind::Feedback);
    ASSERT_FALSE(feedback.empty());
    EXPECT_THAT(feedback.back().body, HasSubstr("Message: okay\nIn answer to: Second"));
    // Answering clears the stored mail as well.
    EXPECT_TRUE(rig.Stored("Mail").is_null());
}

TEST_F(SocialPlay, TheSupportTeamsAnswerRaisesTheCounterUntilItIsRead) {
    Play("include parts/past-the-tutorial.txt\ntap settingsButton\nwait 1s\ntap SupportButton\n"
         "type messageInput My chest did not open\ntap sendButton\n"
         "until \"HelpDesk/messages/Message 1\" My chest did not open\ntap HelpDesk/closeButton\n"
         "escape");
    // The answer becomes message 2, after the player's own message 1. The help button shows while
    // it is unread and must stay away once the conversation has been opened, even after another 70
    // seconds.
    rig.service->AnswerSupport(rig.PlayerId(), "Look again, it is <b>there</b>");
    Play("wait 70s\nuntil ctaCount 1\ntap helpbutton");
    Play("until \"HelpDesk/messages/Message 2\" it is <b>there</b>\nabsent helpbutton");
    const auto conversations = rig.service->SupportConversations();
    ASSERT_EQ(conversations.at(rig.PlayerId()).size(), 2U);
    Play("tap HelpDesk/closeButton\nwait 70s\nabsent helpbutton");
}

TEST_F(SocialPlay, TheRankingGuideComesUpOnTheMainScreenAsSoonAsTwoQuestsAreCollected) {
    // The guide waits on the main screen, which stays open, for the level's quests alone.
    Play("include parts/level-5.txt\nwait 5s\nabsent leaderboardFTUEOne/pointer");
    auto& states = (*GameHandler::GH->PlayerSave->QuestStates)[5];
    ASSERT_GE(states.size(), 2U);
    int collected = 0;
    // Exactly two quests are set to collected and the others keep their state. The states are
    // written directly, so UpdateProgress has to be called for the game to take notice.
    for (auto& [id, state] : states) {
        if (collected < 2) {
            state = QuestState::collected;
            ++collected;
        }
    }
    engine::Find<QuestHandler>()->UpdateProgress();
    Play("wait 0.1s\nexpect leaderboardFTUEOne/pointer");
}

TEST_F(SocialPlay, ALinkedRunWritesNothingAndAFailedLoginSavesAgain) {
    Play("include parts/past-the-tutorial.txt\nstore PlayerSave/PlayerLevel 6\ntap settingsButton\n"
         "wait 1s\ntap AccountButton\ntype emailInput vic@example.org\n"
         "type usernameInput VerdonaVic\ntype passwordInput secret1\ntap registerButton\n"
         "until usernameText VerdonaVic");
    const std::string owner = rig.PlayerId();
    // Gives 0 when the service holds no save, which differs from the levels 6 and 2 stored below.
    const auto levelOf = [&](const std::string& playerId) {
        int level = 0;
        rig.service->WithPlayer(playerId, [&](server::Player& player) {
            const engine::Json save = player.Read(server::Scope::Player, "PlayerSave");
            level = save.is_object() ? save.value("PlayerLevel", 0) : 0;
        });
        return level;
    };

    Play("device second\ninclude parts/past-the-tutorial.txt\nstore PlayerSave/PlayerLevel 2\n"
         "tap settingsButton\nwait 1s\ntap LoginButton\ntype loginEmail vic@example.org\n"
         "type loginPassword wrong12\ntap loginButton\nuntil loginMessage");
    const std::string second = rig.PlayerId();
    // With the service's copy erased, only a new save by the running game can bring level 2 back.
    rig.service->WithPlayer(
        second, [](server::Player& player) { player.Erase(server::Scope::Player, "PlayerSave"); });
    Play("escape\nwait 40s");
    EXPECT_EQ(levelOf(second), 2) << "a failed login leaves saving on";

    Play("tap settingsButton\nwait 1s\ntap LoginButton\ntype loginEmail vic@example.org\n"
         "type loginPassword secret1\ntap loginButton\nuntil quitButton");
    // The same erasure after a login that worked: now nothing may come back for the second player,
    // and the owner's level 6 must not be overwritten with 2.
    rig.service->WithPlayer(
        second, [](server::Player& player) { player.Erase(server::Scope::Player, "PlayerSave"); });
    Play("wait 40s");
    EXPECT_EQ(levelOf(owner), 6);
    EXPECT_EQ(levelOf(second), 0) << "a linked run writes nothing";
    EXPECT_EQ(rig.PlayerId(), owner);
}

} // namespace
} // namespace game
