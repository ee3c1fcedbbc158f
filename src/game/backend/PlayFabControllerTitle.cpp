#include "game/backend/PlayFabController.h"

#include "engine/Numbers.h"
#include "game/backend/Documents.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {
namespace {

template <class T>
void Require(const platform::Documents& texts, const std::string& key, T& table) {
    if (!ReadKey(texts, key, table) || texts.at(key) == "null") {
        throw engine::JsonError("is missing", key);
    }
}

std::string CatalogVersionFor(const std::string& appVersion, const CataLogSettings& settings) {
    const size_t first = appVersion.find('.');
    const auto clientVersion = first == std::string::npos
                                   ? std::nullopt
                                   : engine::ParseInt(appVersion.substr(
                                         first + 1, appVersion.find('.', first + 1) - first - 1));
    for (const CatalogChoice& choice : settings.CatalogInfo) {
        if (choice.ClientVer == clientVersion) {
            return choice.CatalogVer;
        }
    }
    return settings.DefaultCatalogVer;
}

} // namespace

void PlayFabController::GetTitleData(engine::Owner owner, Done done, Failed failed) {
    const Reply reply{owner, done, failed};
    const auto read = [this, reply](const platform::DataResult& result) {
        reply.Finish([&] { ParseTitleData(result.data); });
    };
    platform::Backend().GetTitleData(this, {}, read, reply);
}

void PlayFabController::ParseTitleData(const platform::Documents& texts) {
    std::optional<CataLogSettings> settings;
    Require(texts, "Settings", settings);
    _CatalogSettings = settings;
    // The running scene refers into these tables, so they change only with a new scene.
    if (!GameHandler::GH) {
        Require(texts, altBiz ? "BusinessDataAlt" : "BusinessData", BusinessDataList);
        Require(texts, "GlobalVariables", Globals);
        Require(texts, altStart ? "QuestsAlt" : "Quests", Quests);
        Require(texts, altStart ? "QuestsPerLevelAlt" : "QuestsPerLevel",
                GlobalVariables::QuestsPerLevel());
    }
    Document::ParseAll(Document::Kind::Title, texts);
    TitleDataResult = texts;
    titleDataIsLoaded = true;
}

void PlayFabController::GetCatalogItems(engine::Owner owner, Done done, Failed failed) {
    if (titleDataIsLoaded) {
        CatalogVer = CatalogVersionFor(platform::AppVersion(), *_CatalogSettings);
    }
    const Reply reply{owner, done, failed};
    const auto read = [this, reply](const platform::CatalogResult& result) {
        reply.Finish([&] { catalogItems = result.catalog; });
    };
    platform::Backend().GetCatalog(this, CatalogVer, read, reply);
}

void PlayFabController::GetTitleNews() {
    const auto read = [this](const platform::NewsResult& result) {
        if (!result.news.empty()) {
            titleNews = result.news.front();
            titleNewsRetrieved = true;
        }
    };
    platform::Backend().GetTitleNews(this, read, Reply{});
}

const platform::CatalogItem* PlayFabController::FindCatalogItem(std::string_view itemId) const {
    const auto item = std::ranges::find(catalogItems, itemId, &platform::CatalogItem::itemId);
    return item == catalogItems.end() ? nullptr : &*item;
}

std::optional<platform::PurchaseRequest>
PlayFabController::GetPurchaseRequestByID(const std::string& itemId) const {
    const platform::CatalogItem* item = FindCatalogItem(itemId);
    if (!item || item->prices.empty()) {
        return std::nullopt;
    }
    const auto& [currency, price] = *item->prices.begin();
    return platform::PurchaseRequest{item->catalogVersion, itemId, currency, price};
}

} // namespace game
