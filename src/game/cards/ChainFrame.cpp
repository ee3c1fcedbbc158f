/*
 * Formats the totals of a chain window and moves its frame on and off the screen. ChainStatsLine
 * turns a table of stats into one line of rich text, with the numbers supplied by the caller.
 * SlideIn and SlideOut share one tween, so a new slide replaces the one still running.
 */
#include "game/cards/ChainFrame.h"

#include "engine/Numbers.h"
#include "game/shell/AudioPlayer.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr engine::Vec2 offScreen{-600, 0};
constexpr float slideSeconds = 0.3F;

} // namespace

// The order here is that of the stats line; the tiles take theirs from lineChainTiles and
// globalChainTiles.
const std::array<ChainStat, 6> lineChainStats{{{"Speed", 6, "x", ""},
                                               {"Power", 5, "x", ""},
                                               {"MagicChance", 3, "+", "%"},
                                               {"MagicPower", 4, "x", ""},
                                               {"Workers", 8, "x", ""},
                                               {"Cash", 1, "+", "%"}}};
const std::array<ChainStat, 3> factoryChainStats{
    {{"Speed", 6, "+", "%"}, {"Line", 2, "+", ""}, {"Storage", 9, "+", ""}}};
const std::array<ChainStat, 3> depotChainStats{
    {{"Speed", 6, "+", "%"}, {"Train", 2, "+", ""}, {"Workers", 8, "x", ""}}};
const std::array<std::string_view, 6> lineChainTiles{"Speed",      "Power", "MagicChance",
                                                     "MagicPower", "Cash",  "Workers"};
const std::array<std::string_view, 6> globalChainTiles{"Speed",      "Power",   "MagicChance",
                                                       "MagicPower", "Workers", "Cash"};

std::string ChainStatsLine(std::span<const ChainStat> stats,
                           const std::function<float(std::string_view effect)>& total) {
    std::string line;
    for (const ChainStat& stat : stats) {
        // An empty line means the first entry, which gets no space before it. Factory totals of 20
        // for Speed and 2 for Line give sprite 6 with "+20%", a space, then sprite 2 with "+2".
        line += fmt::format("{}<size=120%><sprite={}></size>{}{}{}", line.empty() ? "" : " ",
                            stat.sprite, stat.sign, engine::ToText(total(stat.effect)), stat.unit);
    }
    return line;
}

ChainFrame::ChainFrame(ui::Window& window)
    : frame(window.Add("frame")), titleText(frame.Add<ui::Text>("titleText")),
      descriptionText(frame.Add<ui::Text>("descriptionText")),
      buildingIcon(frame.Add<ui::Image>("buildingIcon")), tiles(frame.Add("tiles")),
      currentStatsText(frame.Add<ui::Text>("currentStatsText")),
      globalUpgradesButton(frame.Add<ui::Button>("globalUpgradesButton")), window(window) {
    currentStatsText.SetSpriteSheet("upgrades");
}

void ChainFrame::SlideIn() {
    AudioPlayer::menuOpenFX();
    slide.Kill();
    // The frame is moved away before the window is enabled, so it does not flash at its resting
    // place.
    frame.SetOffset(offScreen);
    slide = window.Animate().Append(engine::MoveTo(frame, {}, slideSeconds));
    window.SetEnabled(true);
}

void ChainFrame::SlideOut(std::function<void()> then) {
    // On a closed window `then` is dropped without being called. An open one stays enabled during
    // the slide, so `then` has to disable it where that is wanted.
    if (window.IsEnabled()) {
        AudioPlayer::menuCloseFX();
        slide.Kill();
        slide = window.Animate()
                    .Append(engine::MoveTo(frame, offScreen, slideSeconds, engine::Ease::InQuad))
                    .OnComplete(std::move(then));
    }
}

} // namespace game
