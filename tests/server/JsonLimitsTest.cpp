#include "server/JsonLimits.h"
#include "engine/Random.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>

namespace server {
namespace {

using engine::Json;

/// What the library itself makes of the text.
Json Reference(const std::string& text) {
    return Json::parse(text, nullptr, false);
}

void ExpectAsTheLibrary(const std::string& text) {
    const LimitedJson parsed = ParseWithinLimits(text);
    const Json expected = Reference(text);
    EXPECT_EQ(parsed.value.is_discarded(), expected.is_discarded()) << text;
    if (!expected.is_discarded()) {
        EXPECT_EQ(parsed.value.dump(), expected.dump()) << text;
    }
}

TEST(JsonLimits, NumbersOutOfRangeAreReadAsTheLibraryReadsThem) {
    for (const std::string& text :
         {"1" + std::string(400, '0'), "0." + std::string(400, '0') + "1",
          "-0." + std::string(400, '0') + "1e-5", "1" + std::string(400, '0') + "e-300"}) {
        ExpectAsTheLibrary(text);
    }
}

TEST(JsonLimits, TextIsReadAsTheLibraryReadsIt) {
    const char* texts[] = {
        R"({"a": [1, -2, 3.5, 1e3, -0, 0.25E-2, 18446744073709551615, 18446744073709551616]})",
        R"({"s": "tab\t quote\" slash\/ \\ \u00e9 \ud83d\ude00 \u0000 é 😀", "b": true})",
        R"([null, false, {}, [], "", {"k": {"k": "v"}}, "a", "a"])",
        R"({"dup": 1, "dup": 2})",
        R"({"a": 1, "b": 2, "c": 3, "d": 4, "e": 5, "f": 6, "g": 7, "h": 8, "i": 9, "j": 10})",
        R"({"j": 1, "b": 2, "c": 3, "d": 4, "e": 5, "f": 6, "g": 7, "h": 8, "i": 9, "b": 10})",
        R"({"a": {"x": 1, "y": 2, "x": 3}, "b": 2, "c": 3, "d": 4, "e": 5, "f": 6, "g": 7, "a": 8})",
        "  {\"spaced\" :\n[ 1 ,\t2 ]\r}  ",
        "-9223372036854775809",
        "1e400",
        "1e-400",
        "-1e-400",
        "-1.5E+2",
        "0.000001e-400",
        "123456789012345678901234567890e-420",
        R"("\ud800")",
        R"("\udc00")",
        R"("\ud800\u0041")",
        R"("\x")",
        "\"\xff\"",
        "\"\xc0\xaf\"",
        "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"",
        "\"line\nbreak\"",
        "01",
        "1.",
        ".5",
        "-",
        "[1,]",
        "{\"a\" 1}",
        "{\"a\":1,}",
        "tru",
        "nul",
        "[1] 2",
        "",
    };
    for (const char* text : texts) {
        ExpectAsTheLibrary(text);
    }
    // Texts are read by blocks of sixteen bytes and words of eight: what needs care falls at every
    // place of a block and of the word after it.
    for (size_t length = 0; length < 40; ++length) {
        const std::string plain(length, 'a');
        for (const std::string& text :
             {"\"" + plain + "\\\"" + std::string(length % 9, 'b') + "\"", "\"" + plain,
              "\"" + plain + "\x01\"", "\"" + plain + "\xc3\xa9" + plain + "\"",
              "\"" + plain + "\xc3\"", "[\"" + plain + "\",\"" + plain + "\\u00e9\"]"}) {
            ExpectAsTheLibrary(text);
        }
    }
}

TEST(JsonLimits, DamagedTextIsRefusedAsByTheLibrary) {
    const std::string sound = Json{
        {"data",
         {{"PlayerSave", R"({"PlayerLevel": 7, "Name": "Zoë 😀", "Lines": [1.5, -2]})"},
          {"Other", nullptr}}}}.dump();
    engine::Random random(7);
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = sound;
        for (int change = random.Range(1, 4); change > 0; --change) {
            const int at = random.Range(0, static_cast<int>(damaged.size()));
            switch (random.Range(0, 3)) {
            case 0:
                damaged[at] = static_cast<char>(random.Range(0, 256));
                break;
            case 1:
                damaged.erase(at, 1);
                break;
            default:
                damaged.resize(at);
                break;
            }
        }
        ExpectAsTheLibrary(damaged);
    }
}

TEST(JsonLimits, DeepOrCrowdedTextIsRefusedWithTheReason) {
    EXPECT_EQ(ParseWithinLimits(std::string(32, '[') + std::string(32, ']')).excess, std::nullopt);
    EXPECT_EQ(ParseWithinLimits(std::string(33, '[') + std::string(33, ']')).excess,
              "is nested too deeply");
    std::string crowded = "{";
    for (int member = 0; member <= 10'000; ++member) {
        crowded += "\"" + std::to_string(member) + "\":0,";
    }
    crowded.back() = '}';
    const LimitedJson parsed = ParseWithinLimits(crowded);
    EXPECT_EQ(parsed.excess, "has too many members");
    EXPECT_TRUE(parsed.value.is_discarded());
}

constexpr std::array<std::string_view, 2> kept{"Level", "Id"};

/// The whole document with every object cut to the kept members, each of those whole.
Json Cut(const Json& value) {
    if (value.is_array()) {
        Json cut = Json::array();
        for (const Json& element : value) {
            cut.push_back(Cut(element));
        }
        return cut;
    }
    if (!value.is_object()) {
        return value;
    }
    Json cut = Json::object();
    for (const auto& [key, member] : value.items()) {
        if (std::ranges::find(kept, key) != kept.end()) {
            cut[key] = member;
        }
    }
    return cut;
}

void ExpectCutAsTheWhole(const std::string& text) {
    const LimitedJson whole = ParseWithinLimits(text);
    const LimitedJson cut = ParseWithinLimits(text, kept);
    EXPECT_EQ(cut.excess, whole.excess) << text;
    EXPECT_EQ(cut.value.is_discarded(), whole.value.is_discarded()) << text;
    if (!whole.value.is_discarded()) {
        EXPECT_EQ(cut.value.dump(), Cut(whole.value).dump()) << text;
    }
}

TEST(JsonLimits, AReaderOfSomeMembersGetsThemAndTheWholeTextIsChecked) {
    const std::string sound =
        R"({"Level": 7, "Name": "Zoë "😀"", "Lines": [{"Id": 1, "Tier": {"Id": 9}}, {"Id": 2}],)"
        R"( "Id": {"Name": [1.5, -2, true, null], "Level": 3}, "Level": 8, "Deep": [[{}], []]})";
    for (const std::string& text :
         {sound, std::string(R"([{"Id": 1, "x": 2}, 3, "Id", {"y": {"Id": 4}}])"),
          std::string(R"({"x": {"Level": 1} "Level": 2})"), std::string(R"({"x": "\q", "Id": 1})"),
          std::string(R"({"x": 1e400, "Id": 1})"), std::string(R"({"x": [1,], "Id": 1})"),
          std::string(R"({"Id": 1, "x": "ÿ"})"), std::string(R"({"x": tru, "Id": 1})"),
          std::string(R"({"x": [true, false, null], "y": false, "Id": 1, "z": null})"),
          std::string(R"({"x": fals, "Id": 1})"), std::string(R"({"x": nulls, "Id": 1})"),
          std::string(R"({"x": +1, "Id": 1})"), std::string(R"({"x": "a\u00e9"", "Id": 1})")}) {
        ExpectCutAsTheWhole(text);
    }
    // A number left out is still refused when it is out of range or malformed, at the edge of
    // a double's range too.
    for (const std::string& number :
         {"9" + std::string(307, '9'), "1" + std::string(308, '0'), "2" + std::string(308, '0'),
          "-1" + std::string(400, '0') + ".5", "0." + std::string(400, '0') + "1",
          std::string("-0.5e-3"), std::string("-"), std::string("1."), std::string("01"),
          std::string("1e"), std::string("-01.5")}) {
        ExpectCutAsTheWhole(R"({"x": [)" + number + R"(], "Id": 1, "y": )" + number + "}");
    }
    engine::Random random(11);
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = sound;
        for (int change = random.Range(1, 4); change > 0; --change) {
            const int at = random.Range(0, static_cast<int>(damaged.size()));
            if (random.Range(0, 2) == 0) {
                damaged[at] = static_cast<char>(random.Range(0, 256));
            } else {
                damaged.erase(at, 1);
            }
        }
        ExpectCutAsTheWhole(damaged);
    }
    // Members and nesting that are not kept still count against the limits.
    const std::string deep = std::string(32, '[') + std::string(32, ']');
    ExpectCutAsTheWhole(R"({"Id": 1, "x": )" + deep + "}");
    std::string crowded = R"({"Id": 1, "x": {)";
    for (int member = 0; member < 10'000; ++member) {
        crowded += "\"" + std::to_string(member) + "\":0,";
    }
    crowded.back() = '}';
    crowded += "}";
    EXPECT_EQ(ParseWithinLimits(crowded, kept).excess, "has too many members");
    ExpectCutAsTheWhole(crowded);
}

} // namespace
} // namespace server
