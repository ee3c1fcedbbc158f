#pragma once

#include "engine/Component.h"
#include "engine/ui/Widgets.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

/// Counts the number in a text from an old value to a new one. A new count ends the one before.
class NumberCounter : public engine::Component {
public:
    int countFPS = 60;
    /// The planned length of a count, in seconds.
    float duration = 0.5F;
    bool countComplete = false;

    /// An amount, or with `isUpgrade` a multiplier: "x12".
    void StartCountingFX(ui::Text& text, bool isUpgrade, double previousValue, double newValue);
    void StartCountingFXPercent(ui::Text& text, bool isUpgrade, bool isPercent,
                                double previousValue, double newValue);
    /// An upgrade's effect behind its icon, for a text with the sprite sheet "upgrades". The text
    /// is left alone without `isUpgrade`, and for an unknown type.
    void StartCountingFXReborn(ui::Text& text, bool isUpgrade, double previousValue,
                               double newValue, std::string_view upgradeType);
    /// Leaves the text as it stands.
    void StopCounting() { count.Stop(); }
    /// What the last count was heading for.
    double Value() const { return target; }

private:
    /// Writes a value on the way, or the last one.
    using Writer = std::function<void(double value, bool isFinal)>;

    void Begin(double from, double to, Writer write);
    engine::Routine Count(double from, double to, Writer write);

    engine::RoutineHandle count;
    double target = 0;
};

} // namespace game
