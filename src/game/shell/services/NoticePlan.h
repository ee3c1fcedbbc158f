#pragma once

#include "platform/Notifications.h"

namespace game {

/// What the game holds as the player leaves. All times are seconds from then.
struct LeavingState {
    struct Countdown {
        std::string name;
        double seconds = 0;
    };

    engine::DateTime localNow;
    int playerLevel = 1;
    bool hasPass = false;
    /// The schedule of the free chests, those that are ready included.
    std::vector<double> freeChestTimes = {};
    int chestsReady = 0;
    double timeTillNextChest = 0;
    /// The trains on their way, by destination.
    std::vector<Countdown> trains = {};
    /// How far the card industry has come, if the player asked to be told.
    std::optional<double> cardIndustryProgress = {};
    std::vector<double> factoryLanes = {};
    std::optional<Countdown> research = {};
    /// The export race that runs, or the next one, from level 7 on.
    struct ExportRace {
        bool running = false;
        /// To its end while it runs, to its start while it waits.
        double seconds = 0;
    };
    std::optional<ExportRace> exportRace = {};
    double productionBoost = 0;
    double carouselRefresh = 0;

    /// The live event that the calendar has chosen.
    struct LiveEvent {
        std::string name;
        bool running = false;
        /// To its end while it runs, to its start before.
        double seconds = 0;
        /// Left from the event's scene: the time after which its catch-up stops counting.
        std::optional<double> offlineCap = {};
        /// When to nudge a player with days of the run left: a draw from 1800 to 7199.
        double nudge = 1800;
    };
    std::optional<LiveEvent> liveEvent = {};
};

/// The notices that call the player back.
std::vector<platform::Notice> PlanNotices(const LeavingState& state);

} // namespace game
