/*
 * Keeps a building's waiting trades and the workers they would bring in step with the collect
 * button that shows them. Offer stores a new count and shows the button with the product; Collect
 * hides it, launches the emitter and hands the count back, leaving nought for the next Offer to
 * compare with. The rate text is built apart from that state.
 */
#include "game/production/WorkerPopup.h"

#include "engine/Numbers.h"
#include "game/shell/Emitters.h"
#include "platform/Localization.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace game {

WorkerPopup WorkerPopup::Add(engine::Node& overlay, const std::string& name) {
    engine::Node& group = overlay.Add(name);
    WorkerPopup popup{group.Add<ui::Button>("collectWorkers"),
                      group.Add<ui::Image>("reminderArrow", "icons/pointer"),
                      group.Add<WorkersEmitter>("emitter")};
    popup.button.SetActive(false);
    popup.reminderArrow.SetActive(false);
    return popup;
}

void WorkerPopup::Offer(int trades, int perTrade) {
    // The new count is stored and compared with the old one in one step.
    if (std::exchange(excess, trades) != trades) {
        // Multiplied wide: many trades of a large multiplier overflow 32 bits.
        const long long wide = static_cast<long long>(trades) * perTrade;
        // For example, 3,000,000 trades of 1,000 make 3,000,000,000, which is shown as
        // 2,147,483,647.
        workersToCollect = static_cast<int>(std::clamp<long long>(
            wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        button.SetText(std::to_string(workersToCollect));
        button.SetActive(true);
    }
}

int WorkerPopup::Collect() {
    workersToCollect = 0;
    button.SetActive(false);
    reminderArrow.SetActive(false);
    emitter.LaunchWorkers();
    return std::exchange(excess, 0);
}

std::string WorkerRateText(double rate) {
    const std::string number = engine::ToText(rate);
    return rate > 0 ? platform::Translate("Workers Per Second", {{"count", number}})
                    : "<sprite=8> " + number;
}

} // namespace game
