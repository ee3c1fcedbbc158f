#include "game/backend/Documents.h"

#include "engine/Clock.h"
#include "engine/World.h"

#include <gmock/gmock.h>

namespace game {
namespace {

struct Rates {
    int Speed = 0;
    ENGINE_RECORD(Rates, Speed);
};

const SaveDocument<Rates> savedRates("TestSavedRates");

int LoadedSpeed() {
    const Rates* rates = savedRates.Loaded();
    return rates ? rates->Speed : -1;
}

/// A document is asked for many times a frame, and what was found is kept: it must never outlive
/// the read that it came from, nor the world whose documents those were.
TEST(Documents, WhatIsFoundIsOfTheLastReadInThisWorld) {
    const engine::ManualClock clock;
    for (int round = 1; round <= 2; ++round) {
        engine::World world(clock, 1);
        EXPECT_EQ(LoadedSpeed(), -1);
        savedRates.Parse({{"TestSavedRates", R"({"Speed":)" + std::to_string(round) + "}"}});
        EXPECT_EQ(LoadedSpeed(), round);
        savedRates.Parse({{"TestSavedRates", R"({"Speed":9})"}});
        EXPECT_EQ(LoadedSpeed(), 9);
        Document::ParseAll(Document::Kind::Save, {{"TestSavedRates", R"({"Speed":4})"}});
        EXPECT_EQ(LoadedSpeed(), 4);
        savedRates.Parse({});
        EXPECT_EQ(LoadedSpeed(), -1);
        savedRates.Parse({{"TestSavedRates", R"({"Speed":5})"}});
        EXPECT_EQ(LoadedSpeed(), 5);
    }
}

} // namespace
} // namespace game
