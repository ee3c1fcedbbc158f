#include "game/backend/Documents.h"

#include "engine/Clock.h"
#include "engine/World.h"

#include <gmock/gmock.h>
#include <thread>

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

/// The threads that the reader of its own below ran on.
std::vector<std::thread::id> ownReadsOn;

std::shared_ptr<void> ReadRatesOnItsOwn(const std::string& text) {
    ownReadsOn.push_back(std::this_thread::get_id());
    return engine::FromJsonText<std::shared_ptr<Rates>>(text);
}

const TitleTable<Rates> sparedRates("TestSparedRates");
const TitleTable<Rates> sparedOwnRates("TestSparedOwnRates", ReadRatesOnItsOwn);

[[maybe_unused]] const bool ratesSpared = [] {
    Document::Spare({"TestSparedRates", "TestSparedOwnRates"});
    return true;
}();

/// Reads texts of every kind into a spared table, asking for what it holds in between.
void ReadSparedTexts(const TitleTable<Rates>& table) {
    const engine::ManualClock clock;
    engine::World world(clock, 1);
    const std::string& key = table.Key();
    const auto read = [&table, &key](const std::string& text) { table.Parse({{key, text}}); };
    const std::string sound = R"({"Speed":3})";
    read(sound);
    EXPECT_FALSE(Document::IsDamaged(key));
    EXPECT_EQ(table->Speed, 3);
    const Rates* held = &*table;
    read(sound);
    EXPECT_EQ(&*table, held) << "an equal text leaves the table in force";
    read(R"({"Speed":4})");
    read(R"({"Speed":5})");
    EXPECT_EQ(table->Speed, 5);
    EXPECT_EQ(held->Speed, 3) << "a replaced table stays for those that refer into it";

    const struct {
        std::string text;
        bool damaged;
        int speed;
    } cases[] = {
        {R"({"Speed":"fast"})", true, 0}, {"", true, 0},     {R"({"Speed":"fast"})", true, 0},
        {R"({"Speed":6})", false, 6},     {"null", true, 0}, {R"({"Speed":7})", false, 7},
    };
    for (const bool damageAskedFirst : {true, false}) {
        for (const auto& [text, damaged, speed] : cases) {
            read(text);
            if (damageAskedFirst) {
                EXPECT_EQ(Document::IsDamaged(key), damaged) << text;
                EXPECT_EQ(table->Speed, speed) << text;
            } else {
                EXPECT_EQ(table->Speed, speed) << text;
                EXPECT_EQ(Document::IsDamaged(key), damaged) << text;
            }
        }
    }
    table.Parse({});
    EXPECT_TRUE(Document::IsDamaged(key)) << "a missing key";
    read(sound);
    read(R"({"Speed":"fast"})");
    EXPECT_TRUE(Document::IsDamaged(key)) << "the last text that came in counts";
}

/// A spared table is read when it is first asked for, on a thread of its own meanwhile where its
/// reader reads the text alone: what it holds then, whether it is damaged, and whether it is still
/// the table that a feature refers into, are as a read of each text as it came in would have left
/// them. A reader of its own, which may look at the world's other documents, runs only on the
/// thread that asks.
TEST(Documents, ASparedTableReadsAsTheLastTextThatCameIn) {
    for (const TitleTable<Rates>* table : {&sparedRates, &sparedOwnRates}) {
        SCOPED_TRACE(table->Key());
        ownReadsOn.clear();
        ReadSparedTexts(*table);
        if (table == &sparedOwnRates) {
            EXPECT_THAT(ownReadsOn, testing::Each(std::this_thread::get_id()));
            EXPECT_EQ(ownReadsOn.size(), 16U) << "read only when asked for";
        }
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
