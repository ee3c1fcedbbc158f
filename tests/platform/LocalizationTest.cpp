#include "platform/Localization.h"

#include "engine/Json.h"

#include <gtest/gtest.h>

#include <fstream>

namespace platform {
namespace {

TEST(LocalizationTest, PluralCategoriesFollowEachLanguage) {
    struct Case {
        std::string_view code;
        std::array<std::string_view, 5> forCounts; // 0, 1, 2, 5, 21
    };
    const Case cases[] = {
        {"en", {"other", "one", "other", "other", "other"}},
        {"fr", {"one", "one", "other", "other", "other"}},
        {"de", {"other", "one", "other", "other", "other"}},
        {"es", {"other", "one", "other", "other", "other"}},
        {"it", {"other", "one", "other", "other", "other"}},
        // Portuguese, like French, counts 0 with 1.
        {"pt", {"one", "one", "other", "other", "other"}},
        {"sv", {"other", "one", "other", "other", "other"}},
    };
    // Must keep the order of forCounts, as both are read with the same index.
    const std::array<double, 5> counts{0, 1, 2, 5, 21};
    for (const Case& c : cases) {
        for (size_t i = 0; i < counts.size(); ++i) {
            EXPECT_EQ(PluralCategory(c.code, counts[i]), c.forCounts[i])
                << c.code << " " << counts[i];
        }
    }
}

TEST(LocalizationTest, GroupsWholeNumbersTheLanguagesWay) {
    EXPECT_EQ(GroupedNumber("en", 28805), "28,805");
    EXPECT_EQ(GroupedNumber("de", 28805), "28.805");
    EXPECT_EQ(GroupedNumber("fr", 28805), "28\u00a0805");
    EXPECT_EQ(GroupedNumber("sv", 28805), "28\u00a0805");
    // Halves round away from zero; rounding to the even neighbour would give 2 and -2.
    EXPECT_EQ(GroupedNumber("en", 2.5), "3");
    EXPECT_EQ(GroupedNumber("en", -2.5), "-3");
    EXPECT_EQ(GroupedNumber("en", 999), "999");
    // Written again, in turns with another language, each amount keeps its language's grouping,
    // past the amounts that are kept once written as well.
    const struct {
        // 0, 0.4 and -0.4 all cut to the whole number 0, yet the last is written "-0". Results
        // kept under the cut amount alone would mix them up.
        double amount;
        std::string english;
        std::string german;
    } amounts[] = {{0, "0", "0"},
                   {0.4, "0", "0"},
                   {-0.4, "-0", "-0"},
                   {1234, "1,234", "1.234"},
                   {99999, "99,999", "99.999"},
                   {100000, "100,000", "100.000"},
                   {-1234, "-1,234", "-1.234"}};
    for (int round = 0; round < 2; ++round) {
        for (const auto& [amount, english, german] : amounts) {
            EXPECT_EQ(GroupedNumber("en", amount), english) << amount;
            EXPECT_EQ(GroupedNumber("de", amount), german) << amount;
        }
    }
}

// Filling is a single pass over the text, and an inserted value is not read again. With the name
// "{count}" a second pass would turn "{count} sent 3" into "3 sent 3".
TEST(LocalizationTest, FillsEachPlaceholderOnceAndLeavesValuesAsTheyAre) {
    struct Case {
        std::string_view text;
        std::string_view filled;
    };
    // Names without a value and braces that never close stay as written. In "{ {count}}" the outer
    // braces form no placeholder: the inner one becomes 3 and the rest stays, giving "{ 3}".
    const Case cases[] = {
        {"{name} has {count} buds", "Ann has 3 buds"},
        {"{count} and {count}", "3 and 3"},
        {"{unknown} stays", "{unknown} stays"},
        {"an open {brace", "an open {brace"},
        {"{ {count}}", "{ 3}"},
        {"no placeholder", "no placeholder"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FillPlaceholders(c.text, {{"name", "Ann"}, {"count", "3"}}), c.filled) << c.text;
    }
    // Another player's name is shown as it is, even where it reads as a placeholder.
    EXPECT_EQ(FillPlaceholders("{name} sent {count}", {{"name", "{count}"}, {"count", "3"}}),
              "{count} sent 3");
}

// Only the mark within a number changes, at each number in the text; units, signs and spaces stay,
// and a text without a decimal mark comes back unchanged.
TEST(LocalizationTest, WritesDecimalsWithTheLanguagesMark) {
    EXPECT_EQ(LocalDecimals("en", "2.88 EE"), "2.88 EE");
    EXPECT_EQ(LocalDecimals("de", "2.88 EE"), "2,88 EE");
    EXPECT_EQ(LocalDecimals("fr", "12.5%"), "12,5%");
    EXPECT_EQ(LocalDecimals("sv", "0.5 + 1.25"), "0,5 + 1,25");
    EXPECT_EQ(LocalDecimals("de", "300 K"), "300 K");
}

TEST(LocalizationTest, WritesPlacesInEachLanguagesOrdinalForm) {
    EXPECT_EQ(OrdinalNumber("en", 1), "1st");
    EXPECT_EQ(OrdinalNumber("en", 22), "22nd");
    EXPECT_EQ(OrdinalNumber("de", 3), "3.");
    EXPECT_EQ(OrdinalNumber("fr", 1), "1er");
    EXPECT_EQ(OrdinalNumber("fr", 2), "2e");
    EXPECT_EQ(OrdinalNumber("sv", 1), "1:a");
    EXPECT_EQ(OrdinalNumber("sv", 3), "3:e");
    // Written again, in turns with another language, each place keeps its language's form, past
    // the places that are kept once written as well.
    const struct {
        // From 1001 on the place is grouped too, so the language decides both the separator and
        // the ending: "1,001st" in English, "1.001." in German.
        std::int64_t place;
        std::string english;
        std::string german;
    } places[] = {{1, "1st", "1."},
                  {2, "2nd", "2."},
                  {1001, "1,001st", "1.001."},
                  {1002, "1,002nd", "1.002."}};
    for (int round = 0; round < 2; ++round) {
        for (const auto& [place, english, german] : places) {
            EXPECT_EQ(OrdinalNumber("en", place), english);
            EXPECT_EQ(OrdinalNumber("de", place), german);
        }
    }
}

TEST(LocalizationTest, FoldsCaseInEveryScript) {
    EXPECT_EQ(FoldedCase("GreenThumb"), "greenthumb");
    EXPECT_EQ(FoldedCase("\u00c9MILE"), FoldedCase("\u00e9mile"));
    // The sharp s folds to two letters, so both sides become "strasse". Lowering one letter at a
    // time would leave them different.
    EXPECT_EQ(FoldedCase("Stra\u00dfe"), FoldedCase("STRASSE"));
    EXPECT_EQ(FoldedCase("\u039a\u0391\u03a1\u039c\u0391"),
              FoldedCase("\u03ba\u03b1\u03c1\u03bc\u03b1"));
    EXPECT_NE(FoldedCase("Bud"), FoldedCase("Buds"));
}

TEST(LocalizationTest, WritesPricesTheLanguagesWay) {
    // The amount counts hundredths of the currency, so 999 is 9.99. The language sets the decimal
    // mark and the symbol's place, the currency the symbol.
    EXPECT_EQ(PriceText("en", 999, "USD"), "$9.99");
    EXPECT_EQ(PriceText("de", 999, "USD"), "9,99\u00a0$");
    EXPECT_EQ(PriceText("en", 1999, "EUR"), "\u20ac19.99");
    EXPECT_EQ(PriceText("fr", 1999, "EUR"), "19,99\u00a0\u20ac");
    // Each language and currency has a format of its own, also when asked again.
    EXPECT_EQ(PriceText("en", 500, "USD"), "$5.00");
    // A currency code without a symbol is shown itself, set off by a no-break space.
    EXPECT_EQ(PriceText("en", 500, "XYZ"), "XYZ\u00a05.00");
}

TEST(LocalizationTest, LoadsPluralFormsAndRefusesTermsWithoutOther) {
    const auto folder = std::filesystem::temp_directory_path() / "verdona-terms-test";
    std::filesystem::create_directories(folder);
    const auto write = [&](const engine::Json& document) {
        // The stream is a temporary that closes at the end of this statement, so the whole
        // document is on disk before LoadTerms reads it.
        std::ofstream(folder / "terms.json") << document.dump();
    };
    engine::Json term;
    // Every language gets its forms, so the first load has nothing to refuse.
    for (const Language& language : languages) {
        term[std::string(language.code)] = {{"one", "{count} day"}, {"other", "{count} days"}};
    }
    write({{"Days", term}});
    const TermTable table = LoadTerms(folder);
    EXPECT_EQ(table.at("Days")[0].forms.at("one"), "{count} day");
    // The plain text of a term is its "other" form, which is why that form is required.
    EXPECT_EQ(table.at("Days")[0].text, "{count} days");

    // Replaces the German forms alone; the other languages stay complete, so the missing "other"
    // is what makes the load throw.
    term["de"] = {{"one", "{count} Tag"}};
    write({{"Days", term}});
    EXPECT_THROW(LoadTerms(folder), engine::JsonError);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace platform
