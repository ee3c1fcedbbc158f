#include "server/rewards/Receipts.h"

namespace server {
namespace {

constexpr std::size_t receiptsKept = 64;

} // namespace

Receipts::Receipts(Player& player, std::string document, std::string id)
    : player(player), document(std::move(document)), id(std::move(id)) {}

engine::Json Receipts::Given() const {
    const engine::Json receipts = player.Read(Scope::Private, document);
    return receipts.contains(id) ? receipts.at(id) : engine::Json();
}

void Receipts::Keep(engine::Json given) {
    if (id.empty()) {
        return;
    }
    engine::Json receipts = player.Read(Scope::Private, document);
    receipts[id] = std::move(given);
    if (receipts.size() > receiptsKept) {
        receipts.erase(receipts.begin());
    }
    player.Write(Scope::Private, document, receipts);
}

std::string ReceiptId(const Call& call, const char* key) {
    return call.args.Has(key) ? call.args.Name(key) : "";
}

} // namespace server
