/*
 * Explains in one window either that a storage is full or which inputs are short. Both forms share
 * an opening step that sets the title, clears the old item lines and leaves just the matching text
 * visible; each then fills in its own details.
 */
#include "game/factory/lanes/FactoryNotEnoughResourcePopup.h"

#include "game/backend/PlayFabController.h"
#include "game/core/MoneyFormat.h"
#include "game/core/ResourceRef.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/lanes/LaneInputs.h"
#include "game/factory/storage/FactoryStorage.h"
#include "platform/Localization.h"

namespace game {

FactoryNotEnoughResourcePopup::FactoryNotEnoughResourcePopup()
    : FactoryWindow("NotEnoughResourcePopup", "Factory Lane Resources", Sound::None) {
    okButton.Clicked.Subscribe(this, [this] { Hide(); });
}

// Returns false when the window does not open, and the callers then leave its content alone.
bool FactoryNotEnoughResourcePopup::OpenAs(std::string_view title, ui::Text& shown) {
    if (!Open()) {
        return false;
    }
    TitleTxt.SetText(platform::Translate(title));
    // Cleared for both forms, or a full storage message would still list the inputs from an
    // earlier shortage.
    SpawnedItems.DestroyChildren();
    for (ui::Text* text : {&StorageExceedDescription, &NotEnoughResouceTxt}) {
        text->SetActive(text == &shown);
    }
    return true;
}

void FactoryNotEnoughResourcePopup::Show(const FactoryGoodsStorage& full) {
    if (OpenAs("Storage Capacity Exceeded", StorageExceedDescription)) {
        StorageExceedDescription.SetText(platform::Translate(
            "Storage Exceeded Text", {{"good", platform::Translate(full.Goods.Name)},
                                      {"count", std::to_string(full.Inventory())},
                                      {"capacity", std::to_string(full.Capacity())}}));
    }
}

void FactoryNotEnoughResourcePopup::Show(const FactoryGoods& target,
                                         const std::vector<ProductionCost>& costs) {
    if (!OpenAs("Insufficient Resources", NotEnoughResouceTxt)) {
        return;
    }
    NotEnoughResouceTxt.SetText(platform::Translate("More resources needed"));
    for (const ProductionCost& cost : costs) {
        // This is the same test that stops a run from starting, so the list names just the inputs
        // that block it.
        if (LaneInputs::IsHeld(target, cost)) {
            continue;
        }
        std::string icon;
        if (const ResourceInfo* row = ResourceRef::FindBusinessResourceInfo(cost.Name)) {
            icon = fmt::format("<sprite={}>", row->InLineID);
        } else {
            // A missing row costs only the icon; the line is still added with its name and amount.
            PlayFabController::PFC->Log(LogPriority::High, "id not found for " + cost.Name);
        }
        SpawnedItems
            .Add<ui::Text>(cost.Name, icon + " x" + MoneyFormat::FormatNumber(cost.Amount()))
            .SetTrait("name", FactoryCommon::InputName(cost.Name));
    }
}

} // namespace game
