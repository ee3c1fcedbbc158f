#include "server/Content.h"

#include "server/Currency.h"
#include "server/Refusal.h"

#include <fmt/format.h>

#include <fstream>
#include <mutex>
#include <set>

namespace server {

namespace fs = std::filesystem;
using engine::Json;
using platform::CatalogItem;

namespace {

/// In name order, so that the order of a catalog does not depend on the file system.
std::set<fs::path> Entries(const fs::path& folder) {
    std::error_code missing;
    return {fs::directory_iterator(folder, missing), fs::directory_iterator()};
}

template <typename Use> void ReadFile(const fs::path& file, Use use) {
    try {
        use(Json::parse(std::ifstream(file)));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

template <typename Use> void ReadFiles(const fs::path& folder, Use use) {
    for (const fs::path& file : Entries(folder)) {
        if (file.extension() == ".json") {
            ReadFile(file, [&](Json json) { use(file.stem().string(), std::move(json)); });
        }
    }
}

const Json& Require(const std::map<std::string, Json>& documents, const std::string& key,
                    const char* kind) {
    const auto found = documents.find(key);
    if (found == documents.end()) {
        throw std::runtime_error(fmt::format("There is no {} \"{}\"", kind, key));
    }
    return found->second;
}

std::string VersionOrPrimary(const std::string& version) {
    return version.empty() ? Content::primaryCatalog : version;
}

} // namespace

Content Content::Load(const fs::path& folder) {
    if (!fs::is_directory(folder / "title-data")) {
        throw std::runtime_error(
            fmt::format("{} does not hold the game's content", folder.string()));
    }
    Content content;
    ReadFiles(folder / "title-data", [&](const std::string& key, Json json) {
        content.titleTexts[key] = json.dump();
        content.titleData[key] = std::move(json);
    });
    ReadFiles(folder / "server",
              [&](const std::string& name, Json json) { content.SetTable(name, std::move(json)); });
    for (const fs::path& version : Entries(folder / "catalog")) {
        ReadFiles(version, [&](const std::string& name, Json items) {
            content.AddCatalogFile(version.filename().string(), name, std::move(items));
        });
    }
    if (fs::exists(folder / "news.json")) {
        ReadFile(folder / "news.json", [&](const Json& json) {
            content.SetNews(engine::FromJson<std::vector<platform::NewsItem>>(json));
        });
    }
    return content;
}

std::shared_ptr<const Content> Content::Shared(const fs::path& folder) {
    static std::mutex mutex;
    static std::map<fs::path, std::shared_ptr<const Content>> loaded;
    const std::scoped_lock lock(mutex);
    auto& content = loaded[folder];
    if (!content) {
        content = std::make_shared<const Content>(Load(folder));
    }
    return content;
}

const Json& Content::TitleData(const std::string& key) const {
    return Require(titleData, key, "title data");
}

const Json& Content::Table(const std::string& name) const {
    return Require(tables, name, "server table");
}

const Json* Content::FindTable(const std::string& name) const {
    const auto found = tables.find(name);
    return found == tables.end() ? nullptr : &found->second;
}

const std::vector<CatalogItem>& Content::Catalog(const std::string& version) const {
    const auto found = catalogs.find(VersionOrPrimary(version));
    if (found == catalogs.end()) {
        throw Refusal("CatalogNotFound", fmt::format("There is no catalog \"{}\"", version), 404);
    }
    return found->second.items;
}

const CatalogItem* Content::FindInCatalog(const std::string& version,
                                          const std::string& itemId) const {
    const auto catalog = catalogs.find(VersionOrPrimary(version));
    if (catalog == catalogs.end()) {
        return nullptr;
    }
    const auto position = catalog->second.positions.find(itemId);
    return position == catalog->second.positions.end() ? nullptr
                                                       : &catalog->second.items[position->second];
}

const CatalogItem* Content::FindItem(const std::string& itemId,
                                     const std::string& preferredVersion) const {
    const CatalogItem* item = FindInCatalog(preferredVersion, itemId);
    if (!item) {
        item = FindInCatalog(primaryCatalog, itemId);
    }
    for (auto catalog = catalogs.begin(); !item && catalog != catalogs.end(); ++catalog) {
        item = FindInCatalog(catalog->first, itemId);
    }
    return item;
}

std::vector<std::string> Content::Problems() const {
    std::vector<std::string> problems = duplicates;
    const auto checkAmounts = [&](const std::string& place,
                                  const platform::CurrencyAmounts& amounts, bool arePrices) {
        for (const auto& [code, amount] : amounts) {
            if (amount < 0 ||
                !(currency::IsCode(code) || (arePrices && code == currency::realMoney) ||
                  (!arePrices && code == currency::eventCash))) {
                problems.push_back(
                    fmt::format("{}: {} {} is not an amount of a currency", place, amount, code));
            }
        }
    };
    const auto checkBundle = [&](const std::string& place, const platform::Bundle& bundle) {
        checkAmounts(place, bundle.currencies, false);
        for (const std::string& itemId : std::set(bundle.items.begin(), bundle.items.end())) {
            if (!FindItem(itemId)) {
                problems.push_back(
                    fmt::format("{}: holds \"{}\", which is in no catalog", place, itemId));
            }
        }
    };

    for (const auto& [version, catalog] : catalogs) {
        for (const CatalogItem& item : catalog.items) {
            const std::string place = fmt::format("catalog/{}, \"{}\"", version, item.itemId);
            checkAmounts(place, item.prices, true);
            checkBundle(place, item.bundle.value_or(platform::Bundle()));
        }
    }
    checkBundle("server/StartingGoods.json",
                engine::FromJson<platform::Bundle>(Table("StartingGoods")));
    return problems;
}

void Content::SetTitleData(const std::string& key, const std::optional<std::string>& text) {
    Changed();
    titleTexts.erase(key);
    titleData.erase(key);
    if (!text) {
        return;
    }
    titleTexts[key] = *text;
    if (Json json = Json::parse(*text, nullptr, false); !json.is_discarded()) {
        titleData[key] = std::move(json);
    }
}

void Content::SetTable(const std::string& name, Json table) {
    Changed();
    tables[name] = std::move(table);
}

void Content::SetItem(CatalogItem item) {
    Changed();
    item.catalogVersion = VersionOrPrimary(item.catalogVersion);
    CatalogVersion& catalog = catalogs[item.catalogVersion];
    const auto [position, added] = catalog.positions.try_emplace(item.itemId, catalog.items.size());
    if (added) {
        catalog.items.emplace_back();
    }
    catalog.items[position->second] = std::move(item);
}

void Content::SetNews(std::vector<platform::NewsItem> items) {
    Changed();
    news = std::move(items);
    std::ranges::stable_sort(news, std::greater(), &platform::NewsItem::timestamp);
}

void Content::AddCatalogFile(const std::string& version, const std::string& fileName, Json items) {
    if (!items.is_array()) {
        throw std::runtime_error("a catalog file is a list of items");
    }
    static const Json fields = engine::ToJson(CatalogItem());
    for (Json& json : items) {
        const auto itemId = json.at("itemId").get<std::string>();
        for (const auto& field : json.items()) {
            if (!fields.contains(field.key())) {
                throw std::runtime_error(
                    fmt::format("\"{}\" has the unknown field \"{}\"", itemId, field.key()));
            }
        }
        // Custom data is written as an object and served as text.
        if (json.contains("customData") && json["customData"].is_object()) {
            json["customData"] = json["customData"].dump();
        }
        json["catalogVersion"] = version;
        if (FindInCatalog(version, itemId)) {
            duplicates.push_back(fmt::format("catalog/{}/{}.json: \"{}\" is listed twice", version,
                                             fileName, itemId));
        }
        SetItem(engine::FromJson<CatalogItem>(json));
    }
}

} // namespace server
