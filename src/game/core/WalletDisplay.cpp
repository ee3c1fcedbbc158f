/*
 * Turns balances into formatted text and writes it to the top bar's handles, passing over empty
 * ones. Prepare comes first: it looks up the inline icons that ShowResource puts before each
 * amount and builds the paused sequences that the gain and spend texts replay. Diamonds count up
 * or down over time, while cash and workers are written at once. Resource amounts go through two
 * checks that avoid formatting and writing text that would not change.
 */
#include "game/core/WalletDisplay.h"

#include "engine/Numbers.h"
#include "game/core/MoneyFormat.h"
#include "game/core/PlayerSave.h"
#include "game/core/ResourceRef.h"
#include "platform/Localization.h"

namespace game {
namespace {

using MoneyFormat::FormatNumber;

constexpr float fadeSeconds = 1.5F;
constexpr float countSeconds = 0.5F;

void Write(const WalletDisplay::TextHandle& text, const std::string& content) {
    if (text) {
        text->SetText(content);
    }
}

/// Shows the amount at full opacity; the sequence then fades it.
void Flash(const WalletDisplay::TextHandle& text, const std::string& amount,
           engine::Tween& sequence) {
    if (text) {
        text->SetText(amount);
        text->SetActive(true);
        // Starts over from the first step, so a second gain during a fade shows its own amount at
        // full opacity again.
        sequence.Restart();
    }
}

engine::Tween FadeAndDrift(engine::Tween sequence, ui::Text& text, float drift,
                           float driftSeconds) {
    text.SetAlpha(0);
    // These two steps take no time. They put back the position and opacity that the last run
    // changed, which is what makes the sequence replayable.
    sequence.Append(engine::MoveTo(text, {0, 0}, 0))
        .Append(engine::FadeTo(text, 1, 0))
        .Append(engine::ValueTo(
            1, 0, fadeSeconds,
            [handle = engine::Handle(text)](double alpha) {
                // The text may be gone by the time a step runs, hence a handle and not the
                // reference.
                if (handle) {
                    handle->SetAlpha(static_cast<float>(alpha));
                }
            },
            engine::Ease::InQuad))
        .Append(engine::MoveTo(text, {0, drift}, driftSeconds));
    // Left paused so that nothing shows until Flash restarts it.
    return sequence.Pause();
}

} // namespace

void WalletDisplay::Prepare() {
    constexpr const char* names[]{"resourceA", "resourceB", "resourceC"};
    for (size_t index = 0; index < resourceInlineIds.size(); ++index) {
        if (const ResourceInfo* entry = ResourceRef::FindBusinessResourceInfo(names[index])) {
            // A resource that the registry lacks keeps inline id 0.
            resourceInlineIds[index] = entry->InLineID;
        }
    }
    if (addCashText) {
        addCashSequence = FadeAndDrift(Animate(), *addCashText, -21, 0.5F);
    }
    if (spendCashText) {
        spendCashSequence = FadeAndDrift(Animate(), *spendCashText, -32, 0.2F);
    }
    ShowCash(0);
    Write(mainDiamondsText, FormatNumber(0));
}

void WalletDisplay::ShowCash(double cash) {
    Write(mainCashText, FormatNumber(cash));
}

void WalletDisplay::ShowCashGained(double amount) {
    Flash(addCashText, "+" + FormatNumber(amount), addCashSequence);
}

void WalletDisplay::ShowCashSpent(double amount) {
    Flash(spendCashText, FormatNumber(amount), spendCashSequence);
}

void WalletDisplay::CountDiamonds(int from, int to) {
    // Stops a count still running; otherwise two would write to the same text in turn.
    diamondCount.Kill();
    diamondCount = Animate();
    // Counting from 10 to 20 shows 15 after a quarter of a second. Rounding keeps fractions of a
    // diamond out of sight.
    diamondCount.Append(engine::ValueTo(
        from, to, countSeconds,
        [this](double shown) { Write(mainDiamondsText, FormatNumber(std::round(shown))); },
        engine::Ease::Linear));
}

void WalletDisplay::ShowWorkers(double workers) {
    if (workersText) {
        // Halves go to the even neighbour: 2.5 shows as 2 and 3.5 as 4.
        workersText->SetText(FormatNumber(engine::RoundHalfEven(workers)));
    }
}

void WalletDisplay::ShowResources(const MagnorClasses::PlayerSave& save) {
    ShowResource(0, resourceAText, save.ResourceAUnits, "");
    ShowResource(1, resourceBText, save.ResourceBUnits, save.ResourceBUnlocked ? "" : "Extracts");
    ShowResource(2, resourceCText, save.ResourceCUnits, save.ResourceCUnlocked ? "" : "Munchies");
}

void WalletDisplay::ShowResource(size_t index, const TextHandle& text, double units,
                                 std::string_view lockedName) {
    // An empty `lockedName` means unlocked. Minus infinity stands for locked, so changes to a
    // locked resource's amount do not rewrite its name.
    const double state = lockedName.empty() ? units : -std::numeric_limits<double>::infinity();
    // Stores the new state and compares the old one in a single step. The first call gets through
    // because an empty optional differs from any number.
    if (text && std::exchange(shownResources[index], state) != state) {
        // An amount changes several times a second, its text far less often; a locked
        // resource's name has no key.
        const auto key = lockedName.empty() ? MoneyFormat::TextKeyOf(units) : std::nullopt;
        if (key && key == shownKeys[index]) {
            return;
        }
        // Locking stores an empty key, so the first amount after unlocking is written even if it
        // equals the one shown before.
        shownKeys[index] = key;
        // Put together by hand.
        std::string shown = "<sprite=";
        shown += std::to_string(resourceInlineIds[index]);
        shown += '>';
        shown += lockedName.empty() ? FormatNumber(units) : platform::Translate(lockedName);
        text->SetText(shown);
    }
}

} // namespace game
