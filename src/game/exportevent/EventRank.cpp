/*
 * Fills one tier row in two layers: first the player's look, or the plain one, then a leader's
 * name and points over it. The owner sets isPlayerRank, playerStat and playerPosition before it
 * calls PlayerRankUpdate, which only reads them.
 */
#include "game/exportevent/EventRank.h"

#include "game/core/MoneyFormat.h"
#include "game/exportevent/TierTitles.h"
#include "platform/Localization.h"

namespace game {
namespace {

constexpr const char* leaderTiers[] = {"1st", "2nd", "3rd", "4th", "5th"};
constexpr int positionsShown = 100;

} // namespace

EventRank::EventRank(std::string title, std::string subtitleKey)
    : rank(std::move(title)), subtitle(std::move(subtitleKey)) {
    SetView("exportevent/TierRow");
    rankTitleText.SetText(TierTitleText(rank));
    subTitleText.SetText(platform::Translate(subtitle));
    rewardsButton.Clicked.Subscribe(this, [this] { RewardsClicked.Raise(rank); });
    Clear();
}

void EventRank::Clear() {
    isPlayerRank = false;
    SetTrait("player", engine::Trait(false));
    displayNameText.SetLiteral("");
    playerStatGroup.SetActive(false);
    playerPositionGroup.SetActive(false);
}

void EventRank::ShowPoints(std::int64_t points) {
    playerStatGroup.SetActive(true);
    playerStatText.SetText(MoneyFormat::FormatNumber(static_cast<double>(points)));
}

void EventRank::PlayerRankUpdate(const std::vector<std::string>& top5,
                                 const std::vector<std::int64_t>& top5Stats,
                                 const std::string& playerName) {
    // A player without points is not highlighted, even in the row of their own tier.
    const bool highlighted = isPlayerRank && playerStat > 0;
    SetTrait("player", engine::Trait(highlighted));
    displayNameText.SetLiteral(highlighted ? playerName : "");
    playerStatGroup.SetActive(false);
    // Position 100 is still shown and 101 is not; the field's large default therefore keeps an
    // unset position hidden.
    playerPositionGroup.SetActive(highlighted && playerPosition <= positionsShown);
    playerPositionText.SetText(std::to_string(playerPosition));
    if (highlighted) {
        ShowPoints(playerStat);
    }
    const auto leader = std::ranges::find(leaderTiers, rank);
    // The row's place among the leader titles is its index in both lists, so "3rd" reads entry 2.
    // Both need five entries, or the row keeps the look set above. This comes last so that the
    // leader's name and points replace the player's.
    if (leader != std::end(leaderTiers) && top5.size() >= 5 && top5Stats.size() >= 5) {
        const auto index = static_cast<std::size_t>(leader - std::begin(leaderTiers));
        displayNameText.SetLiteral(top5[index]);
        ShowPoints(top5Stats[index]);
    }
}

} // namespace game
