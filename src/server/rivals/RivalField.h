#pragma once

#include "server/storage/Storage.h"

namespace server {

/// The computer players on every board. An embedded backend has only its own player, so the
/// service keeps a field of generated accounts whose standings grow with its clock at the pace of
/// a player who visits four times a day. They never log in and are never anyone's friend.
///
/// Their net worth, which moves every minute and is read at every start, grows with the clock;
/// their level and shipments, which are read only on their own boards, are brought to the same
/// time by the readers of those boards (`GrowRivalBoard`). A standing is a closed curve of the
/// time, so a board reads the same either way, and a month away writes a third of the rows.
class RivalField {
public:
    /// A field on a database that only this process writes may keep the standings it wrote,
    /// and need not read them back each minute.
    explicit RivalField(int count, bool keepsStandings = false)
        : count(count), keepsStandings(keepsStandings) {}

    /// Whether a minute of server time has passed since they last grew.
    bool Due(engine::DateTime now) const;
    /// The first time, makes or removes rivals until there are `count`; then brings every rival's
    /// net worth up to `now`. Call it inside a transaction, and `Committed` once that went
    /// through.
    void Grow(Storage& storage, engine::DateTime now);
    /// The standings written by the last growth are those stored now.
    void Committed();

private:
    void Populate(Storage& storage, engine::DateTime now) const;

    int count;
    bool keepsStandings;
    std::optional<engine::DateTime> grown;
    /// What the last growth that went through left stored; none until one has.
    std::optional<std::vector<Storage::RivalStanding>> stored;
    std::optional<std::vector<Storage::RivalStanding>> written;
};

/// Brings the rivals on a board read by its statistic's name up to that time, if it is the
/// board of their level or their shipments; any other board is left as it stands.
void GrowRivalBoard(Storage& storage, const std::string& statistic, engine::DateTime now);

/// The standings of a player who has played for that many days, at the measured median pace.
namespace RivalPace {
std::int64_t Level(double days);
/// In thousands, as the board counts it.
std::int64_t NetworthThousands(double days);
std::int64_t Shipments(double days);
} // namespace RivalPace

/// A name that looks like one a player would choose; each number gives another.
std::string RivalName(int number);

} // namespace server
