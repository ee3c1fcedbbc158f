#include "game/backend/PlayFabController.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/Documents.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {
namespace {

/// The tables read before, by key, beside the text each was read from. A return after a long time
/// away reloads the game, which reads the same title data again; a copy of the table costs a small
/// part of parsing it. Every table read here is wholly replaced by a read, so the copy is what a
/// read would give.
template <class T> struct KeptTitleTables {
    std::map<std::string, std::pair<platform::SharedText, T>, std::less<>> kept;
};

/// Whether `text` is `kept`: the same text shared, as a reload that finds it unchanged hands it
/// over, or an equal one.
bool IsKept(const platform::SharedText& kept, const platform::SharedText& text) {
    return kept == text || *kept == *text;
}

template <class T>
void Require(const platform::SharedDocuments& texts, const std::string& key, T& table) {
    const auto text = texts.find(key);
    if (text == texts.end() || *text->second == "null") {
        throw engine::JsonError("is missing", key);
    }
    auto& kept = engine::Shared<KeptTitleTables<T>>().kept;
    if (const auto found = kept.find(key);
        found != kept.end() && IsKept(found->second.first, text->second)) {
        table = found->second.second;
        return;
    }
    ReadKey(texts, key, table);
    kept.insert_or_assign(key, std::pair{text->second, table});
}

/// `Require` for a large table that the game only reads: the table read from the same text
/// before is shared, not copied, and so is not freed again at every reload.
template <class T>
void RequireShared(const platform::SharedDocuments& texts, const std::string& key,
                   std::shared_ptr<const T>& table) {
    const auto text = texts.find(key);
    if (text == texts.end() || *text->second == "null") {
        throw engine::JsonError("is missing", key);
    }
    auto& kept = engine::Shared<KeptTitleTables<std::shared_ptr<const T>>>().kept;
    if (const auto found = kept.find(key);
        found != kept.end() && IsKept(found->second.first, text->second)) {
        table = found->second.second;
        return;
    }
    auto read = std::make_shared<T>();
    ReadKey(texts, key, *read);
    table = std::move(read);
    kept.insert_or_assign(key, std::pair{text->second, table});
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
    const auto read = [this, reply](platform::SharedDocuments& texts) {
        reply.Finish([&] { ParseTitleData(std::move(texts)); });
    };
    platform::Backend().GetSharedTitleTexts(this, {}, read, reply);
}

void PlayFabController::ParseTitleData(const platform::Documents& texts) {
    platform::SharedDocuments shared;
    for (const auto& [key, text] : texts) {
        shared.try_emplace(shared.end(), key, std::make_shared<const std::string>(text));
    }
    ParseTitleData(std::move(shared));
}

void PlayFabController::ParseTitleData(platform::SharedDocuments&& texts) {
    std::optional<CataLogSettings> settings;
    Require(texts, "Settings", settings);
    _CatalogSettings = settings;
    // The running scene refers into these tables, so they change only with a new scene.
    if (!GameHandler::GH) {
        RequireShared(texts, altBiz ? "BusinessDataAlt" : "BusinessData", lines);
        Require(texts, "GlobalVariables", Globals);
        RequireShared(texts, altStart ? "QuestsAlt" : "Quests", quests);
        Require(texts, altStart ? "QuestsPerLevelAlt" : "QuestsPerLevel",
                GlobalVariables::QuestsPerLevel());
    }
    Document::ParseAllShared(Document::Kind::Title, texts);
    TitleDataResult = std::move(texts);
    titleDataIsLoaded = true;
}

void PlayFabController::GetCatalogItems(engine::Owner owner, Done done, Failed failed) {
    if (titleDataIsLoaded) {
        CatalogVer = CatalogVersionFor(platform::AppVersion(), *_CatalogSettings);
    }
    const Reply reply{owner, done, failed};
    const auto read = [this, reply](std::shared_ptr<const platform::CatalogResult> result) {
        reply.Finish([&] { catalog = std::move(result); });
    };
    platform::Backend().GetSharedCatalog(this, CatalogVer, read, reply);
}

const PlayFabController::QuestTable& PlayFabController::Quests() const {
    static const QuestTable none;
    return quests ? *quests : none;
}

const std::vector<MagnorClasses::BusinessData>& PlayFabController::BusinessDataList() const {
    static const std::vector<MagnorClasses::BusinessData> none;
    return lines ? *lines : none;
}

const std::vector<platform::CatalogItem>& PlayFabController::CatalogItems() const {
    static const std::vector<platform::CatalogItem> none;
    return catalog ? catalog->catalog : none;
}

void PlayFabController::AddCatalogItem(platform::CatalogItem item) {
    // The catalog as read is shared, so the items are copied before one is added.
    auto items =
        std::make_shared<platform::CatalogResult>(catalog ? *catalog : platform::CatalogResult{});
    items->catalog.push_back(std::move(item));
    catalog = std::move(items);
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
    const auto& items = CatalogItems();
    const auto item = std::ranges::find(items, itemId, &platform::CatalogItem::itemId);
    return item == items.end() ? nullptr : &*item;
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
