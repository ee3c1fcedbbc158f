#pragma once

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <cstdint>
#include <optional>
#include <utility>

namespace server {

/// One board in order, kept in memory so that a player's place costs the logarithm of the board's
/// size rather than a count of everyone above.
class RankIndex {
public:
    using Entry = std::pair<std::int64_t, std::int64_t>; ///< value, player

    void Insert(Entry entry) { tree.insert(Key(entry)); }
    void Erase(Entry entry) { tree.erase(Key(entry)); }
    /// The rows with a higher value, or an equal one and an older account.
    int CountAbove(Entry entry) const { return static_cast<int>(tree.order_of_key(Key(entry))); }
    std::size_t Size() const { return tree.size(); }
    bool Contains(Entry entry) const { return tree.find(Key(entry)) != tree.end(); }
    /// The value of the row with that many rows above it, or nothing past the end.
    std::optional<std::int64_t> ValueAt(std::size_t above) const {
        if (above >= tree.size()) {
            return std::nullopt;
        }
        return ~tree.find_by_order(above)->first;
    }

    /// Calls `visit` with the entries from the one with `above` rows above it, going down
    /// the board, or up it from there when `downwards` is false; stops early when it returns false.
    template <typename Visit> void Walk(std::size_t above, bool downwards, Visit&& visit) const {
        if (above >= tree.size()) {
            return;
        }
        for (auto at = tree.find_by_order(above);;) {
            if (!visit(Entry{~at->first, at->second})) {
                return;
            }
            if (downwards) {
                if (++at == tree.end()) {
                    return;
                }
            } else {
                if (at == tree.begin()) {
                    return;
                }
                --at;
            }
        }
    }

private:
    /// Higher values first; of equals, the smaller key. The complement turns the order round for
    /// every value, the lowest included, where a negation would overflow.
    static Entry Key(Entry entry) { return {~entry.first, entry.second}; }

    __gnu_pbds::tree<Entry, __gnu_pbds::null_type, std::less<>, __gnu_pbds::rb_tree_tag,
                     __gnu_pbds::tree_order_statistics_node_update>
        tree;
};

} // namespace server
