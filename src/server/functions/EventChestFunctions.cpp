#include "server/Registry.h"
#include "server/rewards/EventChestDraw.h"
#include "server/rewards/Receipts.h"

// The live event's chests. The server draws them and keeps what lives in the inventory (diamonds
// and time travels); the event's client credits the rest to its own wallet and save.
namespace server {
namespace {

using engine::Json;

constexpr int mostLevel = 1000;
constexpr const char* chestSuffix = "_chest";

bool SavedFlag(const Json& save, const char* key) {
    return save.is_object() && save.value(key, false);
}

/// A bought chest is used up; a chest that is a reward is drawn without one.
void UseUpChest(Player& player, const std::string& containerId, const std::string& type) {
    const auto instance = player.FindInstance(containerId);
    if (!instance || instance->itemId != type) {
        throw Refusal("The player has no such chest");
    }
    player.ConsumeInstance(containerId, 1);
}

/// A resend after a lost answer is told what the first call was given, and nothing more is
/// granted: a bought chest is known by its instance, a reward by the id the client chose for it.
std::string OpeningOf(const Call& call, const std::string& containerId) {
    return containerId.empty() ? ReceiptId(call, "openingId") : "container-" + containerId;
}

Json OpenEventContainer(Call& call) {
    const std::string& containerId = call.args.Text("containerId");
    const std::string& type = call.args.Name("type");
    if (!type.ends_with(chestSuffix)) {
        Arguments::Reject("type", "the id of a chest");
    }
    EventProgress progress;
    progress.level = call.args.Int("playerLevel", 1, mostLevel);
    call.args.Int("questId");
    call.args.Flag("isFreeChest");
    call.args.Flag("isNew");
    const Json save = call.player.Read(Scope::Player, "EventPlayerSave");
    progress.buildingBUnlocked = SavedFlag(save, "ResourceBUnlocked");
    progress.buildingCUnlocked = SavedFlag(save, "ResourceCUnlocked");

    Receipts opening(call.player, "EventChestOpenings", OpeningOf(call, containerId));
    Json result = NumberSuccess();
    result["Container"] = opening.Given();
    if (result["Container"].is_null()) {
        if (!containerId.empty()) {
            UseUpChest(call.player, containerId, type);
        }
        const RewardLines lines = DrawEventChest(call.content, call.random, type, progress);
        for (const RewardLine& line : lines) {
            if (IsEventInventoryReward(line.rewardType)) {
                call.player.GrantReward(line.rewardType, line.quantity);
            }
        }
        result["Container"] = LinesForClient(lines);
        opening.Keep(result["Container"]);
    }
    return result;
}

const Function functions[] = {
    {"OpenEventContainer", StatusStyle::Number, OpenEventContainer},
};

} // namespace
} // namespace server
