#pragma once

#include "server/Registry.h"

namespace server {

/// What the latest requests of one kind were given, by the id that the client chose for each. A
/// request that is repeated because its answer was lost can so be answered without a second grant.
class Receipts {
public:
    /// An empty `id` has no receipt and gets none.
    Receipts(Player& player, std::string document, std::string id);

    /// Null for a request that has not been seen.
    engine::Json Given() const;
    void Keep(engine::Json given);

private:
    Player& player;
    std::string document;
    std::string id;
};

/// The optional argument that holds a request's id.
std::string ReceiptId(const Call& call, const char* key = "receiptId");

} // namespace server
