#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventPlayerSave.h"
#include "game/event/core/EventPuff.h"
#include "support/LiveEventTest.h"

namespace game {
namespace {

using EventPuffAway = LiveEventTest;

/// Hours away count down the dragon's wait once: one dragon comes at once, and the next only
/// after a wait of its own.
TEST_F(EventPuffAway, ALongTimeAwayBringsOneDragonNotAFlight) {
    Play("store PlayerSave/PlayerLevel 7");
    EnterEvent();
    SkipEventWelcomeBack();
    EventGameHandler& root = *EventGameHandler::eGameHandler;
    root.ePuff->FastForwardPuff(6 * 3600);
    ASSERT_TRUE(rig.WaitUntil([&root] { return root.ePuff->IsFlying(); }, 30)) << drive::Look();
    Play("tap EventPuff/DragonBody");
    if (IsShown("ePuffVideoCanvas/videoAdWatchButton")) {
        Play("tap ePuffVideoCanvas/videoAdWatchButton\nuntil HouseAd\nwait 6s");
    }
    Play("until EventPuff/PuffDrop/tileButton\ntap EventPuff/PuffDrop/tileButton");
    EXPECT_FALSE(rig.WaitUntil([&root] { return root.ePuff->IsFlying(); }, 30)) << drive::Look();
    EXPECT_EQ(root.eventPlayerSave->TotalPuffsCaught, 1);
}

} // namespace
} // namespace game
