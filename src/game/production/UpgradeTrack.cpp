#include "game/production/UpgradeTrack.h"

#include "game/core/Inventory.h"
#include "game/core/MoneyFormat.h"
#include "game/production/LineFormulas.h"
#include "game/production/Surroundings.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

namespace game {

using MagnorClasses::BusinessState;
using MoneyFormat::FormatNumber;

const std::array<TrackKind, 2> trackKinds{{
    {"Speed", &BusinessState::SpeedTier, "<sprite=6>", "icons/speed", "MAX",
     ScriptLocalization::Speed, ScriptLocalization::Increase_Production_Speed},
    {"Power", &BusinessState::PowerTier, "<sprite=5>", "icons/power", "Max",
     ScriptLocalization::Amount, ScriptLocalization::Increases_Amount_Produced},
}};

TrackStanding::TrackStanding(const TrackKind& kind, const BusinessState& line)
    : tier(std::clamp(line.*kind.tier, 0, LineFormulas::highestTier)),
      cards(engine::Find<Inventory>()->GetCurrentProductionCards(line, kind.name)),
      seenKey(fmt::format("{}{}{}", line.Type, line.Id, kind.name)) {
    const auto& tables = Surroundings::Tables();
    const CardInfo* card = FindProductionCard(line.Type, line.Id, kind.name);
    cardsNeeded = IsMaxed() ? 0 : tables.ProductionUpgradeBreaks.at(tier);
    cashCost = IsMaxed() ? 0 : tables.ProductionUpgradeCost.at(tier);
    unlockLevel = card ? tables.ItemAvailability.value_or(card->id, 0) : 0;
}

bool TrackStanding::IsMaxed() const {
    return tier == LineFormulas::highestTier;
}

bool TrackStanding::IsNew() const {
    const auto& seen = Surroundings::Save().IsNewUpgrade;
    return cards > 0 && std::ranges::find(seen, seenKey) == seen.end();
}

UpgradeTrack::UpgradeTrack(const TrackKind& kind) : kind(kind) {
    SetTrait("badge", std::string(kind.badge));
    multiplierText.SetSpriteSheet("line-tiers");
    newBanner.SetActive(false);
}

void UpgradeTrack::Show(const TrackStanding& standing, double now, double next, bool mayBuy) {
    const bool open = Surroundings::Save().PlayerLevel >= standing.unlockLevel;
    const bool ready = open && standing.HasCards();
    const bool maxed = standing.IsMaxed();
    SetTrait("locked", engine::Trait(!open));

    descriptionText.SetText(kind.description());
    levelText.SetActive(!open || standing.tier > 0);
    levelText.SetText(open ? fmt::format("{} {}", ScriptLocalization::Level(), standing.tier)
                           : fmt::format("{} {}", ScriptLocalization::Available_on_level(),
                                         standing.unlockLevel));

    std::string multiplier = fmt::format("{}x{}", kind.sprite, FormatNumber(now));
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
    upgradeButton.SetInteractable(ready && mayBuy);
    checkMark.SetActive(ready);
    checkMark.SetTrait("affordable",
                       engine::Trait(engine::Find<Inventory>()->Cash >= standing.cashCost));

    cardsBar.SetActive(open);
    cardsBar.SetValue(
        maxed ? 1 : static_cast<float>(standing.cards) / static_cast<float>(standing.cardsNeeded));
    cardsText.SetText(maxed ? platform::Translate(kind.maxText)
                            : fmt::format("{} / {}", standing.cards, standing.cardsNeeded));
}

} // namespace game
