/*
 * Draws the cards held against the cost as a bar and a "held / cost" text, with two marks that
 * appear once the cards suffice; cash changes only the check mark's trait.
 */
#include "game/cards/CardProgress.h"

#include "game/core/Inventory.h"
#include "game/core/MoneyFormat.h"
#include "game/shell/ScriptLocalization.h"

namespace game {

void CardProgress::Show(int held, int cardCost, int cashCost, bool isUnlocked) {
    Show(held, cardCost, cashCost, isUnlocked ? engine::Find<Inventory>()->Cash : 0.0);
    // Set again after the shared overload, which judges by cards alone and would show both marks
    // on a locked upgrade.
    fastProgress.SetActive(isUnlocked && held >= cardCost);
    checkMark.SetActive(isUnlocked && held >= cardCost);
}

void CardProgress::Show(int held, int cardCost, int cashCost, double cash) {
    progressBar.SetValue(static_cast<float>(held) / static_cast<float>(cardCost));
    progressText.SetText(MoneyFormat::FormatNumber(held) + " / " +
                         MoneyFormat::FormatNumber(cardCost));
    fastProgress.SetActive(held >= cardCost);
    checkMark.SetActive(held >= cardCost);
    checkMark.SetTrait("affordable", engine::Trait(cash >= cashCost));
}

void CardProgress::ShowMax() {
    progressBar.SetValue(1);
    progressText.SetText(ScriptLocalization::MAX());
    fastProgress.SetActive(false);
    checkMark.SetActive(false);
}

} // namespace game
