#include "server/Registry.h"
#include "server/rewards/EventChestDraw.h"

#include <fmt/format.h>

// The chests of the live event's quests are drawn ahead of their collection and granted after it,
// by the draw of every event chest.
// The event's own economy (cash, workers, resources) is credited by the client; what the backend
// holds (diamonds, time travel) is granted here, once per quest.
namespace server {
namespace {

using engine::Json;

constexpr int lastEventLevel = 21;
constexpr int lastQuestId = 49;
constexpr int questTypeId = 2;

/// The chest of each quest reward word.
struct ChestRarity {
    std::string_view type;
    std::string_view word;
};

constexpr ChestRarity rarities[] = {
    {"common_chest", "Common"},
    {"uncommon_chest", "Uncommon"},
    {"epic_chest", "Epic"},
    {"legendary_chest", "Legendary"},
};

const ChestRarity& RarityOf(const std::string& type) {
    const auto found = std::ranges::find(rarities, type, &ChestRarity::type);
    if (found == std::end(rarities)) {
        Arguments::Reject("type",
                          "one of common_chest, uncommon_chest, epic_chest, legendary_chest");
    }
    return *found;
}

/// The quest of the event's definition; the client may ask only for a chest that exists.
const Json& QuestOf(const Content& content, int level, int id) {
    const Json& quests = content.TitleData("EventOneData").at("Quests");
    for (const Json& quest : quests) {
        if (quest.value("Level", 0) == level && quest.value("Id", 0) == id) {
            return quest;
        }
    }
    throw Refusal(fmt::format("The event has no quest {} of level {}", id, level));
}

/// The private copy is the one that is granted; the client's document only shows it.
std::string PrivateName(int level, int id) {
    return fmt::format("EventQuestRewards/{}/{}", level, id);
}

struct EventPrebuiltList {
    RewardLines lines;
    bool settled = false;

    ENGINE_RECORD(EventPrebuiltList, lines, settled);
};

void Publish(Player& player, int level, int id, const RewardLines& lines) {
    Json document = player.Read(Scope::Player, "EventQuestRewards");
    if (!document.is_object()) {
        document = Json::object();
    }
    Json& ofLevel = document[std::to_string(level)];
    if (!ofLevel.is_object()) {
        ofLevel = Json::object();
    }
    ofLevel[std::to_string(id)] = engine::DumpJson(LinesForClient(lines));
    player.Write(Scope::Player, "EventQuestRewards", document);
}

void RequireQuestFlag(const Arguments& args) {
    if (!args.Flag("isQuest")) {
        Arguments::Reject("isQuest", "true: the event builds only its quests' chests");
    }
}

/// Draws the quest's chest again until it is granted; a granted one is shown as it was.
Json RetrieveEventContainerContents(Call& call) {
    const Arguments& args = call.args;
    const int level = args.Int("playerLevel", 1, lastEventLevel);
    RequireQuestFlag(args);
    const int id = args.Int("questId", 1, lastQuestId);
    const ChestRarity& rarity = RarityOf(args.Text("type"));
    if (args.Flag("isFreeChest")) {
        Arguments::Reject("isFreeChest", "false for a quest's chest");
    }
    args.Int("freeChestId");
    for (const char* resource : {"resourceA", "resourceB", "resourceC"}) {
        args.Number(resource);
    }
    args.Number("wps");
    args.Text("eventName");
    if (QuestOf(call.content, level, id).value("Reward", "") != rarity.word) {
        throw Refusal(fmt::format("Quest {} of level {} rewards another chest", id, level));
    }

    auto list = engine::FromJson<std::optional<EventPrebuiltList>>(
        call.player.Read(Scope::Private, PrivateName(level, id)));
    if (!list || !list->settled) {
        // The same draw as every other event chest, for the quest's level.
        const EventProgress progress{level, args.Flag("factoryUnlocked"),
                                     args.Flag("bakeryUnlocked")};
        list = EventPrebuiltList{
            DrawEventChest(call.content, call.random, args.Text("type"), progress)};
        call.player.Write(Scope::Private, PrivateName(level, id), engine::ToJson(*list));
    }
    Publish(call.player, level, id, list->lines);
    return TextSuccess();
}

/// Grants the backend's part of a collected quest chest, once.
Json ProcessEventBufferedRewards(Call& call) {
    const Arguments& args = call.args;
    args.Int("playerLevel", 1, lastEventLevel);
    RequireQuestFlag(args);
    args.Int("typeId", questTypeId, questTypeId);
    const int level = args.Int("questLevel", 1, lastEventLevel);
    const int id = args.Int("questId", 1, lastQuestId);

    auto list = engine::FromJson<std::optional<EventPrebuiltList>>(
        call.player.Read(Scope::Private, PrivateName(level, id)));
    if (!list) {
        throw Refusal(fmt::format("No chest has been built for quest {} of level {}", id, level));
    }
    Json result = NumberSuccess("Settled before");
    if (list->settled) {
        return result;
    }
    for (const RewardLine& line : list->lines) {
        if (IsEventInventoryReward(line.rewardType)) {
            call.player.GrantReward(line.rewardType, line.quantity);
        }
    }
    list->settled = true;
    call.player.Write(Scope::Private, PrivateName(level, id), engine::ToJson(*list));
    result["Message"] = "Settled";
    return result;
}

const Function functions[] = {
    {"RetrieveEventContainerContents", StatusStyle::Text, RetrieveEventContainerContents},
    {"ProcessEventBufferedRewards", StatusStyle::Number, ProcessEventBufferedRewards},
};

} // namespace
} // namespace server
