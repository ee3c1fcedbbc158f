#pragma once

#include "support/GameTest.h"

/// A player past the tutorial, with a run of the live event, instance 41, that began an hour ago
/// and lasts two more days. A test makes the player level 7 before entering it.
class LiveEventTest : public GameTest {
protected:
    void SetUp() override;

    /// From the main screen into the event's scene: past the main welcome-back, through the
    /// event's button, until the event's lines are in place.
    void EnterEvent();
    /// Closes the event's welcome-back if it came.
    void SkipEventWelcomeBack();
};
