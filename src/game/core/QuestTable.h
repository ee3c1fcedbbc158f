#pragma once

#include "engine/OrderedMap.h"

#include <memory>
#include <string>

namespace game {

/// Level to quest id to a text.
using QuestTable = engine::OrderedMap<int, engine::OrderedMap<int, std::string>>;

/// A quest table that its copies share, and that is never absent.
class SharedQuestTable {
public:
    SharedQuestTable() = default;
    SharedQuestTable(QuestTable initial)
        : table(std::make_shared<QuestTable>(std::move(initial))) {}
    SharedQuestTable(const SharedQuestTable&) = default;
    SharedQuestTable& operator=(const SharedQuestTable&) = default;

    QuestTable& operator*() const { return *table; }
    QuestTable* operator->() const { return table.get(); }
    auto& operator[](int level) const { return (*table)[level]; }
    QuestTable& StoredValue() { return *table; }

private:
    std::shared_ptr<QuestTable> table = std::make_shared<QuestTable>();
};

} // namespace game
