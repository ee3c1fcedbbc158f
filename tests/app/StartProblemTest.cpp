#include "app/view/StartProblem.h"
#include "platform/Localization.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using Reason = server::OpenError::Reason;

// The notice's heading names a backup to take the save's place only when there is one, and every
// heading is a term of the table, which holds each of its terms in every language.
TEST(StartProblem, TheHeadingOffersABackupOnlyWhenOneWasFound) {
    const struct {
        std::optional<Reason> reason;
        bool backupFound;
        std::string_view term;
    } cases[] = {
        {Reason::Damaged, true, "Start Problem Damaged"},
        {Reason::Damaged, false, "Start Problem Damaged No Backup"},
        {Reason::InUse, false, "Start Problem In Use"},
        {Reason::NewerVersion, false, "Start Problem Newer"},
        {Reason::Inaccessible, false, "Start Problem Inaccessible"},
        {std::nullopt, false, "Start Problem Other"},
    };
    for (const auto& tested : cases) {
        const std::string_view term = ProblemTerm(tested.reason, tested.backupFound);
        EXPECT_EQ(term, tested.term);
        EXPECT_TRUE(platform::HasTerm(term)) << term;
    }
    EXPECT_NE(platform::TranslateFor("German", "Start Problem Damaged No Backup"),
              platform::TranslateFor("German", "Start Problem Damaged"));
}

} // namespace
} // namespace app
