/*
 * Puts two schedules through one run of changes, each kept by its own device, and asks after a
 * change which notice is the latest one due.
 */
#include "platform/Notifications.h"
#include "platform/Device.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using engine::DateTime;

// The schedule reads as the device stores it now: changed, set back to a text read before, damaged,
// and in turns with another device's.
TEST(Notifications, TheScheduleReadsAsStoredNow) {
    const DateTime start = DateTime::FromCivil(2024, 3, 14, 9);
    const Notice early{"daily", "Early", "first", start};
    const Notice late{"daily", "Late", "second", start.AddHours(2)};
    Device device;
    Device other;
    Notifications notifications(device);
    Notifications others(other);
    for (Notifications* each : {&notifications, &others}) {
        each->RegisterChannel({"daily", "Daily", ""});
    }
    // The hours count from 09:00, the moment of `start`: Early falls due at 0 and Late at 2, so 1
    // gives Early and 3 gives Late.
    const auto latest = [](const Notifications& of, double hours) {
        const auto due = of.LatestDue(DateTime::FromCivil(2024, 3, 14, 9).AddHours(hours));
        return due ? due->title : "none";
    };

    notifications.Schedule({early, late});
    others.Schedule({late});
    EXPECT_EQ(latest(notifications, 1), "Early");
    EXPECT_EQ(latest(others, 1), "none");
    EXPECT_EQ(latest(notifications, 3), "Late");
    EXPECT_EQ(latest(others, 3), "Late");

    notifications.Schedule({late});
    EXPECT_EQ(latest(notifications, 1), "none");
    // Brings back a schedule that was read before, after a different one, so a remembered reading
    // must not outlive the change.
    notifications.Schedule({early, late});
    EXPECT_EQ(latest(notifications, 1), "Early");
    // A second object on the same device sees both notices, as the schedule lives in the device.
    EXPECT_EQ(Notifications(device).Scheduled().size(), 2U);

    // The text breaks off inside an object; it then reads as an empty schedule, and the other
    // device keeps its notice.
    device.SetPreference("notices", "[{\"title\":");
    EXPECT_EQ(latest(notifications, 3), "none");
    EXPECT_TRUE(notifications.Scheduled().empty());
    EXPECT_EQ(others.Scheduled().size(), 1U);
}

} // namespace
} // namespace platform
