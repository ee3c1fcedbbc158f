#pragma once

#include "tools/rig/Hands.h"
#include "tools/rig/Rig.h"
#include "tools/rig/Screen.h"

#include <functional>
#include <iosfwd>
#include <set>
#include <span>

namespace drive {

/// A player who sees only the screen and only taps: four visits of ten minutes a day, and no real
/// money. It measures the pace of the content, and proves that the game has no dead end.
class AutoPlayer {
public:
    static constexpr double visitLength = 600;
    static constexpr double visitInterval = 6 * 3600;

    /// Prints a line for each level that it reaches.
    AutoPlayer(Rig& rig, Hands& hands, std::ostream& out);
    ~AutoPlayer();

    /// Throws a Failure when a level takes a month or a window cannot be left.
    void PlayToLevel(int level);
    /// The same, for that many days of the calendar.
    void PlayForDays(double days);
    /// Throws a Failure when that takes more than one visit.
    void PlayUntilShown(const std::string& path);
    /// Looks at the screen and does one thing, or waits a moment.
    void Step();

private:
    /// A button that is worth a tap whenever it can be reached.
    struct Habit {
        const char* path;
        /// The least time between two taps on the same button.
        double pause = 0;
        bool (*when)(const ui::Button&) = nullptr;
    };

    /// Plays visit after visit until `isDone` holds.
    void PlayUntil(const std::function<bool()>& isDone);
    bool Tap(ui::Button& button, double pause = 0);
    bool TapAny(const Screen& screen, std::span<const Habit> habits);
    bool FollowGuide(const Screen& screen);
    void WorkWindow(const Screen& screen);
    bool WorkLines(const Screen& screen);
    bool WorkFactory(const Screen& screen);
    bool WorkDepot(const Screen& screen);
    bool ChooseGoods(const Screen& screen);
    bool TurnPage(const Screen& screen);
    void ReadQuests(const Screen& screen);
    void NoteLevel(const Screen& screen);

    // The display name and the export races (AutoPlayerRaces.cpp).
    bool NameSelf(const Screen& screen);
    std::string OwnName() const;
    bool WorkRaces(const Screen& screen);
    void NoteRace(int number, const std::string& tier, int place);
    void NoteSeason(const Screen& screen);

    static std::span<const Habit> WindowHabits();
    static std::span<const Habit> MainHabits();

    // The live event.
    /// A new visit has begun: the event is entered once in its middle part.
    void BeginEventVisit();
    /// On the main screen, the way into a running event, when the visit's turn for it has come.
    bool EnterEvent(const Screen& screen);
    /// Everything on the event's own screen; false outside the event.
    bool PlayEvent(const Screen& screen);
    /// The event's windows, and the main game's claims of an ended event.
    bool WorkEventWindow(const Screen& screen);
    bool BuyInEventShop(const Screen& screen);
    void NoteEventLevel(const Screen& screen);
    /// Prints the line of each event whose claims are settled.
    void NoteEventEnd();
    static std::span<const Habit> EventHabits();
    static std::span<const Habit> EventWindowHabits();

    /// Where the present visit began, in seconds of play.
    double visitBegan = 0;
    bool eventVisited = false;
    std::string eventScene;
    /// The level that the event's top bar showed last, and when this run of it was first seen.
    int eventLevel = 0;
    engine::DateTime eventBegan;
    /// The last level shown in each run of the event that was entered, in order.
    std::vector<int> eventLevels;
    int eventsEnded = 0;
    /// The words of the claim window that is open, so that it is read once.
    std::string claimShown;
    std::set<int> eventsNoted;

    Rig& rig;
    Hands& hands;
    std::ostream& out;
    const double ownFrameLength;
    const engine::DateTime began;
    engine::DateTime levelBegan;
    double played = 0;
    int level = 0;

    /// When each button was last tapped, in seconds of play, by its path.
    std::map<std::string, double> lastTaps;
    double lastOnMainScreen = 0;
    size_t page = 0;
    /// The pictures on the quest cards.
    std::set<std::string> questPictures;
    /// The goods that trains and factory lanes were seen to be short of, the most urgent last.
    std::vector<std::string> wantedGoods;
    size_t goodsChosen = 0;
    bool hasChosenGoods = false;
    /// Names that the game refused, as taken or not allowed.
    int namesRefused = 0;
    /// The races and seasons whose end has been reported, by number and by name.
    std::set<int> racesNoted;
    std::set<std::string> seasonsNoted;
};

} // namespace drive
