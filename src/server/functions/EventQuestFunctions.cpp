#include "engine/Numbers.h"
#include "server/Registry.h"

#include <fmt/format.h>

#include <cmath>

// The chests of the live event's quests are drawn ahead of their collection and granted after it.
// The event's own economy (cash, workers, resources) is credited by the client; what the backend
// holds (diamonds, time travel) is granted here, once per quest.
namespace server {
namespace {

using engine::Json;

constexpr int lastEventLevel = 21;
constexpr int lastQuestId = 49;
constexpr int questTypeId = 2;
/// Every resource a chest holds is this amount, whatever the rarity.
constexpr double resourceAmount = 10000;

struct ChestRarity {
    std::string_view type;
    std::string_view word;
    double factor;
    /// Minutes of the event's workers per second; 0 for none.
    double workerMinutes;
    int diamonds;
    int timeTravels;
};

constexpr ChestRarity rarities[] = {
    {"common_chest", "Common", 1, 0, 0, 0},
    {"uncommon_chest", "Uncommon", 2, 10, 0, 0},
    {"epic_chest", "Epic", 5, 20, 5, 0},
    {"legendary_chest", "Legendary", 10, 30, 15, 1},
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

Json Line(std::string type, const std::string& rarity, double quantity) {
    return {{"rewardType", std::move(type)},
            {"rarity", rarity},
            {"quantity", engine::ToText(std::round(quantity))}};
}

/// The chest's lines: the event's cash of the quest's level, a resource of an open building, and
/// by rarity workers, diamonds and a time travel.
Json DrawEventQuestChest(Call& call, const ChestRarity& rarity, int level, double wps) {
    const int cashPerLevel =
        call.content.TitleData("EventOneData").at("GlobalVariables").value("CashPerLevel", 0);
    const std::string word(rarity.word);
    Json lines = Json::array();
    lines.push_back(Line("cash", word, level * cashPerLevel * rarity.factor));
    std::vector<std::string> resources{"resourceA"};
    if (call.args.Flag("factoryUnlocked")) {
        resources.emplace_back("resourceB");
    }
    if (call.args.Flag("bakeryUnlocked")) {
        resources.emplace_back("resourceC");
    }
    lines.push_back(Line(resources[static_cast<std::size_t>(
                             call.random.Range(0, static_cast<int>(resources.size())))],
                         word, resourceAmount));
    if (rarity.workerMinutes > 0) {
        lines.push_back(Line("workers", word, std::max(wps, 1.0) * 60 * rarity.workerMinutes));
    }
    if (rarity.diamonds > 0) {
        lines.push_back(Line("diamonds", word, rarity.diamonds));
    }
    if (rarity.timeTravels > 0) {
        lines.push_back(Line("timeTravel1h", word, rarity.timeTravels));
    }
    return lines;
}

/// The private copy is the one that is granted; the client's document only shows it.
std::string PrivateName(int level, int id) {
    return fmt::format("EventQuestRewards/{}/{}", level, id);
}

struct EventPrebuiltList {
    Json lines;
    bool settled = false;

    ENGINE_RECORD(EventPrebuiltList, lines, settled);
};

void Publish(Player& player, int level, int id, const Json& lines) {
    Json document = player.Read(Scope::Player, "EventQuestRewards");
    if (!document.is_object()) {
        document = Json::object();
    }
    Json& ofLevel = document[std::to_string(level)];
    if (!ofLevel.is_object()) {
        ofLevel = Json::object();
    }
    ofLevel[std::to_string(id)] = engine::DumpJson(lines);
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
    const double wps = args.Number("wps");
    args.Text("eventName");
    if (QuestOf(call.content, level, id).value("Reward", "") != rarity.word) {
        throw Refusal(fmt::format("Quest {} of level {} rewards another chest", id, level));
    }

    auto list = engine::FromJson<std::optional<EventPrebuiltList>>(
        call.player.Read(Scope::Private, PrivateName(level, id)));
    if (!list || !list->settled) {
        list = EventPrebuiltList{DrawEventQuestChest(call, rarity, level, wps)};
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
    for (const Json& line : list->lines) {
        const std::string type = line.value("rewardType", "");
        if (type == "diamonds" || type.starts_with("timeTravel")) {
            const auto quantity = engine::ParseDouble(line.value("quantity", "0")).value_or(0);
            call.player.GrantReward(type, static_cast<int>(quantity));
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
