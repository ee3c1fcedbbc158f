#pragma once

#include "platform/backend/BackendRecords.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace server {

/// What is the same for every player: title data, catalogs, news and the server's own tables.
/// A service never changes its content, so many can share one; a changed copy replaces it.
class Content {
public:
    static constexpr const char* primaryCatalog = "Main";

    /// Reads a content folder. Throws `std::runtime_error` naming the file that is not well-formed.
    static Content Load(const std::filesystem::path& folder);
    /// `Load`, once per folder and process.
    static std::shared_ptr<const Content> Shared(const std::filesystem::path& folder);

    /// Title data as it is served: JSON text by key.
    const platform::Documents& TitleTexts() const { return titleTexts; }
    /// A key of the title data, parsed. Throws if there is none.
    const engine::Json& TitleData(const std::string& key) const;
    /// The server-only table `server/<name>.json`. Throws if there is none.
    const engine::Json& Table(const std::string& name) const;
    /// Null when there is none.
    const engine::Json* FindTable(const std::string& name) const;
    /// The newest first.
    const std::vector<platform::NewsItem>& News() const { return news; }

    /// The items of a version, the primary one if it is empty. Refuses an unknown version.
    const std::vector<platform::CatalogItem>& Catalog(const std::string& version = {}) const;
    /// Looks in that version only.
    const platform::CatalogItem* FindInCatalog(const std::string& version,
                                               const std::string& itemId) const;
    /// Looks in the preferred version, then in the primary one, then in the others.
    const platform::CatalogItem* FindItem(const std::string& itemId,
                                          const std::string& preferredVersion = {}) const;

    /// What is wrong with the catalogs and the starting goods, one line each.
    std::vector<std::string> Problems() const;

    /// The text need not be JSON; none removes the key.
    void SetTitleData(const std::string& key, const std::optional<std::string>& text);
    void SetTable(const std::string& name, engine::Json table);
    /// Adds the item to its `catalogVersion`, or replaces the one with its id.
    void SetItem(platform::CatalogItem item);
    void SetNews(std::vector<platform::NewsItem> items);

    /// What `make` derives from this content alone, such as the text of an answer that the game
    /// asks for at every start. Made once for each name, from any thread, and kept until the
    /// content changes; a name stands for one type and one way of making it. What `make` throws
    /// goes to the caller.
    template <class T>
    const T& Derived(const std::string& name, const std::function<T(const Content&)>& make) const {
        const std::lock_guard lock(derived->mutex);
        auto kept = derived->made.find(name);
        if (kept == derived->made.end()) {
            // Only what was made is kept: a name that a refused call asked for leaves nothing.
            kept = derived->made.emplace(name, std::make_shared<const T>(make(*this))).first;
        }
        return *static_cast<const T*>(kept->second.get());
    }

private:
    /// Shared by the unchanged copies of a content, and replaced by each change.
    struct DerivedValues {
        std::mutex mutex;
        std::map<std::string, std::shared_ptr<const void>> made;
    };

    void Changed() { derived = std::make_shared<DerivedValues>(); }

    struct CatalogVersion {
        std::vector<platform::CatalogItem> items;
        std::map<std::string, std::size_t> positions;
    };

    void AddCatalogFile(const std::string& version, const std::string& fileName,
                        engine::Json items);

    platform::Documents titleTexts;
    std::map<std::string, engine::Json> titleData;
    std::map<std::string, engine::Json> tables;
    std::map<std::string, CatalogVersion> catalogs{{primaryCatalog, {}}};
    std::vector<platform::NewsItem> news;
    std::vector<std::string> duplicates;
    std::shared_ptr<DerivedValues> derived = std::make_shared<DerivedValues>();
};

} // namespace server
