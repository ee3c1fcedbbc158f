/*
 * Fills the panel with one good's details and keeps its storage line current by subscribing to
 * that storage. Showing another good moves the subscription over.
 */
#include "game/factory/storage/FactoryGoodsInfoPanel.h"

#include "game/core/MoneyFormat.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/storage/FactoryStorage.h"
#include "game/progression/research/ResearchController.h"
#include "platform/Localization.h"

namespace game {
namespace {

/// A caption on the left and its value on the right of the same line.
std::string Row(std::string_view caption, std::string_view value) {
    // A line height of 0 makes the break add no distance, so the right-aligned value lands beside
    // its caption.
    return fmt::format("{}<line-height=0><br><align=right>{}<line-height=1>", caption, value);
}

} // namespace

void FactoryGoodsInfoPanel::SetInfo(FactoryGoodsStorage& storage,
                                    const std::vector<ProductionCost>& costs) {
    const FactoryGoods& goods = storage.Goods;
    Name.SetText(platform::Translate(goods.Name));
    Time.SetText(
        Row(platform::Translate("Goods Time Required"),
            ResearchController::FormatTimeSpan(engine::TimeSpan::FromSeconds(goods.TimeInSec))));
    TypeTxt.SetText(Row(platform::Translate("Goods Type"),
                        platform::Translate(goods.IsRaw() ? "Raw Goods" : "Finished Goods")));
    GoodsIcon.SetSprite(FactoryCommon::IconOf(goods.ID));

    // The old subscription goes first; otherwise the panel would still react to a storage it no
    // longer shows, or twice to one shown again. Nothing is followed before the first call.
    if (followed) {
        followed->OnStorageChanged.Unsubscribe(engine::Owner(this));
    }
    followed = &storage;
    storage.OnStorageChanged.Subscribe(
        this, [this](int, int) { StorageStatus.SetText(followed->StatusText()); });
    StorageStatus.SetText(storage.StatusText());

    SpawnedCosts.DestroyChildren();
    for (const ProductionCost& cost : costs) {
        const std::string icon = FactoryCommon::InlineIconOf(cost.ID);
        SpawnedCosts.Add<ui::Text>(cost.Name,
                                   (icon.empty() ? FactoryCommon::InputName(cost.Name) : icon) +
                                       "x" + MoneyFormat::FormatNumber(cost.Amount()));
    }
}

} // namespace game
