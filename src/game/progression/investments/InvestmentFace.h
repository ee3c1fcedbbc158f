#pragma once

#include "game/cards/CardProgress.h"
#include "game/shell/Emitters.h"

namespace game {

/// The widgets of an investment's card. One of the four groups is active at a time.
class InvestmentFace : public engine::Node {
public:
    ui::Text& nameText = Add<ui::Text>("nameText");
    ui::Text& ctaMark = Add<ui::Text>("ctaMark", "!");
    ui::Image& purchasingObj = Add<ui::Image>("purchasingObj");
    CashEmitter& cashBurst = Add<CashEmitter>("cashBurst");
    DiamondsEmitter& diamondBurst = Add<DiamondsEmitter>("diamondBurst");

    /// Carries the picture.
    ui::Button& upgradeCardButton = Add<ui::Button>("upgradeCardButton");
    ui::Text& levelText = Add<ui::Text>("levelText");
    ui::Text& newBanner = Add<ui::Text>("newBanner");
    CardProgress& cardProgress = Add<CardProgress>("cardProgress");

    engine::Node& lockedGroup = Add("lockedGroup");
    ui::Text& unlockText = lockedGroup.Add<ui::Text>("unlockText");
    /// Leads to the pass in the shop.
    ui::Button& passButton = lockedGroup.Add<ui::Button>("passButton");

    engine::Node& prePurchaseGroup = Add("prePurchaseGroup");
    ui::Text& offerText = prePurchaseGroup.Add<ui::Text>("offerText");
    ui::Button& purchaseButton = prePurchaseGroup.Add<ui::Button>("purchaseButton");

    engine::Node& postProductionGroup = Add("postProductionGroup");
    ui::Text& perTickText = postProductionGroup.Add<ui::Text>("perTickText");
    ui::Slider& tickBar = postProductionGroup.Add<ui::Slider>("tickBar");
    /// The time to the next tick, or the call to collect.
    ui::Text& timerText = postProductionGroup.Add<ui::Text>("timerText");
    ui::Image& fullMark = postProductionGroup.Add<ui::Image>("fullMark");
    ui::Button& passiveCollectButton = postProductionGroup.Add<ui::Button>("passiveCollectButton");
    ui::Text& remainingText = postProductionGroup.Add<ui::Text>("remainingText");
    /// Its trait "checked" is the check mark.
    ui::Button& notificationToggle = postProductionGroup.Add<ui::Button>("notificationToggle");
    engine::Node& cardFactoryPanel = postProductionGroup.Add("cardFactoryPanel");
    engine::Node& cardFactoryContent = cardFactoryPanel.Add("cardFactoryContent");
    ui::Button& cardCollectButton = cardFactoryPanel.Add<ui::Button>("cardCollectButton");

    engine::Node& postActiveGroup = Add("postActiveGroup");
    ui::Text& bonusText = postActiveGroup.Add<ui::Text>("bonusText");
    ui::Slider& activeBar = postActiveGroup.Add<ui::Slider>("activeBar");
    ui::Button& activateButton = postActiveGroup.Add<ui::Button>("activateButton");
};

} // namespace game
