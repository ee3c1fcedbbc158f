/*
 * Chooses the translated term for a rank or a board row and fills in its number.
 */
#include "game/social/SocialTexts.h"

#include "game/core/MoneyFormat.h"
#include "platform/Localization.h"

namespace game {

std::string RankTierTitle(int rank) {
    constexpr int lastPlace = 5;
    // Rank 3 gives the term SocialPlace3; rank 10, and also 0 or less, takes the tier text.
    if (rank >= 1 && rank <= lastPlace) {
        return platform::Translate("SocialPlace" + std::to_string(rank));
    }
    return platform::Translate("SocialTopRanks", {{"rank", MoneyFormat::FormatNumber(rank)}});
}

std::string RowRankText(int position) {
    return platform::Translate("SocialRowRank",
                               {{"rank", MoneyFormat::FormatNumber(position + 1)}});
}

} // namespace game
