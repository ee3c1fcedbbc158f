/*
 * Shows expired tagged offers one last time. Offers whose countdown ends put their item on the
 * list in TaggedOffers; Update waits until that list has had entries for over 10 seconds and the
 * main window is open, then clears the other windows and has a card built for each item. The go
 * flag is never reset, so Update does this once and offers that expire later bring up nothing
 * more.
 */
#include "game/shop/offers/LastChance.h"

#include "engine/World.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/core/LocalName.h"
#include "game/core/ResourceRef.h"
#include "game/shop/offers/Offer.h"
#include "game/shop/offers/TaggedOffers.h"
#include "platform/Localization.h"

namespace game {
namespace {

struct ChestDrops {
    std::string_view kind;
    const char* title;
    const char* text;
    const char* icon;
};

constexpr ChestDrops chestDrops[]{
    {"epic", "Epic Chest", "Epic Chest Drops", "epicchest"},
    {"legendary", "Legendary Chest", "Legendary Chest Drops", "legendarychest"}};

} // namespace

LastChance::LastChance() {
    lastChanceScreen.AddCloseButton([this] { CloseLastChance(); });
    chestInfo.AddCloseButton([this] { CloseLastChanceChestInfo(); });
}

void LastChance::Update() {
    if (!go && !engine::Find<TaggedOffers>()->lastChanceList.empty()) {
        timer += engine::DeltaTime();
        // The timer keeps running under other windows, so after 10 seconds the screen comes up as
        // soon as the main one is back.
        if (timer > 10 && GameHandler::GH->currentOpenWindow.find("Main") != std::string::npos) {
            GameHandler::GH->CloseOpenReminderPopups();
            GameHandler::GH->CloseAllWindows();
            go = true;
            LoadLastChances();
        }
    }
    // LoadLastChances adds its cards in the same frame, so a newly opened screen is not closed
    // here.
    if (lastChanceScreen.IsEnabled() && lastChancePanel.ChildCount() == 0) {
        CloseLastChance();
    }
}

void LastChance::LoadLastChances() {
    lastChanceScreen.SetEnabled(true);
    // Only items with three tags or more come onto the list.
    for (const platform::CatalogItem& item : engine::Find<TaggedOffers>()->lastChanceList) {
        const std::vector<std::string>& tags = item.tags;
        // Tags "spring" and "low" give the card name "springlow" and the key
        // "springlowLastChance"; the second tag is also the card's tier.
        const std::string name = tags.at(0) + tags.at(1);
        GlobalVariables::globalVariables()[name + "LastChance"] = "true";
        lastChancePanel.Add<Offer>(
            name, Offer::Terms{item, tags[1], tags.size() > 3 ? tags[3] : "", true});
    }
}

void LastChance::SetLastChanceChestInfo(std::string_view kind) {
    for (const ChestDrops& drops : chestDrops) {
        if (drops.kind == kind) {
            chestTitle.SetText(LocalName(drops.title));
            chestText.SetText(platform::Translate(drops.text));
            chestIcon.SetSprite(ResourceRef::IconOf(drops.icon));
        }
    }
    chestInfo.SetEnabled(true);
}

} // namespace game
