/*
 * Works out where a line stands on its speed or power track and draws that as a panel.
 * `TrackStanding` takes the saved tier, finds the cards and cash that the next tier costs, and
 * notes whether the track is new to the player. `UpgradeTrack::Show` turns a standing into a
 * locked, collecting, ready or maxed panel. The shorter constructor and the shorter `Show` fetch
 * the main game's figures and hand them to the longer ones, which take them as arguments so that
 * another economy can use them.
 */
#include "game/production/UpgradeTrack.h"

#include "game/core/Cards.h"
#include "game/core/Inventory.h"
#include "game/core/MoneyFormat.h"
#include "game/production/LineFormulas.h"
#include "game/production/Surroundings.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

#include <charconv>
#include <iterator>

namespace game {

using MagnorClasses::BusinessState;
using MoneyFormat::FormatNumber;

// The name is also part of the card lookup and of the seen key, so changing it cuts the link to
// existing cards and save entries. Title and description are functions, so their text is asked for
// at each display.
const std::array<TrackKind, 2> trackKinds{{
    {"Speed", &BusinessState::SpeedTier, "<sprite=6>", "icons/speed", "MAX",
     ScriptLocalization::Speed, ScriptLocalization::Increase_Production_Speed},
    {"Power", &BusinessState::PowerTier, "<sprite=5>", "icons/power", "Max",
     ScriptLocalization::Amount, ScriptLocalization::Increases_Amount_Produced},
}};

namespace {

// A track without a card, or a card without an entry in the table, gets level 0 and so starts
// open.
int UnlockLevel(const TrackKind& kind, const BusinessState& line) {
    const CardInfo* card = FindProductionCard(line.Type, line.Id, kind.name);
    if (!card) {
        return 0;
    }
    // The title data lists the production cards first and in the cards' own order, and every
    // line's two tracks are weighed at each load: the card's entry is looked at where its place
    // among the cards puts it before the whole table is searched.
    const auto& levels = Surroundings::Tables().ItemAvailability;
    // The subtraction gives the card's index and is valid only because `card` points into the
    // storage of `AllCards()`.
    const auto place = static_cast<std::size_t>(card - AllCards().data());
    // The id is compared as well, so a table in another order costs only the slower search: if the
    // card at index 5 isn't entry 5, the lookup below still finds it.
    if (place < levels.size() && levels.begin()[place].first == card->id) {
        return levels.begin()[place].second;
    }
    return levels.value_or(card->id, 0);
}

/// The line's type, its id and the track's name, as the save's `IsNewUpgrade` lists them. Every
/// line's two tracks are weighed at each load, so the key is joined without a format string.
std::string SeenKey(const BusinessState& line, std::string_view track) {
    // A 32-bit id takes at most 11 characters with its sign, so the conversion can't run out of
    // room and its error code is left unread. No terminator is written; `end` marks where the
    // digits stop.
    char digits[16];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), line.Id).ptr;
    std::string key;
    key.reserve(line.Type.size() + static_cast<std::size_t>(end - digits) + track.size());
    key.append(line.Type).append(digits, end).append(track);
    return key;
}

} // namespace

TrackStanding::TrackStanding(const TrackKind& kind, const BusinessState& line)
    : TrackStanding(kind, line,
                    engine::Find<Inventory>()->GetCurrentProductionCards(line, kind.name),
                    Surroundings::Tables().ProductionUpgradeBreaks,
                    Surroundings::Tables().ProductionUpgradeCost, UnlockLevel(kind, line),
                    Surroundings::Save().IsNewUpgrade, SeenKey(line, kind.name)) {}

// A saved tier outside the range is clamped first, so a negative one counts as 0 and the index
// below can't be negative.
TrackStanding::TrackStanding(const TrackKind& kind, const BusinessState& line, int cards,
                             const std::vector<int>& breaks, const std::vector<int>& costs,
                             int unlockLevel, const std::vector<std::string>& seen,
                             std::string seenKey)
    : tier(std::clamp(line.*kind.tier, 0, LineFormulas::highestTier)), cards(cards),
      unlockLevel(unlockLevel), seenKey(std::move(seenKey)) {
    // A list that ends early ends the track there too.
    const bool listed = tier < std::min(std::ssize(breaks), std::ssize(costs));
    // The current tier is the index of the next tier's price: a line at tier 0 pays `breaks[0]`
    // cards and `costs[0]` cash.
    cardsNeeded = IsMaxed() || !listed ? 0 : breaks[tier];
    cashCost = IsMaxed() || !listed ? 0 : costs[tier];
    // Makes `IsMaxed` true, and with it `HasCards` false. With three breaks but only two costs, a
    // line at tier 2 is already maxed.
    if (!listed) {
        tier = LineFormulas::highestTier;
    }
    // `this->` matters: the parameter of the same name was moved from in the initialiser list, and
    // the bare name would search for what is left of it.
    isNew = cards > 0 && std::ranges::find(seen, this->seenKey) == seen.end();
}

bool TrackStanding::IsMaxed() const {
    return tier == LineFormulas::highestTier;
}

UpgradeTrack::UpgradeTrack(const TrackKind& kind) : kind(kind) {
    SetTrait("badge", std::string(kind.badge));
    multiplierText.SetSpriteSheet("line-tiers");
    newBanner.SetActive(false);
}

void UpgradeTrack::Show(const TrackStanding& standing, double now, double next, bool mayBuy) {
    Show(standing, now, next, mayBuy, Surroundings::Save().PlayerLevel,
         engine::Find<Inventory>()->Cash);
}

void UpgradeTrack::Show(const TrackStanding& standing, double now, double next, bool mayBuy,
                        int playerLevel, double cash) {
    const bool open = playerLevel >= standing.unlockLevel;
    // `HasCards` is false on a maxed track, so `ready` implies that a next tier exists.
    const bool ready = open && standing.HasCards();
    const bool maxed = standing.IsMaxed();
    SetTrait("locked", engine::Trait(!open));

    descriptionText.SetText(kind.description());
    // An open track at tier 0 shows no level; a locked one shows the level that opens it.
    levelText.SetActive(!open || standing.tier > 0);
    levelText.SetText(open ? fmt::format("{} {}", ScriptLocalization::Level(), standing.tier)
                           : fmt::format("{} {}", ScriptLocalization::Available_on_level(),
                                         standing.unlockLevel));

    std::string multiplier = fmt::format("{}x{}", kind.sprite, FormatNumber(now));
    // The next multiplier is added only when it can be had now: with 2 and 4 a ready track shows
    // both, one still collecting cards shows only the 2.
    if (ready) {
        multiplier +=
            fmt::format(" <sprite=0> {}<color=#00d922>x{}", kind.sprite, FormatNumber(next));
    }
    multiplierText.SetText(multiplier);
    multiplierText.SetActive(open);
    hintText.SetText(ScriptLocalization::Collect_Cards_From_Chests());
    hintText.SetActive(open && !ready && !maxed);

    upgradeButton.SetText(
        platform::Translate("Upgrade For Price", {{"price", FormatNumber(standing.cashCost)}}));
    upgradeButton.SetActive(ready);
    // Cash doesn't decide this. Being short of it only changes the check mark's trait below, while
    // `mayBuy` is the caller's say.
    upgradeButton.SetInteractable(ready && mayBuy);
    checkMark.SetActive(ready);
    checkMark.SetTrait("affordable", engine::Trait(cash >= standing.cashCost));

    cardsBar.SetActive(open);
    // Maxed must be tested first, since `cardsNeeded` is 0 then and would be the divisor.
    // Otherwise 3 of 10 cards fill 0.3 of the bar.
    cardsBar.SetValue(
        maxed ? 1 : static_cast<float>(standing.cards) / static_cast<float>(standing.cardsNeeded));
    cardsText.SetText(maxed ? platform::Translate(kind.maxText)
                            : fmt::format("{} / {}", standing.cards, standing.cardsNeeded));
}

} // namespace game
