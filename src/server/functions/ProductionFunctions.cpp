#include "server/Registry.h"

namespace server {
namespace {

engine::Json ClientBusinessUpgrade(Call& call) {
    const std::string& type = call.args.Text("productionType");
    if (type != "A" && type != "B" && type != "C") {
        Arguments::Reject("productionType", "A, B or C");
    }
    // No player holds blueprints.
    if (call.args.Int("blueprintCost") > 0) {
        throw Refusal("Not enough blueprints");
    }
    call.player.InvestCash(call.args.Int("cashCost"));
    return NumberSuccess();
}

const Function clientBusinessUpgrade("ClientBusinessUpgrade", StatusStyle::Number,
                                     ClientBusinessUpgrade);

} // namespace
} // namespace server
