/*
 * Compares translated counts, countdowns, numbers and prices with fixed texts in several
 * languages. The current language is shared state: each test calls Start first, switches the
 * language before the texts it asks for, and ends in English so that the next test is not
 * affected. One test walks a table of languages and counts, the other follows single formatters
 * through German, French and English.
 */
#include "game/core/Formatting.h"
#include "game/core/MoneyFormat.h"
#include "game/core/screens/WelcomeBack.h"
#include "game/production/LineFormulas.h"
#include "game/progression/quests/QuestTexts.h"
#include "platform/Localization.h"
#include "support/GameTest.h"

namespace {

using PluralTextsTest = GameTest;

TEST_F(PluralTextsTest, TimeAndQuestTextsCountInEveryLanguage) {
    // Entry i of days and quest belongs to counts[i], so the three arrays must keep the same
    // order.
    struct Case {
        std::string_view language;
        std::array<std::string_view, 5> days;  // 0, 1, 2, 5, 21
        std::array<std::string_view, 5> quest; // the same counts
    };
    const Case cases[] = {
        {"English",
         {"0 days", "1 day", "2 days", "5 days", "21 days"},
         {"Catch Puff 0 Times", "Catch Puff 1 Time", "Catch Puff 2 Times", "Catch Puff 5 Times",
          "Catch Puff 21 Times"}},
        {"French",
         {"0 jour", "1 jour", "2 jours", "5 jours", "21 jours"},
         {"Attrape Puff 0 fois", "Attrape Puff 1 fois", "Attrape Puff 2 fois",
          "Attrape Puff 5 fois", "Attrape Puff 21 fois"}},
        {"German",
         {"0 Tage", "1 Tag", "2 Tage", "5 Tage", "21 Tage"},
         {"Fang Puff 0 Mal", "Fang Puff 1 Mal", "Fang Puff 2 Mal", "Fang Puff 5 Mal",
          "Fang Puff 21 Mal"}},
        {"Spanish",
         {"0 días", "1 día", "2 días", "5 días", "21 días"},
         {"Atrapa a Puff 0 veces", "Atrapa a Puff 1 vez", "Atrapa a Puff 2 veces",
          "Atrapa a Puff 5 veces", "Atrapa a Puff 21 veces"}},
        {"Italian",
         {"0 giorni", "1 giorno", "2 giorni", "5 giorni", "21 giorni"},
         {"Acchiappa Puff 0 volte", "Acchiappa Puff 1 volta", "Acchiappa Puff 2 volte",
          "Acchiappa Puff 5 volte", "Acchiappa Puff 21 volte"}},
        // Portuguese counts 0 with 1, as French does.
        {"Portuguese",
         {"0 dia", "1 dia", "2 dias", "5 dias", "21 dias"},
         {"Pegue o Puff 0 vez", "Pegue o Puff 1 vez", "Pegue o Puff 2 vezes",
          "Pegue o Puff 5 vezes", "Pegue o Puff 21 vezes"}},
        {"Swedish",
         {"0 dagar", "1 dag", "2 dagar", "5 dagar", "21 dagar"},
         {"Fånga Puff 0 gånger", "Fånga Puff 1 gång", "Fånga Puff 2 gånger", "Fånga Puff 5 gånger",
          "Fånga Puff 21 gånger"}},
    };
    // 0 and 1 show where a language puts zero, 2 is the smallest sure plural, and 21 would expose
    // a rule that looks at the last digit: the day texts of all seven languages use the plural for
    // it.
    const std::array counts{0, 1, 2, 5, 21};
    Start();
    for (const Case& c : cases) {
        platform::SetCurrentLanguage(c.language);
        for (size_t i = 0; i < counts.size(); ++i) {
            // The goal is stored as text, so the description has to turn it back into a number to
            // choose between, say, "1 Time" and "2 Times".
            const game::MagnorClasses::QuestData quest{
                .Type = "Collect", .Target = "Puffs", .Goal = std::to_string(counts[i])};
            EXPECT_EQ(platform::TranslateCount("Gone Days", counts[i]), c.days[i]) << c.language;
            EXPECT_EQ(game::DescribeQuest(quest).fullDescription, c.quest[i]) << c.language;
        }
    }
    platform::SetCurrentLanguage("English");
}

TEST_F(PluralTextsTest, CountdownsAndAmountsSpeakTheLanguage) {
    Start();
    platform::SetCurrentLanguage("German");
    // 255,600 seconds: 172,800 make two days and the remaining 82,800 make 23 hours.
    EXPECT_EQ(game::FormatTimeLeftText(2 * 86400 + 3600 * 23, true), "2 Tage 23 Stunden");
    EXPECT_EQ(game::FormatTimeLeftText(86400 + 3600, true), "1 Tag 1 Stunde");
    EXPECT_EQ(game::TimeGoneString(engine::TimeSpan::FromMinutes(8 * 60)), "8 Stunden ");
    EXPECT_EQ(game::MoneyFormat::FormatNumber(28805), "28.805");
    EXPECT_EQ(game::MoneyFormat::FormatNumber(1.5e6), "1,50 M");
    EXPECT_EQ(game::LineFormulas::TimeLeftText(55), "55 Sek.");
    EXPECT_EQ(game::LineFormulas::TimeLeftText(7500), "2 Std. 5 Min.");
    // The price comes in hundredths, so 999 reads 9,99, joined to the sign by a no-break space.
    EXPECT_EQ(platform::PriceText(999, "USD"), "9,99\u00a0$");
    // What the backend records does not depend on the language.
    EXPECT_EQ(game::MoneyFormat::FormatRecordedNumber(28805), "28,805");
    EXPECT_EQ(game::MoneyFormat::FormatRecordedNumber(1.5e6), "1.50 M");
    platform::SetCurrentLanguage("French");
    EXPECT_EQ(game::MoneyFormat::FormatNumber(28805), "28\u00a0805");
    platform::SetCurrentLanguage("English");
    EXPECT_EQ(game::FormatTimeLeftText(86400 + 3600, true), "1 Days 1 Hours");

    // Countdowns keep their last texts; one asked again after a change of language speaks it.
    const std::string english = game::FormatTimeLeftText(3 * 3600 + 125.5F, true);
    // Both calls fall in second 10,925 and must give one text, though their fractions differ.
    EXPECT_EQ(game::FormatTimeLeftText(3 * 3600 + 125.2F, true), english);
    platform::SetCurrentLanguage("German");
    EXPECT_NE(game::FormatTimeLeftText(3 * 3600 + 125.5F, true), english);
    platform::SetCurrentLanguage("English");
    EXPECT_EQ(game::FormatTimeLeftText(3 * 3600 + 125.5F, false),
              game::FormatTimeLeftText(3 * 3600 + 125.5F, false));
    // The second argument changes the text, so remembered texts for true and false must be kept
    // apart.
    EXPECT_NE(game::FormatTimeLeftText(3 * 3600 + 125.5F, false), english);
}

} // namespace
