#include "tools/rig/AutoPlayer.h"

#include "engine/Numbers.h"
#include "game/event/core/EventGameHandler.h"
#include "tools/rig/Widgets.h"

#include <fmt/format.h>

#include <ostream>

namespace drive {
namespace {

/// Nothing in the game's rules is finer than this, and it plays six times as fast.
constexpr double coarseFrame = 0.1;
constexpr double secondsPerTap = 0.3;
constexpr double longestLevelDays = 30;
constexpr double longestWindowSeconds = 400;

constexpr const char* tabs[] = {"budsTab", "extractsTab", "munchiesTab", "factoryTab", "trainsTab"};

std::string Span(double seconds) {
    return seconds < 7200        ? fmt::format("{:.1f} min", seconds / 60)
           : seconds < 2 * 86400 ? fmt::format("{:.1f} h", seconds / 3600)
                                 : fmt::format("{:.1f} days", seconds / 86400);
}

} // namespace

AutoPlayer::AutoPlayer(Rig& rig, Hands& hands, std::ostream& out)
    : rig(rig), hands(hands), out(out), ownFrameLength(std::exchange(rig.frameLength, coarseFrame)),
      began(rig.serverClock.UtcNow()), levelBegan(began) {}

AutoPlayer::~AutoPlayer() {
    rig.frameLength = ownFrameLength;
}

void AutoPlayer::PlayToLevel(int wanted) {
    PlayUntil([&] { return level >= wanted; });
}

void AutoPlayer::PlayForDays(double days) {
    const engine::DateTime end = rig.serverClock.UtcNow() + engine::TimeSpan::FromDays(days);
    // It stops at a screen that can be played on, not halfway through a load.
    PlayUntil([&] {
        const auto& event = game::EventGameHandler::eGameHandler;
        return rig.serverClock.UtcNow() >= end &&
               (rig.IsPlaying() || (event && event->businessesLoaded));
    });
}

void AutoPlayer::PlayUntil(const std::function<bool()>& isDone) {
    for (double visitEnd = played + visitLength; !isDone();) {
        Step();
        if (played >= visitEnd) {
            rig.Away(visitInterval - visitLength);
            visitEnd = played + visitLength;
            lastTaps.clear();
            BeginEventVisit();
        }
        if ((rig.serverClock.UtcNow() - levelBegan).TotalDays() > longestLevelDays) {
            throw Failure(fmt::format("level {} is a dead end", level));
        }
    }
}

void AutoPlayer::PlayUntilShown(const std::string& path) {
    while (FindShown(path).empty()) {
        if (played > visitLength) {
            throw Failure(path + " did not come up");
        }
        Step();
    }
    rig.Wait(secondsPerTap);
}

void AutoPlayer::Step() {
    const engine::DateTime before = rig.serverClock.UtcNow();
    const Screen screen;
    NoteLevel(screen);
    if (screen.modal) {
        WorkWindow(screen);
    } else if (played - std::exchange(lastOnMainScreen, played) < 1.5 * secondsPerTap) {
        // Back from a window, the player first takes the screen in.
        ReadQuests(screen);
        PlayEvent(screen) || FollowGuide(screen) || EnterEvent(screen) ||
            TapAny(screen, MainHabits()) || WorkLines(screen) || WorkFactory(screen) ||
            WorkDepot(screen) || TurnPage(screen);
    }
    rig.Wait(secondsPerTap - (rig.serverClock.UtcNow() - before).TotalSeconds());
    played += secondsPerTap;
}

void AutoPlayer::NoteLevel(const Screen& screen) {
    const auto star = screen.Find("TopBar/playerlevelText");
    const int shown =
        star.empty() || screen.modal ? 0 : engine::ParseInt(ShownText(*star.front())).value_or(0);
    if (shown > level && std::exchange(level, shown) > 0) {
        const engine::DateTime now = rig.serverClock.UtcNow();
        out << fmt::format("level {:2} after {:>9}, {:>9} of play; the last took {}\n", level,
                           Span((now - began).TotalSeconds()), Span(played),
                           Span((now - levelBegan).TotalSeconds()))
            << std::flush;
        levelBegan = now;
    }
}

bool AutoPlayer::Tap(ui::Button& button, double pause) {
    if (!button.IsInteractable()) {
        return false;
    }
    if (pause > 0) {
        const auto [last, isFirst] = lastTaps.try_emplace(button.Path(), played);
        if (!isFirst && played - last->second < pause) {
            return false;
        }
        last->second = played;
    }
    engine::Log("tap " + button.Path());
    try {
        hands.Press(button);
    } catch (const Failure& failure) {
        // In a window a tap may not land for a moment: the flying bonus comes in from beyond the
        // edge and passes over other buttons, a notice slides over the lines, and a window slides
        // in from the edge. The button is tried again after its pause.
        const std::string_view why = failure.what();
        if (FindShown("DragonBody").empty() && !why.ends_with(" is covered") &&
            !why.ends_with(" is off the screen")) {
            throw;
        }
    }
    hands.Release();
    return true;
}

bool AutoPlayer::TapAny(const Screen& screen, std::span<const Habit> habits) {
    for (const Habit& habit : habits) {
        for (ui::Button* button : screen.Buttons(habit.path)) {
            if ((!habit.when || habit.when(*button)) && Tap(*button, habit.pause)) {
                return true;
            }
        }
    }
    return false;
}

bool AutoPlayer::FollowGuide(const Screen& screen) {
    static const Habit guided[] = {
        // Every guide's step that only explains, the ranking's last among them.
        {"okayButton"},
        {"infoButton", 1,
         [](const ui::Button& line) {
             return ShownPart(*line.Parent(), "upgradeTutorialArrow") != nullptr;
         }},
    };
    if (TapAny(screen, guided)) {
        return true;
    }
    for (engine::Node* node : screen.nodes) {
        const auto* pointer = dynamic_cast<ui::Pointer*>(node);
        auto* target = pointer ? dynamic_cast<ui::Button*>(pointer->Target().Get()) : nullptr;
        if (target && std::ranges::count(screen.nodes, target) > 0 && Tap(*target, 1)) {
            return true;
        }
    }
    return false;
}

void AutoPlayer::WorkWindow(const Screen& screen) {
    if (played - lastOnMainScreen > longestWindowSeconds) {
        throw Failure(screen.modal->Path() + " cannot be left");
    }
    // The advertisement pays only when it is watched to its end.
    if (!WorkEventWindow(screen) && !FollowGuide(screen) && !NameSelf(screen) &&
        !WorkRaces(screen) && !ChooseGoods(screen) && !TapAny(screen, WindowHabits()) &&
        screen.modal->NodeName() != "HouseAd") {
        hands.Escape();
    }
}

bool AutoPlayer::TurnPage(const Screen& screen) {
    for (size_t tried = 0; tried < std::size(tabs); ++tried) {
        page = (page + 1) % std::size(tabs);
        // The factory and the depot run slowly.
        for (ui::Button* tab : screen.Buttons(tabs[page])) {
            if (Tap(*tab, page < 3 ? 6 : 45)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace drive
