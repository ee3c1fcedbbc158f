/*
 * Lists the cards of a random pack and fills in their chances from the backend each time the
 * window opens. The constructor names each text after the card's item id, and the answer's entries
 * find their text by that name.
 */
#include "game/shop/CardOddsWindow.h"

#include "game/backend/PlayFabController.h"
#include "game/rewards/RewardLook.h"
#include "game/shop/ShopRules.h"
#include "game/shop/offers/OfferContents.h"

namespace game {
namespace {

struct CardOdds {
    std::string ItemId;
    float Odds = 0;

    ENGINE_RECORD(CardOdds, ItemId, Odds);
};

struct OddsResult {
    std::vector<CardOdds> Odds;

    ENGINE_RECORD(OddsResult, Odds);
};

} // namespace

CardOddsWindow::CardOddsWindow() : Window("shop/CardOdds", ui::Layer::Popup) {
    AddCloseButton([this] { CloseCardOdds(); });
    for (const PackCard& card : packCards) {
        // The dots stand until the first answer arrives; at a later opening the former odds stay
        // until the new ones replace them.
        auto& text = odds.Add<ui::Text>(card.itemId, "...");
        text.SetTrait("picture", RewardIcon(card.walletId, ""));
        text.SetTrait("badge", EffectBadge(card.walletId));
    }
}

void CardOddsWindow::OpenCardOdds() {
    SetEnabled(true);
    PlayFabController::PFC->CallFunction(
        this, "GetRandomBuildingUpgrades", {{"number", 0}, {"odds", true}, {"isPurchase", false}},
        [this](const platform::FunctionResult& answer) {
            // An answer that cannot be read becomes an empty list, which leaves the texts as they
            // are.
            const auto result =
                engine::TryFromJson<OddsResult>(answer.result).value_or(OddsResult{});
            for (const CardOdds& entry : result.Odds) {
                // An id without a text here gives null and is skipped.
                if (auto* text = dynamic_cast<ui::Text*>(odds.FindChild(entry.ItemId))) {
                    text->SetText(shop::OddsText(entry.Odds));
                }
            }
        });
}

} // namespace game
