#pragma once

#include "engine/Component.h"
#include "game/rewards/ChestRecords.h"

namespace game {

/// The queue of opened pre-built chests, which the server grants one after the other. It keeps a
/// copy of itself in the save, so that no entry is lost to a restart.
class ProcessBufferedRewards : public engine::Component {
public:
    /// Reports a chest as used: `Append(PrebuiltKind::Quest, questId)`. A level or a free chest is
    /// appended before its number advances.
    void Append(PrebuiltKind kind, int rewardId);
    bool Holds(PrebuiltChest chest) const;

protected:
    void Start() override;
    void Update() override;

private:
    struct Entry {
        PrebuiltChest chest;
        /// The player's level when the chest was opened; noted for an entry that is set aside.
        std::optional<int> level{};
    };

    void SaveQueue() const;
    void ProcessRewards();
    void OnAnswer(const engine::Json& answer);
    void OnFailure(bool counts);
    int LevelOfHead() const;

    std::vector<Entry> rewardsToProcess;
    /// Entries that failed too often. They no longer hold the queue up, and return at the next
    /// start.
    std::vector<Entry> setAside;
    /// A call is on its way, or the pause after a failed one lasts.
    bool processing = false;
    /// Failed attempts of the entry at the head.
    int retries = 0;
};

} // namespace game
