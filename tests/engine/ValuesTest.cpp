/*
 * Checks the engine's plain values: numbers, dates and random draws, records read from and written
 * to JSON, and rich text split into runs. Tables of inputs and expected outcomes are walked by
 * loops, so a new case is usually one more row. What the JSON writers produce is also held against
 * a second printer: LibraryText prints the same tree through the JSON library, and the two texts
 * must be equal byte for byte. The records Line, Save, Empty and Every are samples for these tests
 * and share no state between them.
 */
#include "engine/Json.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/ui/RichText.h"

#include <bit>
#include <cmath>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Texts made for people round a half away from zero, while RoundToInt takes a half to the even
// neighbour. The two rules differ on purpose here, so neither function can stand in for the other.
TEST(Numbers, TextsRoundHalvesAwayFromZeroAndLogicToEven) {
    // The double nearest to 1.005 lies just below it, yet "1.01" is expected: ToFixed rounds the
    // number's shortest decimal text, not its binary value. The cases 2.675 and 4.35 hold the same
    // rule. The sign goes when all digits round to zero, so -0.001 gives "0.00" while -0.045 gives
    // "-0.05".
    const std::pair<std::string, const char*> cases[] = {
        {ToText(0.1), "0.1"},
        {ToText(0.0001f), "0.0001"},
        {ToText(1e21), "1E+21"},
        {ToText(1500.0), "1500"},
        {ToFixed(2.5, 0), "3"},
        {ToFixed(1.005, 2), "1.01"},
        {ToFixed(-0.001, 2), "0.00"},
        {ToFixed(999.999, 2), "1000.00"},
        {ToTrimmed(100.04, 1), "100"},
        {ToGrouped(-1234567.5, 1), "-1,234,567.5"},
        {ToGrouped(999), "999"},
        {ToFixed(INFINITY, 2), "Infinity"},
        {ToFixed(-9.995, 2), "-10.00"},
        {ToFixed(-1.5, 0), "-2"},
        {ToFixed(0.5, 0), "1"},
        {ToFixed(12.3, 3), "12.300"},
        {ToFixed(-0.0, 1), "0.0"},
        {ToFixed(123, 0), "123"},
        {ToFixed(1e22, 1), "10000000000000000000000.0"},
        {ToFixed(2.675, 2), "2.68"},
        {ToFixed(0.125, 2), "0.13"},
        {ToFixed(-0.045, 2), "-0.05"},
        {ToFixed(999.995, 2), "1000.00"},
        {ToFixed(1e-300, 2), "0.00"},
        {ToFixed(4.35, 1), "4.4"},
        {ToFixed(99.5, 0), "100"},
        {ToFixed(0.00005, 4), "0.0001"},
        {ToFixed(123456789.125, 2), "123456789.13"},
        {ToFixed(2e9 + 0.5, 0), "2000000001"},
        {ToFixed(0.1, -1), "0"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
    // Every amount of three decimals rounds as its text, halves away from zero.
    for (int thousandths = -200'000; thousandths <= 200'000; ++thousandths) {
        // The expected text is worked out in whole numbers, free of binary fractions: -1005 gives
        // (1005 + 5) / 10 = 101, hence "-1.01". For -4 the result is 0, and the sign is left out.
        const int hundredths = (std::abs(thousandths) + 5) / 10;
        const std::string expected =
            fmt::format("{}{}.{:02}", thousandths < 0 && hundredths > 0 ? "-" : "",
                        hundredths / 100, hundredths % 100);
        // Stops at the first mismatch; going on could print a failure for each of 400,001 amounts.
        ASSERT_EQ(ToFixed(thousandths / 1000.0, 2), expected) << thousandths;
    }
    // 0.5 goes down to 0 and 1.5 up to 2, but 2.5 goes down to 2, the even neighbour.
    EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(2.5)}),
                ElementsAre(0, 2, 2));
    // Numbers beyond the range of an int end at its limits and NaN becomes 0. A bare cast of such
    // values would be undefined in C++.
    EXPECT_THAT((std::array{ToInt(1e30), ToInt(-1e30), ToInt(NAN)}),
                ElementsAre(INT_MAX, INT_MIN, 0));
    EXPECT_EQ(ParseDouble(" 1E+21 "), 1e21);
    // A comma is no decimal point, 3,000,000,000 is above the largest int of 2,147,483,647, and an
    // empty text is no number. Each must give no value instead of a part or a wrapped one.
    EXPECT_FALSE(ParseDouble("1,5") || ParseInt("3000000000") || ParseInt(""));
}

// 200 draws over three possible values must meet each of them and never the upper end, 2.
TEST(Random, WholeDrawsExcludeTheUpperEnd) {
    Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.Range(-1, 2));
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    // An empty range gives back its lower end instead of failing.
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(DateTime, ReadsAndWritesBothTextForms) {
    // An offset is taken off to reach UTC: 01:30 at +02:00 is 23:30 of the day before, and at
    // -00:45 it is 02:15. Fractions keep seven digits and cut the rest, so .123456789 ends as
    // .1234567. In the twelve-hour form 12 AM is hour 0.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00Z"},
        {"2024-02-29T23:59:59.1234567Z", "2024-02-29T23:59:59.1234567Z"},
        {"2024-03-14T01:30:00+02:00", "2024-03-13T23:30:00Z"},
        {"3/14/2024 5:07:09 PM", "2024-03-14T17:07:09Z"},
        {"12/1/2024 12:00:10 AM", "2024-12-01T00:00:10Z"},
        // Shapes other than the service's own are read as the C library scans them.
        {" 2024-03-14T01:30:00Z", "2024-03-14T01:30:00Z"},
        {"2024-3-4T1:2:3Z", "2024-03-04T01:02:03Z"},
        {"2024-03-14T01:30:0Z", "2024-03-14T01:30:00Z"},
        {"2024-03-14 01:30", "2024-03-14T01:30:00Z"},
        {"2024-03-14T01:30:00.123456789Z", "2024-03-14T01:30:00.1234567Z"},
        {"2024-03-14T01:30:00-00:45", "2024-03-14T02:15:00Z"},
        {"2024-03-14T01:30:00+2:00", "2024-03-13T23:30:00Z"},
        {"2024-03-14", "2024-03-14T00:00:00Z"},
        {"3/ 14/2024", "2024-03-14T00:00:00Z"},
        {"03/14/2024 05:07 AM", "2024-03-14T05:07:00Z"},
    };
    for (const auto& [text, iso] : cases) {
        EXPECT_EQ(DateTime::Parse(text).value().ToIso(), iso);
    }
    // Each is refused whole, without guessing: 2023 is no leap year, 17 does not go with PM, hour
    // 24 does not exist, an offset needs its colon, and nothing may follow a complete date.
    for (const char* bad :
         {"", "soon", "2023-02-29", "13/1/2024", "3/14/2024 17:00:00 PM", "2024-03-14T01:30:00Zx",
          "2024-03-14T24:00:00Z", "2024-03-14T01:30:00+0530", "2024-03-1x", "2024-03-14T01:3x:00Z",
          "+2024-03-14", "3/14/20245"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    EXPECT_EQ(DateTime::FromCivil(2024, 3, 14, 12, 7, 9).ToUsText(), "3/14/2024 12:07:09 PM");
    // A default DateTime is the first day of year 1, which lies 719,162 days before the Unix
    // epoch.
    EXPECT_EQ((DateTime::FromUnixSeconds(0) - DateTime{}).TotalDays(), 719162);
    // An addition far past the calendar's end stops in its last year, 9999, and does not wrap.
    EXPECT_EQ(DateTime{}.AddDays(1e30).Year(), 9999);
}

// The default Id of 7 shows when a stored record lacked the member. The macro names Name before
// Id, and that order, not the order of declaration, is the one written.
struct Line {
    int Id = 7;
    std::string Name;
    ENGINE_RECORD(Line, Name, Id);
};

// Lines tells a missing list, written as null, from an empty one. Tiers has whole numbers as keys
// and keeps the order in which they were first read, so "9" stays ahead of "2".
struct Save {
    float Share = 0;
    double Units = 0;
    std::optional<std::vector<Line>> Lines;
    OrderedMap<int, std::string> Tiers;
    ENGINE_RECORD(Save, Share, Units, Lines, Tiers);
};

TEST(Json, ARecordKeepsItsOrderAndForgivesWhatItCan) {
    // Values of a neighbouring kind are converted: the text "0.1" fills a float, and the number 5
    // fills a string as "5". Keys "007" and "7" are both 7, so the entry keeps its first place but
    // takes the last value, "g"; "1e2" becomes 100. Unknown members are passed over, and missing
    // ones keep their defaults.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Unknown":1})", R"({"Share":0.0,"Units":0.0,"Lines":null,"Tiers":{}})"},
        {R"({"Lines":[],"Share":"0.1","Units":"Infinity"})",
         R"({"Share":0.1,"Units":"Infinity","Lines":[],"Tiers":{}})"},
        {R"({"Tiers":{"9":1,"2":"b"},"Lines":[{"Name":5}]})",
         R"({"Share":0.0,"Units":0.0,"Lines":[{"Name":"5","Id":7}],"Tiers":{"9":"1","2":"b"}})"},
        // Members in another order than the fields, among unknown ones, and equal keys, of
        // which the last counts.
        {R"({"Tiers":{"1":"a"},"X":0,"Units":2,"Share":0.5,"Lines":[{"Id":1,"Name":"a","Id":2}]})",
         R"({"Share":0.5,"Units":2.0,"Lines":[{"Name":"a","Id":2}],"Tiers":{"1":"a"}})"},
        // Keys of numbers read as numbers read from texts do.
        {R"({"Tiers":{"12":"a","007":"b","-3":"c","1e2":"d","0":"e","999999999":"f","7":"g"}})",
         R"({"Share":0.0,"Units":0.0,"Lines":null,"Tiers":{"12":"a","7":"g","-3":"c","100":"d","0":"e","999999999":"f"}})"},
        {R"({"Share":1,"Units":2,"Units":3,"Share":4,"Lines":[{"Name":"b"},{"Id":3}]})",
         R"({"Share":4.0,"Units":3.0,"Lines":[{"Name":"b","Id":7},{"Name":"","Id":3}],"Tiers":{}})"},
    };
    for (const auto& [stored, written] : cases) {
        EXPECT_EQ(ToJsonText(FromJsonText<Save>(stored)), written);
    }
}

enum class Kind { First, Second };

// The edge case of a record without members, for which the macro is given the type alone.
struct Empty {
    ENGINE_RECORD(Empty);
};

// Gathers fields of many kinds in one record, so that one comparison covers their writers. Big
// needs more than 32 bits, and Shared starts as null.
struct Every {
    bool Flag = true;
    std::int64_t Big = -9'000'000'000;
    Kind Sort = Kind::Second;
    DateTime When = DateTime::FromCivil(2024, 3, 14, 12, 7, 9);
    std::string Words;
    std::shared_ptr<Line> Shared;
    std::vector<bool> Flags{true, false};
    std::map<std::string, std::vector<double>> Rows;
    Json Loose;
    Empty Nothing;
    ENGINE_RECORD(Every, Flag, Big, Sort, When, Words, Shared, Flags, Rows, Loose, Nothing);
};

/// What the JSON library itself prints, which the game's writers must match byte for byte.
std::string LibraryText(const Json& json) {
    // The -1 asks for one line without indentation, and false leaves characters beyond ASCII as
    // they are. With replace, broken UTF-8 turns into the replacement character; the library's
    // default would throw on the \xff used below.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

TEST(Json, TextIsWrittenAsTheLibraryPrintsIt) {
    // The smallest 64-bit integer is built by a subtraction, because its digits without the sign
    // do not fit a signed literal. The texts mix quotes, control characters, valid UTF-8 and a
    // broken byte.
    const Json trees[] = {
        nullptr,
        true,
        Json::array(),
        Json::object(),
        -9'223'372'036'854'775'807 - 1,
        18'446'744'073'709'551'615u,
        ParseJson(R"([0.1, -1e300, 1e-7, 100.0, 2.5e+21, -0.0])"),
        "plain",
        "say \"hi\"\\\n\t\b\f\r\x01\x1f\x7f",
        "caf\xc3\xa9 \xff broken",
        "eight bytes at a time, then \"one\" at the end of a word\x1f, and past it\\",
        "long enough to be read by words before the byte that is not ASCII: \xc3\xa9",
        "{\"Id\":1,\"Name\":\"a\",\"\x02\":[\"\\\\\"]}\"\"\"\"\"\"\"\"\"x\"\xc3\xa9\"",
        "\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\x1f",
        ParseJson(R"({"b":{"a":[1,{"\"":"\\"}],"z":null},"a":"{\"nested\":\"text\"}"})"),
    };
    for (const Json& tree : trees) {
        EXPECT_EQ(DumpJson(tree), LibraryText(tree));
    }
    // Escapes six times as long as their byte, in texts of every length around a word's.
    for (size_t length = 0; length < 40; ++length) {
        // Each \x01 is written as six characters, so the output far outgrows the input: at length
        // 39 the escapes alone take 234 characters. The tail of 0 to 8 plain letters shifts where
        // the last quote falls.
        const Json tree = std::string(length, '\x01') + std::string(length % 9, 'a') + "\"";
        EXPECT_EQ(DumpJson(tree), LibraryText(tree));
    }
    // A byte to take care of at every place within and around a word, alone and beside others.
    for (const std::string_view odd : {"\"", "\\", "\x01", "\n", "\"\"", "\\\"x\x1f", "\xc3\xa9"}) {
        for (size_t before = 0; before < 18; ++before) {
            // Seventeen plain letters surround the odd bytes at each step. Moving the start from 0
            // to 17 puts it at each of the eight offsets within a word at least twice.
            const Json tree =
                std::string(before, 'a') + std::string(odd) + std::string(17 - before, 'b');
            EXPECT_EQ(DumpJson(tree), LibraryText(tree)) << before;
        }
    }
}

// ToJsonText writes a record straight to text, while ToJson builds a tree that the library prints.
// Both ways must agree, or the text of a record would depend on the path taken.
TEST(Json, TextIsWrittenAsTheTreeWouldPrintIt) {
    // This one keeps the defaults, so a null pointer, an empty map and a null Json are written
    // too.
    Every every;
    Every full;
    full.Words = "say \"hi\"\\\n\t\x01 caf\xc3\xa9 \xff";
    full.Shared = std::make_shared<Line>(Line{.Id = 2, .Name = "\x7f"});
    full.Rows = {{"a", {0.1, -1e300, 1.0 / 3}}, {"\"", {}}};
    full.Loose = ParseJson(R"({"x":[1,"two",null]})");
    for (const Every& value : {every, full}) {
        EXPECT_EQ(ToJsonText(value), LibraryText(ToJson(value)));
    }
    const Save save =
        FromJsonText<Save>(R"({"Share":0.1,"Units":"-Infinity","Lines":[{}],"Tiers":{"3":"c"}})");
    EXPECT_EQ(ToJsonText(save), LibraryText(ToJson(save)));
}

TEST(Json, NumbersAreWrittenAsTheTreeWouldPrintThem) {
    // Numbers of every layout: whole, with a fraction, small, with an exponent, at the edges of
    // each, and not finite; then any bits at all.
    std::vector<double> numbers{0.0,     -0.0,     1.0,     -2.5,     0.1,  1.0 / 3, 1e15,   1e16,
                                9.99e14, 1e-4,     1e-5,    1.5e-5,   1e21, 1e100,   5e-324, 1e308,
                                3.1e18,  123456.0, 99999.5, 4.2e-137, NAN,  INFINITY};
    std::uint64_t bits = 0x9e3779b97f4a7c15u;
    for (int i = 0; i < 4000; ++i) {
        // Unsigned arithmetic wraps, so this steps through 64-bit patterns from a fixed start, the
        // same ones on each run. Read as doubles, they reach exponents that a list made by hand
        // would miss.
        bits = bits * 6364136223846793005u + 1442695040888963407u;
        numbers.push_back(std::bit_cast<double>(bits));
    }
    for (const double number : numbers) {
        // The same number is also narrowed to a float, so the layout of both widths is compared.
        const Save save{.Share = static_cast<float>(number), .Units = number};
        EXPECT_EQ(ToJsonText(save), LibraryText(ToJson(save))) << number;
        EXPECT_EQ(DumpJson(Json(number)), LibraryText(Json(number))) << number;
    }
}

TEST(Json, ABadDocumentNamesTheKey) {
    // The path in the message counts list elements from 0, so "Lines.1.Id" is the second line's
    // Id. The last text opens 100,000 arrays: it must end in a JsonError, not in an exhausted
    // stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Lines":[{},{"Id":"many"}]})", "Lines.1.Id: expected a number"},
        {R"({"Lines":[{"Id":3e9}]})", "Lines.0.Id: expected a 32-bit number"},
        {R"({"Tiers":{"one":""}})", "Tiers.one: "},
        {R"({"Units":null})", "Units: "},
        {R"({"Units":1)", "parse error"},
        {"[]", "expected an object"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_THAT([&] { FromJsonText<Save>(text); },
                    testing::ThrowsMessage<JsonError>(HasSubstr(reason)));
    }
}

TEST(RichText, TagsNestAndMayStayOpen) {
    // The colour is never closed and lasts to the end, while the half size ends with its closing
    // tag. That gives five runs: a, b at 0.5, the sprite back at size 1, the break, and c, still
    // red and now aligned right.
    const auto runs =
        ui::ParseRichText("a<color=#ff0000><size=50%>b</size><sprite=3><br><align=\"right\">c");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_FALSE(runs[0].color);
    EXPECT_EQ(runs[1].size, 0.5f);
    EXPECT_EQ(runs[2].kind, ui::TextRun::Kind::Sprite);
    EXPECT_EQ(runs[2].size, 1);
    EXPECT_EQ(runs[4].color, Color::Hex(0xff0000));
    EXPECT_EQ(runs[4].align, ui::TextAlign::Right);
}

TEST(RichText, WhatIsMalformedShowsAsText) {
    for (const char* text : {"1 < 2 > 0", "<", "<>", "</>", "<color=", "<color=#12>", "<size=nan>",
                             "<sprite=x>", "<sprite name=\"\">", "<img src=x>"}) {
        EXPECT_EQ(ui::PlainText(text), text);
    }
    // A closing tag with nothing to close vanishes. The first of two opening brackets is plain
    // text, as no tag can begin there, and the b after the second makes a tag, which leaves no
    // text.
    EXPECT_EQ(ui::PlainText("</color>a<<b>c"), "a<c");
}

} // namespace
