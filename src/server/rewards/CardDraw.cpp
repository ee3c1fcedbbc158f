/*
 * Draws upgrade cards at random, by weight and without repeats within a pool. Progress comes from
 * the stored save and a separately noted net-worth rank. Thresholds turns the title data into
 * cards with the level or rank that opens them, Pool keeps those the player has reached, and
 * TakeFrom removes one from the pool. One and Stacks both take this path. Lists that depend on the
 * content alone are derived through it, while thresholds and line tiers stay in the CardDraw after
 * their first read.
 */
#include "server/rewards/CardDraw.h"

#include <array>
#include <ranges>
#include <string_view>

namespace server {
namespace {

using engine::Json;

constexpr const char* rankDocument = "NetworthRank";

// Weights matter only against each other: in a pool with one card of each, the chances are 10, 50
// and 1 in 61.
constexpr int usualWeight = 10;
constexpr int managerWeight = 50;
constexpr int finishedWeight = 1;

/// What the draw reads of the client's documents.
struct SavedProgress {
    int PlayerLevel = 1;
    int NetworthLevel = 0;
    bool ResourceBUnlocked = false;
    bool ResourceCUnlocked = false;

    ENGINE_RECORD(SavedProgress, PlayerLevel, NetworthLevel, ResourceBUnlocked, ResourceCUnlocked);
};

struct SavedLine {
    std::string Type;
    int Id = 0;
    int SpeedTier = 0;
    int PowerTier = 0;

    ENGINE_RECORD(SavedLine, Type, Id, SpeedTier, PowerTier);
};

// The building's number comes from the letter, with A as 1: type "C", id 4 and effect "Power" give
// "R3P4Power". An empty type counts as 0.
std::string CardOfLine(const std::string& type, int id, std::string_view effect) {
    std::string card = "R";
    card += std::to_string(type.empty() ? 0 : type[0] - 'A' + 1);
    card += 'P';
    card += std::to_string(id);
    card += effect;
    return card;
}

/// A card of the title data's table of levels, and the level that opens it.
struct Opening {
    std::string card;
    /// As the table holds it: read as a number only for a player who has the building.
    Json level;
};

/// The cards of a kind other than the investments, in the table's order. Each draw filters them
/// by the player's buildings; the list stands while the content does.
const std::vector<Opening>& OpeningsOf(const Content& content, char initial) {
    // The initial is part of the key, so that the lists of different kinds stay apart.
    return content.Derived<std::vector<Opening>>(
        std::string("CardOpenings") + initial, [initial](const Content& source) {
            std::vector<Opening> openings;
            const Json& levels = source.TitleData("GlobalVariables").at("ItemAvailability");
            for (const auto& [card, level] : levels.items()) {
                if (card.starts_with(initial)) {
                    openings.push_back({card, level});
                }
            }
            return openings;
        });
}

/// The investments' cards that the catalog holds, each with the level of the last investment
/// that names it, in the order of their first.
const std::vector<std::pair<std::string, int>>& InvestmentCards(const Content& content) {
    return content.Derived<std::vector<std::pair<std::string, int>>>(
        "InvestmentCards", [](const Content& source) {
            engine::OrderedMap<std::string, int> byCard;
            // Content without this table gives an empty list; TitleData is not asked for it.
            if (source.TitleTexts().contains("Investments")) {
                for (const Json& investment : source.TitleData("Investments")) {
                    const std::string card = investment.value("CardCatalogId", "");
                    if (source.FindItem(card)) {
                        byCard[card] = investment.at("UnlockLevel").get<int>();
                    }
                }
            }
            return std::vector<std::pair<std::string, int>>(byCard.begin(), byCard.end());
        });
}

constexpr std::array<std::string_view, 5> progressMembers{
    "PlayerLevel", "NetworthLevel", "ResourceBUnlocked", "ResourceCUnlocked", "ResourceDUnlocked"};
constexpr std::array<std::string_view, 4> lineMembers{"Type", "Id", "SpeedTier", "PowerTier"};

// A stored value that is not a number counts as rank 0.
int NotedRank(const Player& player) {
    const Json rank = player.Read(Scope::Private, rankDocument);
    return rank.is_number() ? rank.get<int>() : 0;
}

} // namespace

std::string RarityOf(CardKind kind) {
    // Indexed by the enum's value, so the words must stay in the order of CardKind.
    constexpr const char* words[]{"common", "uncommon", "epic", "legendary"};
    return words[static_cast<int>(kind)];
}

std::string ProductionCardId(const Json& line, const std::string& effect) {
    return CardOfLine(line.at("Type").get<std::string>(), line.at("Id").get<int>(), effect);
}

std::shared_ptr<const Json> ReadSaveProgress(const Player& player) {
    // The save is large, and only a few of its fields are wanted.
    return player.ReadMembers(Scope::Player, "PlayerSave", {"progress", progressMembers});
}

// A save that does not convert gives the defaults. The level is held to at least 1, and the rank
// is the higher of the two sources: 4 in the save and 6 in the note give 6.
PlayerProgress PlayerProgress::Of(const Player& player) {
    const auto save =
        engine::TryFromJson<SavedProgress>(*ReadSaveProgress(player)).value_or(SavedProgress{});
    return {std::max(save.PlayerLevel, 1), std::max(save.NetworthLevel, NotedRank(player)),
            save.ResourceBUnlocked, save.ResourceCUnlocked};
}

// The note only rises; an equal or lower rank writes nothing.
void PlayerProgress::NoteNetworthRank(Player& player, int rank) {
    if (rank > NotedRank(player)) {
        player.Write(Scope::Private, rankDocument, rank);
    }
}

bool PlayerProgress::HasBuilding(int building) const {
    return (building != 2 || laboratoryUnlocked) && (building != 3 || bakeryUnlocked);
}

// The returned reference points into this object, so it must not outlive the CardDraw.
const std::vector<std::pair<std::string, int>>& CardDraw::Thresholds(CardKind kind) const {
    // A carousel draws several cards of a kind, and the content stands through a call.
    auto& kept = thresholds[static_cast<std::size_t>(kind)];
    if (!kept) {
        kept = ReadThresholds(kind);
    }
    return *kept;
}

std::vector<std::pair<std::string, int>> CardDraw::ReadThresholds(CardKind kind) const {
    if (kind == CardKind::Investment) {
        // A card that two investments name keeps its first place and the last one's level.
        return InvestmentCards(call.content);
    }
    std::vector<std::pair<std::string, int>> thresholds;
    const char initial = kind == CardKind::Production ? 'R' : kind == CardKind::Global ? 'G' : 'B';
    for (const Opening& opening : OpeningsOf(call.content, initial)) {
        // The second character of the id is the building: "R2P7Speed" gives 2 and needs the
        // laboratory. A character other than 2 or 3 closes nothing.
        if (progress.HasBuilding(opening.card[1] - '0')) {
            thresholds.emplace_back(opening.card, opening.level.get<int>());
        }
    }
    return thresholds;
}

std::vector<CardDraw::Candidate> CardDraw::Pool(CardKind kind) const {
    // Investments open by net-worth rank, the other kinds by level; a threshold equal to what is
    // reached is open.
    const int reached = kind == CardKind::Investment ? progress.networthRank : progress.level;
    std::vector<Candidate> pool;
    for (const auto& [card, threshold] : Thresholds(kind)) {
        if (threshold <= reached) {
            pool.push_back({card, usualWeight});
        }
    }
    if (kind == CardKind::Production) {
        WeighByTier(pool);
    }
    return pool;
}

const std::map<std::string, int>& CardDraw::LineTiers() const {
    if (!lineTiers) {
        std::map<std::string, int>& tiers = lineTiers.emplace();
        // Lines that do not convert count as none, which leaves the cards at tier 0 in
        // WeighByTier.
        const auto lines = engine::TryFromJson<std::vector<SavedLine>>(
            *call.player.ReadMembers(Scope::Player, "BusinessStates", {"tiers", lineMembers}));
        for (const SavedLine& line : lines.value_or(std::vector<SavedLine>{})) {
            tiers[CardOfLine(line.Type, line.Id, "Speed")] = line.SpeedTier;
            tiers[CardOfLine(line.Type, line.Id, "Power")] = line.PowerTier;
        }
    }
    return *lineTiers;
}

// Changes weights only and removes no card, so a finished track can still be drawn, if rarely.
// Cards that match neither case keep the weight that Pool gave them.
void CardDraw::WeighByTier(std::vector<Candidate>& pool) const {
    const std::map<std::string, int>& tiers = LineTiers();
    const Json& breaks = call.content.TitleData("GlobalVariables").at("ProductionUpgradeBreaks");
    // Tiers count from 0: with four breaks, a track is finished at tier 3.
    const int lastTier = static_cast<int>(breaks.size()) - 1;
    for (Candidate& card : pool) {
        const auto found = tiers.find(card.id);
        const int tier = found == tiers.end() ? 0 : found->second;
        if (tier >= lastTier) {
            card.weight = finishedWeight;
        } else if (tier == 0 && card.id.ends_with("Speed") &&
                   call.player.CountOf(card.id) < breaks.at(0).get<int>()) {
            // The card's speed track is at tier 0 and the player holds fewer of it than the first
            // break asks for.
            card.weight = managerWeight;
        }
    }
}

// The pool must not be empty and its weights must be positive, or the walk finds no card to stop
// at. With weights 10, 50 and 1, a roll of 12 passes the first card, becomes 2 and stops at the
// second.
std::string CardDraw::TakeFrom(std::vector<Candidate>& pool) const {
    int total = 0;
    for (const Candidate& card : pool) {
        total += card.weight;
    }
    auto drawn = pool.begin();
    for (int roll = call.random.Range(0, total); roll >= drawn->weight; ++drawn) {
        roll -= drawn->weight;
    }
    // The id is moved out first, because the erase destroys the candidate that holds it.
    std::string id = std::move(drawn->id);
    pool.erase(drawn);
    return id;
}

std::string CardDraw::One(CardKind kind) const {
    std::vector<Candidate> pool = Pool(kind);
    if (pool.empty()) {
        const auto& thresholds = Thresholds(kind);
        if (thresholds.empty()) {
            throw Refusal("There are no " + RarityOf(kind) + " cards");
        }
        // Nothing is open yet, so the cards with the lowest threshold take part alike: levels 5, 5
        // and 8 leave the two at 5. The pool is then never empty for TakeFrom.
        const int first = std::ranges::min(thresholds | std::views::values);
        for (const auto& [card, threshold] : thresholds) {
            if (threshold == first) {
                pool.push_back({card, usualWeight});
            }
        }
    }
    return TakeFrom(pool);
}

RewardLines CardDraw::Stacks(CardKind kind, int count, int stacks) const {
    RewardLines lines;
    if (count <= 0) {
        return lines;
    }
    std::vector<Candidate> pool = Pool(kind);
    // There are no more stacks than cards to hand out or candidates to fill them, so each stack
    // gets a different card and at least one of it. An empty pool skips the loop.
    for (int left = std::min({stacks, count, static_cast<int>(pool.size())}); left > 0; --left) {
        // Between half and one and a half of an even share; the last stack takes what remains.
        const int even = count / left;
        // With 10 cards for 3 stacks, the even share is 3 and the roll gives 2 to 4. The cap in
        // the next step leaves one card for each later stack, and what was given is taken off
        // before the next share is worked out.
        const int wanted = call.random.Range((even + 1) / 2, even + even / 2 + 1);
        const int share = left == 1 ? count : std::min(wanted, count - (left - 1));
        lines.push_back({TakeFrom(pool), RarityOf(kind), share});
        count -= share;
    }
    return lines;
}

} // namespace server
