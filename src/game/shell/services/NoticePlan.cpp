#include "game/shell/services/NoticePlan.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr double day = 86400;
constexpr double freeChestInterval = 7200;
constexpr double cardIndustryCycle = 7200;
constexpr int daysToRememberPlayer[] = {2, 3, 7, 14};

struct Plan {
    void Add(const char* channel, double delay, std::string title, std::string text) {
        notices.push_back(
            {channel, std::move(title), std::move(text), state.localNow.AddSeconds(delay)});
    }

    const LeavingState& state;
    std::vector<platform::Notice> notices;
};

void SetChestNotification(Plan& plan) {
    const auto arrival = [&plan](double delay) {
        plan.Add("channel_chests", delay, "Booyah! Free Chest!",
                 "A free chest has arrived, quick let's grab it before it gets moldy!");
    };
    const auto full = [&plan](double delay) {
        plan.Add("channel_chests", delay, "Boss we're overflowing with free chests!",
                 "We're completely maxed out, let's collect em' so we can earn more.");
    };
    const LeavingState& state = plan.state;
    std::vector<double> coming;
    if (state.hasPass) {
        std::ranges::copy_if(state.freeChestTimes, std::back_inserter(coming),
                             [](double time) { return time > 0; });
    } else if (state.timeTillNextChest > 0 && state.chestsReady <= 1) {
        coming.push_back(state.timeTillNextChest);
        if (state.chestsReady == 0) {
            coming.push_back(state.timeTillNextChest + freeChestInterval);
        }
    }
    if (coming.size() >= 2) {
        arrival(coming.front());
    }
    if (coming.size() == 1 || coming.size() == 2) {
        full(coming.back());
    }
}

void Set420Notification(Plan& plan) {
    const double left = (16 * 60 + 20) * 60 - plan.state.localNow.TimeOfDay().TotalSeconds();
    plan.Add("channel_general", left >= 0 ? left : left + day, "It's that time again!",
             "It's 420. Let's spark one up and survey our Verdona.");
}

void SetReengagementDaysNotifications(Plan& plan) {
    for (const int days : daysToRememberPlayer) {
        if (days < 7) {
            plan.Add(
                "channel_general", days * day, "You alright boss?",
                fmt::format("It's been {} days. This Verdona ain't gonna grow itself boss.", days));
        } else if (days == 7) {
            plan.Add("channel_general", days * day, "Startin' to get worried boss...",
                     "It's been a long week! Let's chill out and get some things done in our "
                     "Verdona.");
        } else {
            plan.Add("channel_general", days * day, "Alright I am panicking boss...",
                     "It's been 2 weeks! I'm sending out rescue!");
        }
    }
}

} // namespace

std::vector<platform::Notice> PlanNotices(const LeavingState& state) {
    Plan plan{state, {}};
    if (state.playerLevel >= 3) {
        SetChestNotification(plan);
    }
    for (const auto& [destination, seconds] : state.trains) {
        if (seconds > 30) {
            plan.Add("channel_trains", seconds, "Your train has arrived!",
                     "Finally, our train has arrived in " + destination +
                         " lets grab that juicy reward.");
        }
    }
    if (state.cardIndustryProgress) {
        plan.Add("channel_general", cardIndustryCycle - *state.cardIndustryProgress,
                 "Upgrade Card Industry Finished!",
                 "We've got fresh new upgrade cards hot off the press, let's collect them so we "
                 "can start producing more.");
    }
    if (!state.factoryLanes.empty()) {
        plan.Add("channel_factory", std::ranges::min(state.factoryLanes), "Production completed!",
                 "Finally, Factory good production is ready. Lets start new production!");
    }
    if (state.research) {
        plan.Add("channel_research", state.research->seconds, "Research completed!",
                 "Nice, we've completed the " + state.research->name +
                     " research! Let's start a new research.");
    }
    if (state.productionBoost > 0) {
        plan.Add("channel_general", state.productionBoost, "Production boost finished.",
                 "Our production boost is finished! Let's reboot and get some work done.");
    }
    Set420Notification(plan);
    SetReengagementDaysNotifications(plan);
    if (state.carouselRefresh > 0 && state.playerLevel >= 5) {
        plan.Add("channel_research", state.carouselRefresh, "Carousel Refreshed!",
                 "The Pawnshop carousel refreshed, let's go get some free stuff.");
    }
    return std::move(plan.notices);
}

} // namespace game
