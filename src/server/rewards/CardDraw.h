#pragma once

#include "server/Registry.h"
#include "server/rewards/RewardLine.h"

#include <array>

namespace server {

/// The four kinds of upgrade card, whose rarities are common, uncommon, epic and legendary.
enum class CardKind { Production, Investment, Building, Global };

std::string RarityOf(CardKind kind);

/// The few members of the stored save that draws and the carousel read, without the rest of it.
std::shared_ptr<const engine::Json> ReadSaveProgress(const Player& player);

/// What decides which cards a player can use.
struct PlayerProgress {
    /// From the stored save, which may be half a minute old: a function that is told the level or
    /// the buildings puts those in.
    static PlayerProgress Of(const Player& player);
    /// Lets `Of` know of a net-worth rank before the save does.
    static void NoteNetworthRank(Player& player, int rank);

    /// 1 to 3 are the production buildings; any other is open.
    bool HasBuilding(int building) const;

    int level = 1;
    int networthRank = 0;
    bool laboratoryUnlocked = false;
    bool bakeryUnlocked = false;
};

/// Draws upgrade cards that the player's level, rank and buildings have opened. Among the cards of
/// the lines it favours those that hire a missing manager, and shuns those of a finished track.
///     CardDraw draw(call, PlayerProgress::Of(call.player));
///     call.player.GrantItem(draw.One(CardKind::Building));
class CardDraw {
public:
    struct Candidate {
        std::string id;
        int weight = 0;
    };

    CardDraw(Call& call, PlayerProgress progress) : call(call), progress(progress) {}

    /// The open cards of a kind; there may be none yet.
    std::vector<Candidate> Pool(CardKind kind) const;
    /// One card. While none of the kind is open, it is one of those that open first.
    std::string One(CardKind kind) const;
    /// `count` cards in at most `stacks` lines of different cards; nothing from an empty pool.
    RewardLines Stacks(CardKind kind, int count, int stacks) const;

private:
    /// Card id to the level, or for investments the rank, that opens it; read once a draw.
    const std::vector<std::pair<std::string, int>>& Thresholds(CardKind kind) const;
    std::vector<std::pair<std::string, int>> ReadThresholds(CardKind kind) const;
    void WeighByTier(std::vector<Candidate>& pool) const;
    /// By card of a line, the tier its track has reached in the stored save, read at the first
    /// draw: a draw changes no save.
    const std::map<std::string, int>& LineTiers() const;
    std::string TakeFrom(std::vector<Candidate>& pool) const;

    Call& call;
    PlayerProgress progress;
    mutable std::optional<std::map<std::string, int>> lineTiers;
    mutable std::array<std::optional<std::vector<std::pair<std::string, int>>>, 4> thresholds;
};

/// "R2P7Speed" for a line with the "Type" "B" and the "Id" 7.
std::string ProductionCardId(const engine::Json& line, const std::string& effect);

} // namespace server
