#include "tools/rig/AutoPlayer.h"

#include "engine/Json.h"
#include "engine/Numbers.h"
#include "engine/World.h"
#include "tools/rig/Widgets.h"

#include <fmt/format.h>

#include <cctype>
#include <ostream>

namespace drive {
namespace {

/// A visit begins and ends in the main game; its middle belongs to the event.
constexpr double eventArrives = 240;
constexpr double eventLeaves = 540;
constexpr double oncePerVisit = AutoPlayer::visitLength;

bool InEventScene() {
    return engine::World::Current().Root().FindDescendant("EventBottomBar") != nullptr;
}

/// The last whole number in a text: "<sprite=1>50" is 50.
int LastNumber(std::string_view text) {
    int number = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])) &&
            (i == 0 || !std::isdigit(static_cast<unsigned char>(text[i - 1])))) {
            number = 0;
            for (size_t j = i; j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]));
                 ++j) {
                number = number * 10 + (text[j] - '0');
            }
        }
    }
    return number;
}

/// What a shop's price tag asks, in diamonds; 0 for a price in real money.
int DiamondPrice(const ui::Button& buy) {
    const std::string& price = buy.GetText();
    return price.starts_with("<sprite=1>") ? LastNumber(price) : 0;
}

int ShownNumber(const Screen& screen, std::string_view path) {
    const auto found = screen.Find(path);
    return found.empty() ? 0 : engine::ParseInt(ShownText(*found.front())).value_or(0);
}

std::string Span(double seconds) {
    return seconds < 2 * 86400 ? fmt::format("{:.1f} h", seconds / 3600)
                               : fmt::format("{:.1f} days", seconds / 86400);
}

} // namespace

std::span<const AutoPlayer::Habit> AutoPlayer::EventHabits() {
    static const Habit habits[] = {
        {"EventPuff/DragonBody"},
        {"PuffDrop/tileButton", 2},
        {"collectWorkers"},
        {"QuestPanel/collectButton", 1},
        {"eFreeChests/freeChestButton", 30},
        {"EventBusinessHandler/unlockButton", 20},
        {"infoButton", 90, [](const ui::Button& line) { return Looks(line, "upgradeAvailable"); }},
        {"chainButton", 120, [](const ui::Button& chain) { return Looks(chain, "ready"); }},
        {"GlobalUpgradesBar/openButton", 120},
        {"EventBottomBar/boostButton", oncePerVisit},
        {"EventTopBar/topBarDiamondsButton", oncePerVisit},
        {"eOverviewEntry/openButton", oncePerVisit},
    };
    return habits;
}

std::span<const AutoPlayer::Habit> AutoPlayer::EventWindowHabits() {
    static const Habit habits[] = {
        {"eLevelCompleteCanvas/levelUpButton"},
        {"EventWelcomeBack/continueButton"},
        {"eTimeTravelUse/useButton"},
        {"timeTravelActiveCanvas/confirmButton"},
        // A global upgrade's card shows a banner when its cards and cash are together.
        {"eGlobalUpgrades/mainButton", 5,
         [](const ui::Button& card) { return ShownPart(*card.Parent(), "newBanner") != nullptr; }},
        {"confirmWindow/upgradeButton", 1},
        {"eventRewardClaimWindow/dropsPanel/tileButton", 1},
        {"ManagerReveal/skipButton"},
    };
    return habits;
}

void AutoPlayer::BeginEventVisit() {
    visitBegan = played;
    eventVisited = false;
}

bool AutoPlayer::EnterEvent(const Screen& screen) {
    const double intoVisit = played - visitBegan;
    if (eventVisited || intoVisit < eventArrives || intoVisit >= eventLeaves) {
        return false;
    }
    for (ui::Button* button : screen.Buttons("BottomBar/mainEventAccessButton")) {
        eventVisited = true;
        return Tap(*button);
    }
    return false;
}

bool AutoPlayer::PlayEvent(const Screen& screen) {
    if (!InEventScene()) {
        return false;
    }
    eventVisited = true;
    eventScene = engine::World::Current().ActiveSceneName();
    NoteEventLevel(screen);
    if (played - visitBegan >= eventLeaves) {
        for (ui::Button* home : screen.Buttons("EventBottomBar/homeButton")) {
            Tap(*home, 5);
            return true;
        }
    }
    // Trains earn the points that place the player among the others: the depot comes first.
    static const Habit depot[] = {{"EventTabs/trainsTab", 90}};
    if (TapAny(screen, EventHabits()) || WorkDepot(screen) || TapAny(screen, depot)) {
        return true;
    }
    // The lines follow the main game's habits, at the level of the business that they belong to.
    const int mainLevel = std::exchange(level, eventLevel);
    const bool worked = WorkLines(screen);
    level = mainLevel;
    // The event's tabs: the three businesses in turn; the depot has its own habit above.
    static const Habit pages[] = {
        {"EventTabs/budsTab", 6}, {"EventTabs/extractsTab", 6}, {"EventTabs/munchiesTab", 6}};
    worked || TapAny(screen, pages);
    return true;
}

void AutoPlayer::NoteEventLevel(const Screen& screen) {
    const int shown = ShownNumber(screen, "EventTopBar/playerlevelText");
    if (shown <= 0 || shown == eventLevel) {
        return;
    }
    const engine::DateTime now = rig.serverClock.UtcNow();
    // A lower level than before is the next run of the event.
    if (shown < eventLevel || eventLevels.empty()) {
        eventBegan = now;
        eventLevels.push_back(0);
    }
    eventLevel = eventLevels.back() = shown;
    out << fmt::format("event {} level {:2} after {:>9}\n", eventLevels.size(), eventLevel,
                       Span((now - eventBegan).TotalSeconds()))
        << std::flush;
}

bool AutoPlayer::WorkEventWindow(const Screen& screen) {
    const std::string& name = screen.modal->NodeName();
    if (name == "EventEntry") {
        // An event that has not begun yet shows a button that takes no tap.
        for (ui::Button* enter : screen.Buttons("EventEntry/enterButton")) {
            return Tap(*enter);
        }
        return false;
    }
    if (name == "returnHomeCanvas") {
        // Only the automatic player's own turn home opens this question.
        for (ui::Button* leave : screen.Buttons("returnHomeCanvas/leaveButton")) {
            return Tap(*leave);
        }
        return false;
    }
    if (name != "eventRewardClaimWindow") {
        claimShown.clear();
    }
    for (engine::Node* description : screen.Find("eventRewardClaimWindow/dropsDescription")) {
        if (std::string text = ShownText(*description);
            !text.empty() && text != std::exchange(claimShown, text)) {
            NoteEventEnd();
        }
    }
    if (name == "ePawnshopCanvas") {
        return BuyInEventShop(screen);
    }
    return TapAny(screen, EventWindowHabits());
}

/// A time travel that is owned is used; diamonds go on the dearest time travel or chest that they
/// pay for; never real money.
bool AutoPlayer::BuyInEventShop(const Screen& screen) {
    for (ui::Button* use : screen.Buttons("TimeTravels/tiles/buyButton")) {
        if (Looks(*use->Parent(), "owned") && Tap(*use, 10)) {
            return true;
        }
    }
    const int diamonds = ShownNumber(screen, "EventTopBar/diamondsText");
    ui::Button* best = nullptr;
    for (const char* shelf : {"TimeTravels/tiles", "Chests/tiles"}) {
        for (ui::Button* buy : screen.Buttons(std::string(shelf) + "/buyButton")) {
            const int price = DiamondPrice(*buy);
            if (price > 0 && price <= diamonds && (!best || price > DiamondPrice(*best))) {
                best = buy;
            }
        }
    }
    return best && Tap(*best, 10);
}

/// An event has ended for the player once both its claims are settled, the rank's window having
/// shown the final place. How many stood on the board is shown nowhere: the service's summary of
/// the run, which the claims rest on, tells it.
void AutoPlayer::NoteEventEnd() {
    engine::Json summaries;
    rig.WithPlayer([&summaries](server::Player& player) {
        summaries = player.Read(server::Scope::ReadOnly, "EventSummaries");
    });
    if (summaries.is_string()) {
        summaries = engine::ParseJson(summaries.get<std::string>());
    }
    for (const engine::Json& summary : summaries.is_array() ? summaries : engine::Json::array()) {
        const int instance = summary.value("InstanceId", 0);
        if (instance == 0 || eventsNoted.contains(instance) ||
            !summary.value("ProgressRewardsClaimed", false) ||
            !summary.value("RankRewardsClaimed", false)) {
            continue;
        }
        eventsNoted.insert(instance);
        const size_t run = static_cast<size_t>(eventsEnded++);
        out << fmt::format("event {} ({}): level {}, place {} of {}\n", eventsEnded,
                           eventScene.empty() ? "never entered" : eventScene,
                           run < eventLevels.size() ? eventLevels[run]
                                                    : summary.value("PlayerLevel", 0),
                           summary.value("FinalPosition", 0), summary.value("TotalPlayers", 0))
            << std::flush;
    }
}

} // namespace drive
