/*
 * Sets the card's title, icon, tag and background from its flags; industrial is tested before
 * commercial and commercial before residential, and the first one set wins.
 */
#include "game/cards/Card.h"

#include "game/shell/ScriptLocalization.h"

namespace game {

void Card::Start() {
    titleText.SetText(isManager ? title + " Manager" : title);
    if (isManager) {
        icon.SetSprite("icons/manager");
    }

    std::string background = isOther || isManager ? "sky" : "";
    if (isIndustrial) {
        background = "orange";
        tagText.SetText(ScriptLocalization::Industrial());
    } else if (isCommercial) {
        background = "sky";
        tagText.SetText(ScriptLocalization::Commercial());
    } else if (isResidential) {
        background = "green";
        tagText.SetText(ScriptLocalization::Residential());
    }
    // With none of the three set the tag is hidden, so its text can stay unset.
    tagText.SetActive(isIndustrial || isCommercial || isResidential);
    SetTrait("background", background);
}

} // namespace game
