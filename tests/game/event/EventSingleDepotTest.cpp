#include "game/event/features/trains/MGNEventTrainController.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using MGNEvent::EventTrainRewardInfo;
using MGNEvent::EventTrainRewardTable;

EventTrainRewardTable Band(std::string name, int from, int to) {
    EventTrainRewardTable band;
    band.ID = band.Name = std::move(name);
    band.MinLv = from;
    band.MaxLv = to;
    return band;
}

// The single-train depot's bands go by the main game's level and fall back on "default" in any
// case, but only on that name.
TEST(EventSingleDepot, ALevelOutsideEveryBandTakesTheDefaultOne) {
    EventTrainRewardInfo info;
    info.TrainRewardTables = {Band("early", 1, 5), Band("default ", 1, 0), Band("Default", 1, 0),
                              Band("late", 6, 9)};
    const struct {
        int level;
        const char* band;
    } cases[] = {{1, "early"}, {5, "early"}, {6, "late"}, {10, "Default"}, {0, "Default"}};
    for (const auto& [level, expected] : cases) {
        const EventTrainRewardTable* band = FindSingleDepotBand(info, level);
        ASSERT_NE(band, nullptr) << level;
        EXPECT_EQ(band->Name, expected) << level;
    }
    info.TrainRewardTables.erase(info.TrainRewardTables.begin() + 2);
    EXPECT_EQ(FindSingleDepotBand(info, 10), nullptr);
}

} // namespace
} // namespace game
