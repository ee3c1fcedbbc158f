#include "server/Registry.h"
#include "server/rewards/Receipts.h"

namespace server {
namespace {

engine::Json ClientBusinessUpgrade(Call& call) {
    Receipts receipt(call.player, "PaidUpgrades", ReceiptId(call));
    if (!receipt.Given().is_null()) {
        return NumberSuccess();
    }
    const std::string& type = call.args.Text("productionType");
    if (type != "A" && type != "B" && type != "C") {
        Arguments::Reject("productionType", "A, B or C");
    }
    // No player holds blueprints.
    if (call.args.Int("blueprintCost") > 0) {
        throw Refusal("Not enough blueprints");
    }
    call.player.InvestCash(call.args.Int("cashCost"));
    receipt.Keep(true);
    return NumberSuccess();
}

const Function clientBusinessUpgrade("ClientBusinessUpgrade", StatusStyle::Number,
                                     ClientBusinessUpgrade);

} // namespace
} // namespace server
