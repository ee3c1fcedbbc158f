#include "tools/rig/Untranslated.h"
#include "platform/Localization.h"
#include "support/GameTest.h"

namespace {

using UntranslatedTest = GameTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(UntranslatedTest, FindsEnglishWordsOnlyInAnotherLanguage) {
    Start();
    EXPECT_THAT(drive::UntranslatedWords("Remaining: 7m 58s"), IsEmpty());
    platform::SetCurrentLanguage("German");
    EXPECT_THAT(drive::UntranslatedWords("Remaining: 7m 58s"), ElementsAre("remaining"));
    EXPECT_THAT(drive::UntranslatedWords("<color=white>Start Research"), ElementsAre("research"));
    EXPECT_THAT(drive::UntranslatedWords("Verbleibend: 7 Min. 58 Sek."), IsEmpty());
    // Names, loan words, tags and addresses are no English.
    EXPECT_THAT(drive::UntranslatedWords("<sprite=34>Fang Puff 3 Mal, Verdona Magnor, Kief"),
                IsEmpty());
    EXPECT_THAT(drive::UntranslatedWords("Schreib an support@verdona.example"), IsEmpty());
    // A player's identifier is a code, whatever letters it holds; a word beside it still counts.
    EXPECT_THAT(drive::UntranslatedWords("ID: 073A1F1AAA93E4B1 Research"), ElementsAre("research"));
    platform::SetCurrentLanguage("English");
}

} // namespace
