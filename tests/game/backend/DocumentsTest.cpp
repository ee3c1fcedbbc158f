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

struct Named {
    std::string Name;
    double Share = 0;
    ENGINE_RECORD(Named, Name, Share);
};

/// A text that the value writes is not read; any other is, and one that cannot be the value's own
/// because its writing mended broken UTF-8 is read as well.
TEST(Documents, AKeyIsReadOverAValueUnlessTheValueWritesItsText) {
    const struct {
        Named held;
        std::string stored;
        Named read;
    } cases[] = {
        {{"plain", 0.1}, R"({"Name":"plain","Share":0.1})", {"plain", 0.1}},
        {{"caf\xc3\xa9", 2}, "{\"Name\":\"caf\xc3\xa9\",\"Share\":2}", {"caf\xc3\xa9", 2}},
        {{"plain", 0.1}, R"({"Name":"plain","Share":0.2})", {"plain", 0.2}},
        {{"plain", 0.1}, R"({"Share":0.1,"Name":"plain"})", {"plain", 0.1}},
        {{"broken\xff", 1}, engine::ToJsonText(Named{"broken\xff", 1}), {"broken\xef\xbf\xbd", 1}},
    };
    for (const auto& [held, stored, read] : cases) {
        Named value = held;
        EXPECT_TRUE(ReadKeyOver({{"Named", stored}}, "Named", value));
        EXPECT_EQ(value.Name, read.Name) << stored;
        EXPECT_EQ(value.Share, read.Share) << stored;
    }
    Named value{"kept", 1};
    EXPECT_FALSE(ReadKeyOver({}, "Named", value));
    EXPECT_EQ(value.Name, "kept");
}

} // namespace
} // namespace game
