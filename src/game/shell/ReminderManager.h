#pragma once

#include "engine/Component.h"

namespace game {

/// Keeps the reminders from showing all at once.
class ReminderManager : public engine::Component {
public:
    // The lines say here whether their arrows are up.
    bool productionTapReminder = false;
    bool productionPurchaseReminder = false;

    bool IsReminderActive() const { return productionTapReminder || productionPurchaseReminder; }
};

} // namespace game
