/*
 * Turns a snapshot of the game's timers into the list of notices to schedule, reading no clock and
 * no scene object: delays count from the snapshot's `localNow`. `PlanNotices` goes through the
 * topics in turn, and it and its helpers append to one `Plan`. The result is therefore ordered by
 * topic and not by time.
 */
#include "game/shell/services/NoticePlan.h"

#include "platform/Localization.h"

namespace game {
namespace {

constexpr double day = 86400;
constexpr double freeChestInterval = 7200;
constexpr double cardIndustryCycle = 7200;
constexpr int daysToRememberPlayer[] = {2, 3, 7, 14};

// Refers to the snapshot without copying it, so a plan must not outlive the state it was made
// from. `AddText` translates only the title and takes a finished text, which lets a caller choose
// a plural form; `Add` translates both.
struct Plan {
    /// The notice's title and text are terms, shown in the player's language.
    void AddText(const char* channel, double delay, std::string_view title, std::string text) {
        notices.push_back({channel, platform::Translate(title), std::move(text),
                           state.localNow.AddSeconds(delay)});
    }
    void Add(const char* channel, double delay, std::string_view title, std::string_view text,
             platform::TermArgs args = {}) {
        AddText(channel, delay, title, platform::Translate(text, args));
    }

    const LeavingState& state;
    std::vector<platform::Notice> notices;
};

void SetChestNotification(Plan& plan) {
    const auto arrival = [&plan](double delay) {
        plan.Add("channel_chests", delay, "Notice Chest Title", "Notice Chest Text");
    };
    const auto full = [&plan](double delay) {
        plan.Add("channel_chests", delay, "Notice Chests Full Title", "Notice Chests Full Text");
    };
    const LeavingState& state = plan.state;
    std::vector<double> coming;
    if (state.hasPass) {
        // With the pass, the schedule itself lists the chests still to come; those that are ready
        // have times of zero or less and drop out.
        std::ranges::copy_if(state.freeChestTimes, std::back_inserter(coming),
                             [](double time) { return time > 0; });
    } else if (state.timeTillNextChest > 0 && state.chestsReady <= 1) {
        coming.push_back(state.timeTillNextChest);
        // Without the pass the second chest is the last one counted. With none ready and the next
        // in 1800 seconds, `coming` holds 1800 and 9000: an arrival, then full. With one ready it
        // holds 1800 alone, which is already the full notice.
        if (state.chestsReady == 0) {
            coming.push_back(state.timeTillNextChest + freeChestInterval);
        }
    }
    // Three or more on the way, possible only with the pass, bring just the first arrival. `front`
    // and `back` stand for the earliest and the latest, so the times must be ascending.
    if (coming.size() >= 2) {
        arrival(coming.front());
    }
    if (coming.size() == 1 || coming.size() == 2) {
        full(coming.back());
    }
}

void Set420Notification(Plan& plan) {
    // 16:20 is 58800 seconds into the local day. At 15:00 that leaves 4800; at 17:00 it gives
    // -2400, and adding a day makes 84000, which is 16:20 tomorrow.
    const double left = (16 * 60 + 20) * 60 - plan.state.localNow.TimeOfDay().TotalSeconds();
    plan.Add("channel_general", left >= 0 ? left : left + day, "Notice 420 Title",
             "Notice 420 Text");
}

void SetReengagementDaysNotifications(Plan& plan) {
    for (const int days : daysToRememberPlayer) {
        if (days < 7) {
            plan.AddText("channel_general", days * day, "Notice Days Title",
                         platform::TranslateCount("Notice Days Text", days));
        } else if (days == 7) {
            plan.Add("channel_general", days * day, "Notice Week Title", "Notice Week Text");
        } else {
            // This text is given no number, so any entry above 7 gets the same words. A new one
            // needs a text that fits it.
            plan.Add("channel_general", days * day, "Notice Weeks Title", "Notice Weeks Text");
        }
    }
}

/// Two hours before a running race ends, or at its end when less is left; half a minute before a
/// waiting one starts.
void SetExportRaceNotification(Plan& plan, const LeavingState::ExportRace& race) {
    constexpr double warning = 7200;
    constexpr double startEarly = 30;
    // With 9000 seconds left the notice comes after 1800; with exactly 7200 it falls to the next
    // branch and comes at the end. A waiting race that starts within 30 seconds gets none.
    if (race.running && race.seconds > warning) {
        plan.Add("channel_live_events", race.seconds - warning, "Notice Race Ending Title",
                 "Notice Race Ending Text");
    } else if (race.running && race.seconds > 0) {
        plan.Add("channel_live_events", race.seconds, "Notice Race Ended Title",
                 "Notice Race Ended Text");
    } else if (!race.running && race.seconds > startEarly) {
        plan.Add("channel_live_events", race.seconds - startEarly, "Notice Race Starting Title",
                 "Notice Race Starting Text");
    }
}

/// Nothing is sent for a delay that has passed; the event's notices name the event.
void SetEventNotifications(Plan& plan) {
    const LeavingState::LiveEvent& event = *plan.state.liveEvent;
    const auto add = [&plan, &event](double delay, std::string_view title, std::string_view text) {
        if (delay > 0) {
            plan.notices.push_back(
                {"channel_live_events", platform::Translate(title, {{"event", event.name}}),
                 platform::Translate(text), plan.state.localNow.AddSeconds(delay)});
        }
    };
    const double left = event.seconds;
    if (event.running) {
        // With 9000 seconds left the notice comes after 1800, two hours before the end; with 5400
        // left it comes after 3600, half an hour before. With 100000 left the player is nudged
        // instead. An hour or less, or 250000 seconds or more, brings none of the three.
        if (left > 7200 && left < 86000) {
            add(left - 7200, "Notice Event Ending Title", "Notice Event Ending Text");
        } else if (left > 3600 && left < 7200) {
            add(left - 1800, "Notice Event Ending Title", "Notice Event Last Minutes Text");
        } else if (left > 86000 && left < 250000) {
            add(event.nudge, "Notice Event Nudge Title", "Notice Event Nudge Text");
        }
        // Independent of the branches above, so one run can bring both an ending or nudge notice
        // and this one.
        if (event.offlineCap) {
            add(*event.offlineCap, "Notice Event Offline Title", "Notice Event Offline Text");
        }
    } else if (left < 86000) {
        // A waiting event brings two notices, at its start and half an hour later, but only when
        // it starts within 86000 seconds.
        add(left, "Notice Event Starting Title", "Notice Event Starting Text");
        add(left + 1800, "Notice Event Started Title", "Notice Event Started Text");
    }
}

} // namespace

std::vector<platform::Notice> PlanNotices(const LeavingState& state) {
    Plan plan{state, {}};
    if (state.playerLevel >= 3) {
        SetChestNotification(plan);
    }
    for (const auto& [destination, seconds] : state.trains) {
        // A train due within half a minute of leaving is not worth calling the player back for.
        if (seconds > 30) {
            plan.Add("channel_trains", seconds, "Notice Train Title", "Notice Train Text",
                     {{"place", destination}});
        }
    }
    if (state.cardIndustryProgress) {
        // A progress of 5000 seconds leaves 2200 until the cycle completes.
        plan.Add("channel_general", cardIndustryCycle - *state.cardIndustryProgress,
                 "Notice Card Industry Title", "Notice Card Industry Text");
    }
    // Only the lane that finishes first is announced. The test is required, since `min` must not
    // be given an empty range.
    if (!state.factoryLanes.empty()) {
        plan.Add("channel_factory", std::ranges::min(state.factoryLanes), "Notice Factory Title",
                 "Notice Factory Text");
    }
    if (state.research) {
        plan.Add("channel_research", state.research->seconds, "Notice Research Title",
                 "Notice Research Text", {{"research", state.research->name}});
    }
    if (state.exportRace) {
        SetExportRaceNotification(plan, *state.exportRace);
    }
    if (state.productionBoost > 0) {
        plan.Add("channel_general", state.productionBoost, "Notice Boost Title",
                 "Notice Boost Text");
    }
    if (state.liveEvent) {
        SetEventNotifications(plan);
    }
    // These two have no condition, so the plan holds at least five notices: one for 16:20 and four
    // for the days away.
    Set420Notification(plan);
    SetReengagementDaysNotifications(plan);
    // It goes out on the research channel, so opening it is reported under `channel_research`.
    if (state.carouselRefresh > 0 && state.playerLevel >= 5) {
        plan.Add("channel_research", state.carouselRefresh, "Notice Carousel Title",
                 "Notice Carousel Text");
    }
    // A member of a local object is not moved on return by itself; without `std::move` the list
    // would be copied.
    return std::move(plan.notices);
}

} // namespace game
