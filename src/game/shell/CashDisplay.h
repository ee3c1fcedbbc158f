#pragma once

#include "engine/Component.h"

#include <string_view>

namespace game {

class TopBar;

/// Announces cash gained and spent, and sends what the player collects to the backend in batches.
/// It never changes the wallet.
class CashDisplay : public engine::Component {
public:
    explicit CashDisplay(TopBar& bar) : bar(bar) {}

    /// With `isCollect`, amounts that follow one another quickly are shown once, as their sum.
    void AddCash(double amount, std::string_view cashSource, bool isCollect);
    /// Counts as collected at once, and is granted with the next batch, about a second later.
    void AddCashQueue(double amount, std::string_view cashSource = {});
    /// Does nothing for more than the wallet holds.
    void SpendCash(double amount, std::string_view cashSink = {});
    /// Sends the batch without waiting.
    void SendQueuedCash();

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override { SendQueuedCash(); }

private:
    TopBar& bar;
    double queueAmount = 0;
    engine::RoutineHandle collectDelay;
    double queuedCash = 0;
    int queuedItems = 0;
    engine::RoutineHandle batchDelay;
};

} // namespace game
