#pragma once

#include "server/Registry.h"

namespace server {

/// What the requests of one kind were given, by the id that the client chose for each. A request
/// that is repeated because its answer was lost can so be answered as the first time, without a
/// second grant. The game may send a request again long after, so every receipt is kept.
class Receipts {
public:
    /// An empty `id` has no receipt and gets none.
    Receipts(Player& player, std::string kind, std::string id);

    /// Null for a request that has not been seen.
    engine::Json Given() const;
    void Keep(const engine::Json& given);

private:
    Player& player;
    std::string kind;
    std::string id;
};

/// The optional argument that holds a request's id.
std::string ReceiptId(const Call& call, const char* key = "receiptId");

} // namespace server
