/*
 * Puts one run of the event into the backend's title data before the test body runs, then taps
 * through the screens until the event's handler reports its businesses loaded.
 */
#include "support/LiveEventTest.h"

#include "game/event/core/EventGameHandler.h"

void LiveEventTest::SetUp() {
    Play("include parts/past-the-tutorial.txt");
    const engine::DateTime now = rig.serverClock.UtcNow();
    const engine::Json run{{"EventID", 1},
                           {"DataName", "EventOneData"},
                           {"EventInstanceID", 41},
                           {"StartTime", now.AddHours(-1).ToUsText()},
                           {"EndTime", now.AddHours(48).ToUsText()}};
    rig.service->OverrideTitleData("EventScheduler",
                                   engine::DumpJson({{"Schedules", engine::Json::array({run})}}));
}

void LiveEventTest::EnterEvent() {
    Start();
    rig.Wait(1);
    // The panel is looked for once, after the wait, because a tap in a script that fails would
    // throw.
    if (IsShown("WelcomeBack/continueButton")) {
        Play("tap WelcomeBack/continueButton");
    }
    Play("until mainEventAccessButton\ntap mainEventAccessButton\ntap EventEntry/enterButton");
    // The handler may be null at first, so it is tested before its flag. A failure here ends this
    // method, not the test that called it.
    ASSERT_TRUE(rig.WaitUntil([] {
        const auto& root = game::EventGameHandler::eGameHandler;
        return root && root->businessesLoaded;
    }));
}

void LiveEventTest::SkipEventWelcomeBack() {
    if (IsShown("EventWelcomeBack/continueButton")) {
        Play("tap EventWelcomeBack/continueButton");
    }
}
