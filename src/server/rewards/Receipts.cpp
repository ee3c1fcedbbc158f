/*
 * Stores each answer with the player as JSON text under its kind and id: Keep writes it and Given
 * parses it back, while an empty id makes both do nothing.
 */
#include "server/rewards/Receipts.h"

namespace server {

Receipts::Receipts(Player& player, std::string kind, std::string id)
    : player(player), kind(std::move(kind)), id(std::move(id)) {}

engine::Json Receipts::Given() const {
    if (id.empty()) {
        return nullptr;
    }
    // No stored receipt becomes a null Json.
    const std::optional<std::string> given = player.Receipt(kind, id);
    return given ? engine::Json::parse(*given) : engine::Json();
}

void Receipts::Keep(const engine::Json& given) {
    if (!id.empty()) {
        player.KeepReceipt(kind, id, given.dump());
    }
}

std::string ReceiptId(const Call& call, const char* key) {
    return call.args.Has(key) ? call.args.Name(key) : "";
}

} // namespace server
