/*
 * Builds the card for one net-worth rank and, inside it, a card for each investment whose unlock
 * level equals that rank. The rank card reads the player's level from the save, both at
 * construction and whenever the save raises its level change, so one method decides visibility in
 * both cases. The save and the investments handler must exist before a card is built.
 */
#include "game/progression/networth/RankCard.h"

#include "game/core/GameHandler.h"
#include "game/core/MoneyFormat.h"
#include "game/progression/investments/Investment.h"
#include "game/progression/investments/InvestmentsHandler.h"
#include "game/progression/networth/Networth.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

namespace game {

NetworthUnlockCard::NetworthUnlockCard(const Investment& currentInvestment) {
    const int category = currentInvestment.InvestmentData.Category;
    // A category outside the table leaves the subtitle blank instead of indexing past the end; the
    // trait still carries the raw number.
    const bool isKnown = category >= 0 && category < std::ssize(InvestmentRules::categories);
    SetTrait("category", category);
    Add<ui::Image>("icon", currentInvestment.Icon());
    Add<ui::Text>("title", currentInvestment.GetLocalizedInvestmentName());
    Add<ui::Text>("subtitle",
                  isKnown ? platform::Translate(InvestmentRules::categories[category]) : "");
}

void NetworthUnlockCard::AddAll(engine::Node& list, int rank) {
    for (const Investment* investment : engine::Find<InvestmentsHandler>()->Investments) {
        if (investment->InvestmentData.UnlockLevel == rank) {
            list.Add<NetworthUnlockCard>("Unlocks " + investment->InvestmentName, *investment);
        }
    }
}

RankCard::RankCard(int thisRank) : thisRank(thisRank) {
    const std::string title = Networth::TitleOf(thisRank);
    SetTrait("rank", thisRank);
    Add<ui::Text>("rankTitle", title);
    // The goal is looked up one step below the title: the card of rank 3 shows GoalOf(2).
    Add<ui::Text>("goalText",
                  "<sprite=59>" + MoneyFormat::FormatNumber(Networth::GoalOf(thisRank - 1)));
    currentText.SetText(platform::Translate("Rank Unlocks", {{"rank", title}}));
    NetworthUnlockCard::AddAll(Add("unlocks"), thisRank);
    GameHandler::GH->PlayerSave->NetworthLevelChanged.Subscribe(this, &RankCard::UpdateCard);
    UpdateCard();
}

void RankCard::UpdateCard() {
    const int networthLevel = GameHandler::GH->PlayerSave->NetworthLevel;
    // At level 2, the cards up to rank 2 are hidden, rank 3 is shown with its current text, and
    // rank 4 is shown without it.
    SetActive(networthLevel < thisRank);
    currentText.SetActive(thisRank == networthLevel + 1);
}

} // namespace game
