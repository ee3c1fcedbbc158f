/*
 * Loads the game's content from a folder of JSON files and answers lookups in it. Loading lists
 * the files, parses them on a few threads and then takes them in on the calling thread, so the
 * maps need no lock. Title data is kept both as text and parsed, and each catalog version keeps
 * its items in a list with an index by id. The setters call `Changed` first, which drops the
 * values derived from the old state. Files with a wrong shape stop the load, while doubtful
 * references and amounts are collected by `Problems`.
 */
#include "server/Content.h"

#include "server/Currency.h"
#include "server/Refusal.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

namespace server {

namespace fs = std::filesystem;
using engine::Json;
using platform::CatalogItem;

namespace {

/// In name order, so that the order of a catalog does not depend on the file system.
std::set<fs::path> Entries(const fs::path& folder) {
    // With the error code, a folder that is missing or is a plain file gives an empty set instead
    // of an exception. This makes the `server` and `catalog` folders optional and skips stray
    // files among the catalog versions.
    std::error_code missing;
    return {fs::directory_iterator(folder, missing), fs::directory_iterator()};
}

/// A file of the content, read and parsed on one of the loading threads.
struct ContentFile {
    enum Kind { TitleData, Table, CatalogPart, News };
    Kind kind;
    fs::path path;
    /// The catalog's version, for a part of a catalog.
    std::string version;
    Json json;
    /// The title data as the service hands it out, written on the same thread.
    std::string text;
    /// What reading or parsing it threw, thrown again when the file is taken in its turn.
    std::exception_ptr failure;
};

void Parse(ContentFile& file) {
    try {
        // A file that cannot be opened reads as empty text, which the parser refuses, so it ends
        // up as a failure like malformed JSON.
        std::ifstream stream(file.path, std::ios::binary);
        const std::string read{std::istreambuf_iterator<char>(stream), {}};
        file.json = Json::parse(read);
        if (file.kind == ContentFile::TitleData) {
            file.text = file.json.dump();
        }
    } catch (...) {
        // Kept rather than thrown, because an exception that leaves a helper thread would end the
        // process.
        file.failure = std::current_exception();
    }
}

/// The files are independent of each other, and the service waits for all of them before it can
/// answer, so a few threads parse them at once.
void ParseAll(std::vector<ContentFile>& files) {
    constexpr unsigned mostThreads = 4;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each index is handed out once by the atomic counter, so no two threads touch the same
        // file and the files need no lock.
        for (std::size_t index = next++; index < files.size(); index = next++) {
            Parse(files[index]);
        }
    };
    const unsigned helpers =
        std::min<std::size_t>(
            {std::max(1u, std::thread::hardware_concurrency()), mostThreads, files.size()}) -
        1;
    // Declared after `next` and `work`, so the threads are joined before what they refer to is
    // gone, and before the caller reads the files.
    std::vector<std::jthread> threads;
    try {
        for (unsigned started = 0; started < helpers; ++started) {
            threads.emplace_back(work);
        }
    } catch (const std::system_error&) {
        // A system that runs out of threads gets the files read by fewer.
    }
    // The calling thread takes files too, until none is left, so all get parsed even if no helper
    // could be started.
    work();
}

void ListFiles(std::vector<ContentFile>& files, const fs::path& folder, ContentFile::Kind kind,
               const std::string& version = {}) {
    for (const fs::path& file : Entries(folder)) {
        if (file.extension() == ".json") {
            files.push_back({.kind = kind, .path = file, .version = version});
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
    // Of the folders, only this one is required; it tells a content folder from a mistyped path.
    if (!fs::is_directory(folder / "title-data")) {
        throw std::runtime_error(
            fmt::format("{} does not hold the game's content", folder.string()));
    }
    std::vector<ContentFile> files;
    ListFiles(files, folder / "title-data", ContentFile::TitleData);
    ListFiles(files, folder / "server", ContentFile::Table);
    // The name of the subfolder is the version: `catalog/Main/Boosts.json` adds items to "Main".
    for (const fs::path& version : Entries(folder / "catalog")) {
        ListFiles(files, version, ContentFile::CatalogPart, version.filename().string());
    }
    if (fs::exists(folder / "news.json")) {
        files.push_back({.kind = ContentFile::News, .path = folder / "news.json"});
    }
    ParseAll(files);
    // Taken in the order listed, so that the first file that fails is the one reported, and a
    // catalog's items keep the order of its files' names.
    Content content;
    for (ContentFile& file : files) {
        try {
            // Rethrown inside the `try`, so that a parse error gets the file's path in front of
            // its message just like an error found while taking the file in.
            if (file.failure) {
                std::rethrow_exception(file.failure);
            }
            // The file name without its extension is the key: `title-data/Levels.json` becomes
            // "Levels".
            const std::string name = file.path.stem().string();
            switch (file.kind) {
            case ContentFile::TitleData:
                content.titleTexts[name] = std::move(file.text);
                content.titleData[name] = std::move(file.json);
                break;
            case ContentFile::Table:
                content.SetTable(name, std::move(file.json));
                break;
            case ContentFile::CatalogPart:
                content.AddCatalogFile(file.version, name, std::move(file.json));
                break;
            case ContentFile::News:
                content.SetNews(engine::FromJson<std::vector<platform::NewsItem>>(file.json));
                break;
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", file.path.string(), error.what()));
        }
    }
    return content;
}

std::shared_ptr<const Content> Content::Shared(const fs::path& folder) {
    static std::mutex mutex;
    static std::map<fs::path, std::shared_ptr<const Content>> loaded;
    // Held during the load as well, so that threads asking at the same time wait for one load
    // instead of each doing their own.
    const std::scoped_lock lock(mutex);
    auto& content = loaded[folder];
    // A load that throws leaves a null entry behind, so the next call tries again. The key is the
    // path as spelled, so two spellings of one folder are loaded separately.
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
    // The result points into the version's item list, so adding an item to that version may leave
    // it dangling.
    return position == catalog->second.positions.end() ? nullptr
                                                       : &catalog->second.items[position->second];
}

const CatalogItem* Content::FindItem(const std::string& itemId,
                                     const std::string& preferredVersion) const {
    // An empty preferred version already means the primary one here.
    const CatalogItem* item = FindInCatalog(preferredVersion, itemId);
    if (!item) {
        item = FindInCatalog(primaryCatalog, itemId);
    }
    // Goes through the versions in name order and stops at the first hit, so an item found in
    // several of them always resolves to the same one. Versions tried above are asked again, which
    // changes nothing.
    for (auto catalog = catalogs.begin(); !item && catalog != catalogs.end(); ++catalog) {
        item = FindInCatalog(catalog->first, itemId);
    }
    return item;
}

std::vector<std::string> Content::Problems() const {
    // Starts from the duplicates noted while loading; they can't be found afterwards, since the
    // later item has replaced the earlier one.
    std::vector<std::string> problems = duplicates;
    const auto checkAmounts = [&](const std::string& place,
                                  const platform::CurrencyAmounts& amounts, bool arePrices) {
        for (const auto& [code, amount] : amounts) {
            // Ordinary currency codes fit anywhere, real money only as a price, and event cash
            // only in a bundle. A negative amount is reported whatever its code.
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
        // The set reports an unknown item once, even if the bundle holds it several times.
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
    // Both forms go first, so that a new text that is not JSON does not leave the old parsed value
    // behind.
    titleTexts.erase(key);
    titleData.erase(key);
    if (!text) {
        return;
    }
    titleTexts[key] = *text;
    // Parsed without exceptions: a text that is not JSON is still served by `TitleTexts`, but
    // `TitleData` then throws for its key.
    if (Json json = Json::parse(*text, nullptr, false); !json.is_discarded()) {
        titleData[key] = std::move(json);
    }
}

void Content::SetTable(const std::string& name, Json table) {
    Changed();
    tables[name] = std::move(table);
}

// Creates the version if it is new. Pointers and references to items of that version should not be
// kept across this call.
void Content::SetItem(CatalogItem item) {
    Changed();
    item.catalogVersion = VersionOrPrimary(item.catalogVersion);
    CatalogVersion& catalog = catalogs[item.catalogVersion];
    // The index must match the item's place in the list. With two items present, a new id gets
    // position 2 and the list grows by one; an id already at position 0 keeps it and is
    // overwritten there, so the catalog's order stays.
    const auto [position, added] = catalog.positions.try_emplace(item.itemId, catalog.items.size());
    if (added) {
        catalog.items.emplace_back();
    }
    catalog.items[position->second] = std::move(item);
}

void Content::SetNews(std::vector<platform::NewsItem> items) {
    Changed();
    news = std::move(items);
    // Stable, so that news with equal timestamps stays in the order given.
    std::ranges::stable_sort(news, std::greater(), &platform::NewsItem::timestamp);
}

void Content::AddCatalogFile(const std::string& version, const std::string& fileName, Json items) {
    if (!items.is_array()) {
        throw std::runtime_error("a catalog file is a list of items");
    }
    // The keys of a default item written as JSON serve as the list of known fields, so a misspelt
    // field fails the load instead of being ignored.
    static const Json fields = engine::ToJson(CatalogItem());
    for (Json& json : items) {
        // Read first, so that the error below can name the item; an item without an id throws
        // here.
        const auto itemId = json.at("itemId").get<std::string>();
        for (const auto& field : json.items()) {
            if (!fields.contains(field.key())) {
                throw std::runtime_error(
                    fmt::format("\"{}\" has the unknown field \"{}\"", itemId, field.key()));
            }
        }
        // Custom data is written as an object and served as text.
        if (json.contains("customData") && json["customData"].is_object()) {
            // The object {"level": 3} becomes the text {"level":3}; custom data that is already
            // text stays as it is.
            json["customData"] = json["customData"].dump();
        }
        // The folder decides the version, whatever the item itself says.
        json["catalogVersion"] = version;
        // Must come before `SetItem`, after which the id would be found every time. A repeated id
        // does not stop the load: the later item wins, and `Problems` reports it.
        if (FindInCatalog(version, itemId)) {
            duplicates.push_back(fmt::format("catalog/{}/{}.json: \"{}\" is listed twice", version,
                                             fileName, itemId));
        }
        SetItem(engine::FromJson<CatalogItem>(json));
    }
}

} // namespace server
