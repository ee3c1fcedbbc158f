/*
 * Asks before an owned time travel is used. Open fills the panel and keeps the length, which
 * PawnShop reads back through Hours() when the use is confirmed.
 */
#include "game/shop/TimeTravelUsePanel.h"

#include "game/shell/ScriptLocalization.h"
#include "game/shop/ShopRules.h"

namespace game {

TimeTravelUsePanel::TimeTravelUsePanel() : Window("shop/TimeTravelUse", ui::Layer::Popup) {
    AddCloseButton([this] { SetEnabled(false); });
}

void TimeTravelUsePanel::Open(int length, const std::string& itemId,
                              const std::string& description) {
    hours = length;
    nameText.SetText(Name(hours));
    icon.SetSprite(shop::IconOf(itemId));
    descriptionText.SetText(description);
    SetEnabled(true);
}

const std::string& TimeTravelUsePanel::Name(int hours) {
    if (hours == 1) {
        return ScriptLocalization::_1_Hour_Time_Travel();
    }
    // Any length but 1 and 4 gets the one-day name, so a new length needs its own branch.
    return hours == 4 ? ScriptLocalization::_4_Hour_Time_Travel()
                      : ScriptLocalization::_1_Day_Time_Travel();
}

} // namespace game
