#include "server/JsonLimits.h"
#include "engine/Random.h"

#include <gmock/gmock.h>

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
    // Texts are read by words of eight bytes: what needs care falls at every place of a word.
    for (size_t length = 0; length < 20; ++length) {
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

} // namespace
} // namespace server
