/*
 * Builds shop cards for catalog items whose third tag is "special", with the first tag as level
 * and the second as tier. LoadSpecials walks the catalog and Load decides on each item. Progress
 * is kept as text in the global variables, under keys that start with level and tier, so an
 * offer's end time is set once and reused by later passes.
 */
#include "game/shop/offers/TaggedOffers.h"

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/core/PlayerSave.h"
#include "game/shop/PawnShop.h"
#include "game/shop/offers/Offer.h"

namespace game {

std::map<std::string, std::string> CustomTexts(const platform::CatalogItem& item) {
    // Empty text is not valid JSON, so an empty object stands in for it.
    return engine::FromJsonText<std::map<std::string, std::string>>(
        item.customData.empty() ? "{}" : item.customData);
}

void TaggedOffers::LoadSpecials() {
    try {
        for (const platform::CatalogItem& item : PlayFabController::PFC->CatalogItems()) {
            if (item.tags.size() >= 3 && item.tags[2] == "special") {
                Load(item);
            }
        }
    } catch (const std::runtime_error& error) {
        const std::string line =
            std::string("Pawnshop - Load special caught error: ") + error.what();
        engine::LogError(line);
        PlayFabController::PFC->SendErrorToDiscord(line, "Load Specials");
    }
}

void TaggedOffers::Load(const platform::CatalogItem& item) {
    auto& store = GlobalVariables::globalVariables();
    engine::Node& cards = engine::Find<PawnShop>()->offerCards;
    auto custom = CustomTexts(item);
    const std::string& tier = item.tags[1];
    // Level and tier together, such as "10low", name both the card and its stored values, so two
    // items that share them count as one offer.
    const std::string name = item.tags[0] + tier;
    if ((store.contains(item.itemId) && store[item.itemId] == "true") || cards.FindChild(name)) {
        PlayFabController::PFC->Log(LogPriority::Low,
                                    "Offer " + name + "already exists or purchased");
        return;
    }
    // A level tag that is not a number counts as 0.
    if (GameHandler::GH->PlayerSave->PlayerLevel < engine::ParseInt(item.tags[0]).value_or(0)) {
        return;
    }
    const bool isOther = tier == "other1" || tier == "other2";
    // Checked before anything is stored, so an unknown tier leaves no end time behind.
    if (!isOther && tier != "low" && tier != "high") {
        throw std::runtime_error("There is no card for the tier " + tier);
    }

    const engine::DateTime now = GameHandler::GH->timeNowUTC;
    const double lifetime = isOther ? engine::ParseDouble(custom["Expires"]).value_or(0) : 86400;
    // Despite its key, the value is the time at which the offer ends. A low offer first seen at
    // noon stores noon of the next day; three hours later the stored value is kept and 75600
    // seconds are left.
    const auto [set, isNew] =
        store.try_emplace(name + "SetTime", now.AddSeconds(lifetime).ToUsText());
    const double left = (engine::DateTime::Parse(set->second).value_or(now) - now).TotalSeconds();
    store[name + "TimeRemaining"] = engine::ToText(left);
    // A new offer gets its card even when "Expires" is missing and its lifetime is therefore 0.
    if (isNew || left > 0) {
        // A DiamondValue in the custom data wins; the fourth tag only fills the gap.
        custom.try_emplace("DiamondValue", item.tags.size() > 3 ? item.tags[3] : "");
        cards.Add<Offer>(name, Offer::Terms{item, tier, custom["DiamondValue"]});
    } else if (!store.contains(name + "LastChance")) {
        lastChanceList.push_back(item);
    }
}

} // namespace game
