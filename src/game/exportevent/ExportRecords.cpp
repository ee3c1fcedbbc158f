#include "game/exportevent/ExportRecords.h"

#include "engine/JsonParser.h"
#include "engine/World.h"

namespace game::ExportEventRecords {
namespace {

/// The ranks that the last read met, by their text.
using RanksByText = std::map<std::string, std::vector<EventRewards>, std::less<>>;
struct KeptRanks {
    RanksByText byText;
};

/// A tree read from a text, disposed of at its end as `FromJsonText` disposes of its own.
struct DisposedTree {
    explicit DisposedTree(engine::Json parsed) : tree(std::move(parsed)) {}
    DisposedTree(const DisposedTree&) = delete;
    DisposedTree& operator=(const DisposedTree&) = delete;
    ~DisposedTree() { engine::detail::Dispose(tree); }
    engine::Json tree;
};

constexpr std::string_view ranksKey = "Ranks";

} // namespace

std::shared_ptr<void> ReadSeasonalExports(const std::string& text) {
    constexpr std::string_view names[] = {ranksKey};
    engine::ParsedJson parsed = engine::ParseLeavingAsText(text, names);
    if (!parsed.value) {
        // The general reading says what is wrong.
        return engine::FromJsonText<std::shared_ptr<SeasonalExportsData>>(text);
    }
    DisposedTree tree{std::move(*parsed.value)};
    // Each season's ranks as their text, the season read without them.
    std::vector<std::optional<std::string>> ranksTexts;
    if (tree.tree.is_object()) {
        const auto seasons = tree.tree.find(std::string("Seasons"));
        if (seasons != tree.tree.end() && seasons->is_array()) {
            for (engine::Json& season : *seasons) {
                auto& ranksText = ranksTexts.emplace_back();
                if (season.is_object()) {
                    const auto ranks = season.find(std::string(ranksKey));
                    if (ranks != season.end()) {
                        ranksText = std::move(ranks->get_ref<std::string&>());
                        *ranks = nullptr;
                    }
                }
            }
        }
    }
    auto data = std::make_shared<std::shared_ptr<SeasonalExportsData>>();
    engine::FromJson(tree.tree, *data);
    if (!*data) {
        return *data;
    }
    auto& kept = engine::Shared<KeptRanks>().byText;
    RanksByText met;
    std::vector<SeasonalExport>& read = (*data)->Seasons;
    for (std::size_t index = 0; index < read.size() && index < ranksTexts.size(); ++index) {
        if (!ranksTexts[index]) {
            continue;
        }
        const std::string& ranksText = *ranksTexts[index];
        auto found = met.find(ranksText);
        if (found == met.end()) {
            if (auto earlier = kept.find(ranksText); earlier != kept.end()) {
                found = met.insert(kept.extract(earlier)).position;
            } else {
                try {
                    found = met.emplace(ranksText,
                                        engine::FromJsonText<std::vector<EventRewards>>(ranksText))
                                .first;
                } catch (const engine::JsonError& error) {
                    throw error.Under(ranksKey).Under(std::to_string(index)).Under("Seasons");
                }
            }
        }
        read[index].Ranks = found->second;
    }
    kept = std::move(met);
    return *data;
}

} // namespace game::ExportEventRecords
