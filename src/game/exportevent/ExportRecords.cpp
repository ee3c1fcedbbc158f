#include "game/exportevent/ExportRecords.h"

#include "engine/JsonParser.h"
#include "engine/World.h"

namespace game::ExportEventRecords {
namespace {

constexpr std::string_view ranksKey = "Ranks";

/// The lists of ranks that the last read of a table met, by their text.
template <class Table> struct KeptRanks {
    std::map<std::string, std::vector<EventRewards>, std::less<>> byText;
};

/// A tree read from a text, disposed of at its end as `FromJsonText` disposes of its own.
struct DisposedTree {
    explicit DisposedTree(engine::Json parsed) : tree(std::move(parsed)) {}
    DisposedTree(const DisposedTree&) = delete;
    DisposedTree& operator=(const DisposedTree&) = delete;
    ~DisposedTree() { engine::detail::Dispose(tree); }
    engine::Json tree;
};

/// The text of the ranks that `object` holds, if it is an object that holds them, taken out of
/// it: the object reads as it would without them.
std::optional<std::string> TakeRanks(engine::Json& object) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    const auto ranks = object.find(std::string(ranksKey));
    if (ranks == object.end()) {
        return std::nullopt;
    }
    std::string text = std::move(ranks->get_ref<std::string&>());
    *ranks = nullptr;
    return text;
}

/// What `ReadKeepingRanks` reads, or a JsonError.
template <class Table>
std::shared_ptr<Table> ReadRanksByText(const std::string& text, const auto& take,
                                       const auto& place) {
    constexpr std::string_view names[] = {ranksKey};
    engine::ParsedJson parsed = engine::ParseLeavingAsText(text, names);
    if (!parsed.value) {
        throw engine::JsonError("is malformed");
    }
    DisposedTree tree(std::move(*parsed.value));
    const std::vector<std::optional<std::string>> ranksTexts = take(tree.tree);
    std::shared_ptr<Table> table;
    engine::FromJson(tree.tree, table);
    if (!table) {
        return table;
    }
    auto& kept = engine::Shared<KeptRanks<Table>>().byText;
    std::remove_reference_t<decltype(kept)> met;
    for (std::size_t index = 0; index < ranksTexts.size(); ++index) {
        std::vector<EventRewards>* const ranks = place(*table, index);
        if (!ranks || !ranksTexts[index]) {
            continue;
        }
        const std::string& ranksText = *ranksTexts[index];
        auto found = met.find(ranksText);
        if (found == met.end()) {
            if (auto earlier = kept.find(ranksText); earlier != kept.end()) {
                found = met.insert(kept.extract(earlier)).position;
            } else {
                found = met.emplace(ranksText,
                                    engine::FromJsonText<std::vector<EventRewards>>(ranksText))
                            .first;
            }
        }
        *ranks = found->second;
    }
    kept = std::move(met);
    return table;
}

/// Reads a dated table as `FromJsonText` would. Its lists of ranks are left as their text by the
/// parse and taken out of the tree by `take`, the rest read as a record, and each list then read
/// into the place that `place` gives for it, from a list of the same text that this read or the
/// last met where there is one. A text that does not read is left to the general reading, which
/// throws what it would have thrown.
template <class Table>
std::shared_ptr<void> ReadKeepingRanks(const std::string& text, const auto& take,
                                       const auto& place) {
    try {
        return ReadRanksByText<Table>(text, take, place);
    } catch (const engine::JsonError&) {
        return engine::FromJsonText<std::shared_ptr<Table>>(text);
    }
}

} // namespace

std::shared_ptr<void> ReadSeasonalExports(const std::string& text) {
    const auto take = [](engine::Json& tree) {
        std::vector<std::optional<std::string>> texts;
        if (tree.is_object()) {
            const auto seasons = tree.find(std::string("Seasons"));
            if (seasons != tree.end() && seasons->is_array()) {
                for (engine::Json& season : *seasons) {
                    texts.push_back(TakeRanks(season));
                }
            }
        }
        return texts;
    };
    const auto place = [](SeasonalExportsData& table, std::size_t index) {
        return index < table.Seasons.size() ? &table.Seasons[index].Ranks : nullptr;
    };
    return ReadKeepingRanks<SeasonalExportsData>(text, take, place);
}

std::shared_ptr<void> ReadTrainEvents(const std::string& text) {
    const auto take = [](engine::Json& tree) {
        return std::vector<std::optional<std::string>>{TakeRanks(tree)};
    };
    const auto place = [](TrainEvents& table, std::size_t) { return &table.Ranks; };
    return ReadKeepingRanks<TrainEvents>(text, take, place);
}

} // namespace game::ExportEventRecords
