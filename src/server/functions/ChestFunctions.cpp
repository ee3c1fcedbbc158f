/*
 * Opens chests for a player, either in one call or in two steps. OpenContainer draws, grants and
 * records a chest at once under a receipt, so a repeated call returns the recorded lines. In the
 * two-step way RetrieveBufferedRewards draws a list, stores it privately and shows the client a
 * copy, and ProcessBufferedRewards later grants the private list. Both steps must arrive at the
 * same shelf, worked out from kind, level and id, or the second finds no list. The remaining
 * functions only answer the client and change nothing.
 */
#include "server/rewards/ChestDraw.h"
#include "server/rewards/Receipts.h"

namespace server {
namespace {

using engine::Json;

// Bounds chest ids and net worth ranks as well as player levels.
constexpr int highestLevel = 10'000;

// Takes one use of the chest after checking that the player holds it and that it is of the type
// asked for. Without the type check, a cheap chest could pay for the draw of a better one.
void UseUpContainer(Player& player, const std::string& containerId, const std::string& type) {
    const auto instance = player.FindInstance(containerId);
    if (!instance || instance->itemId != type) {
        throw Refusal("The player has no such chest");
    }
    player.ConsumeInstance(containerId, 1);
}

Json OpenContainer(Call& call) {
    const std::string& containerId = call.args.Text("containerId");
    const std::string& type = call.args.Text("type");
    PlayerProgress progress = PlayerProgress::Of(call.player);
    // The level sent with the call replaces the stored one for this draw.
    progress.level = call.args.Int("playerLevel", 1, highestLevel);
    call.args.Number("wps");

    // The receipt is keyed by the chest's own instance, or by the client's openingId when no
    // instance is named.
    Receipts opening(call.player, "ChestOpenings",
                     containerId.empty() ? ReceiptId(call, "openingId") : containerId);
    Json result = TextSuccess();
    result["Container"] = opening.Given();
    // Null means that nothing is on record for this opening. A recorded answer skips the whole
    // block, so the chest is not used up or drawn a second time.
    if (result["Container"].is_null()) {
        if (!containerId.empty()) {
            UseUpContainer(call.player, containerId, type);
        }
        // Drawn once into a local list, so that what is granted, shown and kept are the same
        // lines.
        const RewardLines lines = DrawChest(call, type, progress);
        GrantLines(call.player, lines);
        result["Container"] = LinesForClient(lines);
        opening.Keep(result["Container"]);
    }
    result["Failed"] = Json::array();
    return result;
}

/// A call grants all of its lines or none, so no line is ever on record as failed and none is owed.
Json RetryItemProcessing(Call& call) {
    const Json& container = call.args.Array("container");
    Json result = NumberSuccess();
    // An empty container is a plain success; one with entries gets status 0, and its entries are
    // handed back as they came.
    if (!container.empty()) {
        result["Status"] = 0;
        result["Message"] = "None of these rewards is owed";
    }
    result["FailedContainer"] = container;
    return result;
}

/// Shipments have long since been counted by the trains themselves.
Json ProcessWorkerTrades(Call& call) {
    call.args.Name("productionChain");
    call.args.Int("trades");
    return TextSuccess();
}

/// Where a pre-built list is kept: under the same path in the player's document, which the client
/// may overwrite, and in a private one, which is the one that is granted.
struct Shelf {
    const char* document;
    Json::json_pointer path;
};

// The values are the typeId numbers 1 to 4 that ProcessBufferedRewards casts, and ShelfOf uses
// them as indexes, so the order here and in its array must agree.
enum class PrebuiltKind { FreeChest = 1, Quest, Level, Networth };

// Only quests are filed by level and id: quest 7 of level 3 gives "QuestRewards" with path /3/7,
// while free chest 7 gives "FreeChestRewards" with path /7 at whatever level.
Shelf ShelfOf(PrebuiltKind kind, int level, int id) {
    constexpr const char* documents[]{"FreeChestRewards", "QuestRewards", "LevelRewards",
                                      "NetworthRewards"};
    Json::json_pointer path;
    if (kind == PrebuiltKind::Quest) {
        path /= std::to_string(level);
    }
    return {documents[static_cast<int>(kind) - 1], path / std::to_string(id)};
}

struct PrebuiltList {
    RewardLines lines;
    bool settled = false;

    ENGINE_RECORD(PrebuiltList, lines, settled);
};

/// Each list is a private document of its own, since they pile up over the levels.
std::string PrivateName(const Shelf& shelf) {
    // Quest 7 of level 3 becomes "QuestRewards/3/7".
    return shelf.document + shelf.path.to_string();
}

std::optional<PrebuiltList> ReadList(const Player& player, const Shelf& shelf) {
    return engine::FromJson<std::optional<PrebuiltList>>(
        player.Read(Scope::Private, PrivateName(shelf)));
}

/// Puts a list where the client reads it; without one, takes it away.
void Publish(Player& player, const Shelf& shelf, const std::optional<RewardLines>& lines) {
    Json document = player.Read(Scope::Player, shelf.document);
    // For a quest this is the level's object, such as /3; for the other kinds it is the document's
    // root.
    const Json::json_pointer group = shelf.path.parent_pointer();
    if (!document.is_object()) {
        document = Json::object();
    }
    // The group must be an object before an id is written into it: a numeric pointer token applied
    // to a null value would create an array instead.
    if (!document[group].is_object()) {
        document[group] = Json::object();
    }
    if (lines) {
        document[shelf.path] = engine::DumpJson(LinesForClient(*lines));
    } else {
        document[group].erase(shelf.path.back());
    }
    player.Write(Scope::Player, shelf.document, document);
}

Json RetrieveBufferedRewards(Call& call) {
    const Arguments& args = call.args;
    const std::string& type = args.Text("type");
    const int level = args.Int("playerLevel", 1, highestLevel);
    const bool isQuest = args.Flag("isQuest");
    const bool isFreeChest = args.Flag("isFreeChest");
    const bool isNetworth = args.Flag("isNetworth");
    const bool isLevel = args.Flag("isLevelComplete");
    // The flags add up as 0 or 1, so none set (0) and two set (2) are both refused.
    if (isQuest + isFreeChest + isNetworth + isLevel != 1) {
        throw Refusal("A chest is for one of a quest, a level, a rank or the free chests");
    }
    args.Number("wps");

    const PrebuiltKind kind = isQuest       ? PrebuiltKind::Quest
                              : isFreeChest ? PrebuiltKind::FreeChest
                              : isNetworth  ? PrebuiltKind::Networth
                                            : PrebuiltKind::Level;
    const char* idKey = isQuest ? "questId" : isFreeChest ? "freeChestId" : "networthId";
    // A level's chest has no id of its own, so the level serves as one and idKey is not read.
    const int id = isLevel ? level : args.Int(idKey, 0, highestLevel);
    if (isNetworth) {
        PlayerProgress::NoteNetworthRank(call.player, id);
    }
    PlayerProgress progress = PlayerProgress::Of(call.player);
    progress.level = level;
    progress.laboratoryUnlocked = args.Flag("factoryUnlocked");
    progress.bakeryUnlocked = args.Flag("bakeryUnlocked");

    const Shelf shelf = ShelfOf(kind, level, id);
    std::optional<PrebuiltList> list = ReadList(call.player, shelf);
    // A client that lost the save in which it had opened the chest is shown what it was granted.
    if (!list || !list->settled) {
        // Only quests and levels bring manager funds that the draw must include; the other kinds
        // pass an empty list.
        const RewardLines required = isQuest   ? ManagerFunds(call.content, level, id)
                                     : isLevel ? ManagerFundsForLevelAfter(call.content, level)
                                               : RewardLines{};
        // The list starts unsettled, so until it is granted each further call draws anew and
        // replaces it.
        list = PrebuiltList{DrawChest(call, type, progress, required)};
        call.player.Write(Scope::Private, PrivateName(shelf), engine::ToJson(*list));
    }
    Publish(call.player, shelf, list->lines);
    return NumberSuccess();
}

Json ProcessBufferedRewards(Call& call) {
    const auto kind = static_cast<PrebuiltKind>(call.args.Int("typeId", 1, 4));
    const int id = call.args.Int("rewardId", 0, highestLevel);
    // The level matters only to a quest's path. A level's chest was stored with its level as id,
    // so rewardId has to be that level.
    const Shelf shelf = ShelfOf(kind, call.args.Int("playerLevel", 1, highestLevel), id);
    std::optional<PrebuiltList> list = ReadList(call.player, shelf);

    Json result = TextSuccess();
    // A settled free chest is erased, so a missing one counts as settled. The other kinds keep
    // their settled list, so a missing one was not built.
    if (!list && kind != PrebuiltKind::FreeChest) {
        throw Refusal("No such chest has been built");
    }
    if (!list || list->settled) {
        result["Message"] = "Settled before";
        return result;
    }
    GrantLines(call.player, list->lines);
    if (kind == PrebuiltKind::FreeChest) {
        // The number comes round again.
        call.player.Erase(Scope::Private, PrivateName(shelf));
        Publish(call.player, shelf, std::nullopt);
    } else {
        // The list stays on record, which stops a second grant and lets RetrieveBufferedRewards
        // show it again.
        list->settled = true;
        call.player.Write(Scope::Private, PrivateName(shelf), engine::ToJson(*list));
    }
    if (kind == PrebuiltKind::Networth) {
        // Settling the chest of rank 4 notes rank 5.
        PlayerProgress::NoteNetworthRank(call.player, id + 1);
    }
    result["Message"] = "Settled";
    return result;
}

// Each status style matches the success helper that its function answers with.
const Function functions[] = {
    {"OpenContainer", StatusStyle::Text, OpenContainer},
    {"RetryItemProcessing", StatusStyle::Number, RetryItemProcessing},
    {"ProcessWorkerTrades", StatusStyle::Text, ProcessWorkerTrades},
    {"RetrieveBufferedRewards", StatusStyle::Number, RetrieveBufferedRewards},
    {"ProcessBufferedRewards", StatusStyle::Text, ProcessBufferedRewards},
};

} // namespace
} // namespace server
