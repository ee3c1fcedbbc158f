#pragma once

#include "engine/Component.h"
#include "game/event/features/quests/EventQuestBook.h"

#include <functional>

namespace game {

/// Has the server draw a quest chest's contents ahead of collection ("RetrieveEventContainer-
/// Contents"); the server keeps them in "EventQuestRewards", which is read again after each
/// answer.
class EventBuildBufferedRewards : public engine::Component {
public:
    /// True when the server reports success, false for a failed call or any other answer.
    using Callback = std::function<void(bool)>;
    void CloudBuildBufferedReward(const EventQuests::EventQuestData& quest, engine::Owner owner,
                                  Callback callback);
};

/// The collected quest chests that the server is still to grant, one call at a time
/// ("ProcessEventBufferedRewards"). The queue is kept in the event save's "ProcessingQuestRewards"
/// so that a restart resumes it; an entry is given up after six failed attempts.
class EventProcessBufferedRewards : public engine::Component {
public:
    void Append(int questLevel, int questId);
    /// Level to quest id, one pair an entry, head first.
    std::vector<std::pair<int, int>> questRewardsToProcess;
    bool processing = false;
    int retries = 0;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Restore();
    void Store();
    void Attempt();
    bool restored = false;
};

} // namespace game
