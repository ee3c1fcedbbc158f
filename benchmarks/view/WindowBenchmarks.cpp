#include "Desktop.h"
#include "app/view/PictureNode.h"
#include "engine/ui/WindowStack.h"
#include "floor/Floor.h"
#include "game/event/core/EventBusiness.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventController.h"
#include "game/event/core/EventGameHandler.h"
#include "tools/rig/Widgets.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QThread>
#include <benchmark/benchmark.h>

namespace bench {
namespace {

using namespace std::chrono_literals;

double CpuSeconds(clockid_t whose) {
    timespec time{};
    clock_gettime(whose, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// Lets real time pass, and gives the share of one core that all threads took, in percent.
double RunFor(std::chrono::seconds time) {
    const double before = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    return 100 * (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - before) /
           static_cast<double>(time.count());
}

/// Why the widget at `path` cannot be tapped, or empty if it can. A slow machine, or one under a
/// profiler, may not have it standing yet.
std::string Obstacle(std::string_view path) {
    try {
        return drive::Obstacle(drive::RequireShown(path));
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// From the main screen into the live event, as the event's button does, with its fifteen lines
/// open and automated at the first speed tier, and no window over them. Empty once there, or what
/// stood in the way.
std::string EnterEvent() {
    using namespace game;
    if (!RunUntil([] { return EventController::Instace && EventController::Instace->init; })) {
        return "the event's calendar did not load";
    }
    EventController::Instace->LoadCurrentEventScene();
    if (!RunUntil([] {
            return EventGameHandler::eGameHandler &&
                   EventGameHandler::eGameHandler->loadingComplete;
        })) {
        return "the event's scene did not load";
    }
    EventPlayerSave& save = *EventGameHandler::eGameHandler->eventPlayerSave;
    save.ResourceBUnlocked = save.ResourceCUnlocked = true;
    for (EventBusiness* line : EventGameHandler::eGameHandler->eBusinessHandler->Lines()) {
        line->BusinessState->IsHidden = false;
        line->BusinessState->IsLocked = false;
        line->BusinessState->State = EventBusiness::Unlocked;
        line->BusinessState->SpeedTier = 1;
        line->AddUnits(1e6);
    }
    RunFor(3s);
    // The event greets a returning player, who closes that as Escape does.
    if (!drive::FindShown("EventWelcomeBack/continueButton").empty()) {
        engine::Shared<ui::WindowStack>().CloseTop();
        RunFor(1s);
    }
    const std::string obstacle = Obstacle("EventTopBar/settingsButton");
    return obstacle.empty() ? "" : "the event's screen " + obstacle;
}

struct Started {
    double seconds = 0;
    double cpuSeconds = 0;
    double peakMegabytes = 0;
    /// What it logged until then.
    QByteArray log;
};

/// Starts a program and waits until it logs `ready`; gives the time that took, its CPU time and
/// its peak memory. Null if it did not get there.
std::optional<Started> Start(const QString& program, const QStringList& arguments,
                             const char* ready) {
    QProcess process;
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer sinceStart;
    sinceStart.start();
    process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    QByteArray log;
    for (; !log.contains(ready); log += process.readAll()) {
        if (!process.waitForReadyRead()) {
            return std::nullopt;
        }
    }
    Started started{.seconds = static_cast<double>(sinceStart.nsecsElapsed()) / 1e9, .log = log};
    clockid_t clock{};
    clock_getcpuclockid(static_cast<pid_t>(process.processId()), &clock);
    started.cpuSeconds = CpuSeconds(clock);
    QThread::sleep(2);
    started.peakMegabytes = StatusMegabytes("VmHWM", std::to_string(process.processId()));
    process.terminate();
    process.waitForFinished();
    return started;
}

/// The program itself, from its start until it has drawn a main screen that takes taps, against a
/// bare Qt Quick window started in turn with it: the start of a player who played this save on
/// this build before. One start of each comes first and is not timed, as what the machine ran
/// before leaves its own compiled views and kept pictures, which the game's first start replaces.
void ProgramStart(benchmark::State& state) {
    StartQt();
    const LateGameFolder folder;
    const QStringList arguments{"--debug", "--data", QString::fromStdString(folder.Path())};
    // The bare window and then the game; false, with the run marked failed, if either did not
    // get there.
    const auto startBoth = [&](Started& bare, Started& played) {
        const auto bareStarted = Start("verdona-floor", {}, floorReadyMessage);
        const auto gameStarted = Start("verdona", arguments, app::Host::readyMessage);
        if (!bareStarted || !gameStarted) {
            state.SkipWithError(bareStarted ? "the game did not start" : "the floor did not start");
            return false;
        }
        bare = *bareStarted;
        played = *gameStarted;
        return true;
    };
    Started firstBare;
    Started first;
    if (!startBoth(firstBare, first)) {
        return;
    }
    state.counters["first_game_ms"] = 1000 * first.seconds;
    state.counters["first_bare_window_ms"] = 1000 * firstBare.seconds;
    Started game;
    Started floor;
    for ([[maybe_unused]] auto round : state) {
        Started bare;
        Started played;
        if (!startBoth(bare, played)) {
            return;
        }
        state.SetIterationTime(played.seconds);
        game.seconds += played.seconds;
        game.cpuSeconds += played.cpuSeconds;
        floor.seconds += bare.seconds;
        floor.cpuSeconds += bare.cpuSeconds;
        state.counters["peak_resident_MB"] = played.peakMegabytes;
    }
    // The views that a start compiles where it could read them compiled from the cache, as the
    // toolkit logs them when asked to; counted in one more start, which is not timed.
    qputenv("QT_LOGGING_RULES", "qt.qml.diskcache.debug=true");
    const auto logged = Start("verdona", arguments, app::Host::readyMessage);
    qunsetenv("QT_LOGGING_RULES");
    if (logged) {
        state.counters["views_compiled"] =
            static_cast<double>(logged->log.count("diskcache: Checksum mismatch") +
                                logged->log.count("diskcache: Error loading"));
    }
    const auto average = benchmark::Counter::kAvgIterations;
    state.counters["game_ms"] = {1000 * game.seconds, average};
    state.counters["bare_window_ms"] = {1000 * floor.seconds, average};
    state.counters["ratio"] = game.seconds / floor.seconds;
    state.counters["game_cpu_ms"] = {1000 * game.cpuSeconds, average};
    state.counters["bare_window_cpu_ms"] = {1000 * floor.cpuSeconds, average};
    state.counters["cpu_ratio"] = game.cpuSeconds / floor.cpuSeconds;
}
BENCHMARK(ProgramStart)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The eight bars in a window of that size, for that long: the share of a core they take, and the
/// frames drawn each second.
std::pair<double, double> EightBars(QSize size, std::chrono::seconds length) {
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent component(view.engine());
    component.setData(FloorView(Floor::EightBars), {});
    view.setContent({}, &component, component.create());
    view.resize(size);
    view.show();
    RunFor(1s);
    int drawn = 0;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&drawn] { ++drawn; });
    const double share = RunFor(length);
    return {share, static_cast<double>(drawn) / static_cast<double>(length.count())};
}

/// The share of a core that the game's window takes as it stands, for long enough to hold an
/// auto-save. A frame's time is all that the main thread does from one frame of the game to the
/// next.
[[gnu::noinline]] void MeasureIdle(benchmark::State& state, WindowedGame& game) {
    constexpr auto length = 32s;
    std::vector<double> frames;
    int drawn = 0;
    engine::Lifetime watcher;
    engine::World::Current().FrameBegan.Subscribe(
        watcher, [&frames, last = CpuSeconds(CLOCK_THREAD_CPUTIME_ID)]() mutable {
            const double now = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            frames.push_back(1000 * (now - std::exchange(last, now)));
        });
    const QObject counter;
    QObject::connect(&game.window, &QQuickWindow::frameSwapped, &counter, [&drawn] { ++drawn; });
    const app::PictureNode::Drawn before = app::PictureNode::SoFar();
    for ([[maybe_unused]] auto round : state) {
        state.counters["core_percent"] = RunFor(length);
    }
    // What the renderer draws does not swing with the machine's load as its time does.
    const app::PictureNode::Drawn after = app::PictureNode::SoFar();
    const double drawnFrames = static_cast<double>(drawn);
    state.counters["pictures_per_frame"] =
        static_cast<double>(after.pictures - before.pictures) / drawnFrames;
    state.counters["pixels_per_frame"] =
        static_cast<double>(after.pixels - before.pixels) / drawnFrames;
    state.counters["resized_per_frame"] =
        static_cast<double>(after.resized - before.resized) / drawnFrames;
    std::ranges::sort(frames);
    state.counters["drawn_per_second"] = static_cast<double>(drawn) / length.count();
    state.counters["frames_per_second"] = static_cast<double>(frames.size()) / length.count();
    state.counters["frame_median_ms"] = frames[frames.size() / 2];
    state.counters["frame_p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["frame_worst_ms"] = frames.back();
}

/// Measures the game's window, made by `open` at that size, against the eight bars in a window of
/// the same size, run alone before the game and again after it: the mean of the two is its floor,
/// as the machine's load drifts over the minute that they take. `open` gives what kept the game
/// from the screen to be measured, if anything did.
void AgainstEightBars(benchmark::State& state, QSize size, bool event,
                      const std::function<std::string()>& open) {
    const auto [before, drawnBefore] = EightBars(size, 10s);
    {
        WindowedGame game(event);
        game.window.resize(size);
        RunFor(3s);
        if (const std::string obstacle = open(); !obstacle.empty()) {
            state.SkipWithError(obstacle.c_str());
            return;
        }
        MeasureIdle(state, game);
    }
    const auto [after, drawnAfter] = EightBars(size, 10s);
    const double floorShare = (before + after) / 2;
    state.counters["eight_bars_percent"] = floorShare;
    state.counters["eight_bars_before_percent"] = before;
    state.counters["eight_bars_after_percent"] = after;
    state.counters["eight_bars_drawn_per_second"] = (drawnBefore + drawnAfter) / 2;
    state.counters["ratio"] = state.counters["core_percent"] / floorShare;
}

/// The greenhouse in a window of the height given.
void BusiestScreen(benchmark::State& state) {
    StartQt();
    const int height = static_cast<int>(state.range(0));
    AgainstEightBars(state, QSize(height * 9 / 16, height), false, [] {
        const std::string obstacle = Obstacle("budsTab");
        return obstacle.empty() ? obstacle : "the main screen " + obstacle;
    });
}
BENCHMARK(BusiestScreen)->Arg(960)->Arg(1920)->Iterations(1)->Unit(benchmark::kSecond);

/// The live event's scene of the late game in a window of the height given, its fifteen lines
/// open and running.
void EventScreen(benchmark::State& state) {
    StartQt();
    const int height = static_cast<int>(state.range(0));
    AgainstEightBars(state, QSize(height * 9 / 16, height), true, [] {
        if (const std::string obstacle = Obstacle("budsTab"); !obstacle.empty()) {
            return "the main screen " + obstacle;
        }
        return EnterEvent();
    });
}
BENCHMARK(EventScreen)->Arg(960)->Arg(1920)->Iterations(1)->Unit(benchmark::kSecond);

/// The share of a core that the game takes while its window is minimised, or hidden.
void OutOfSight(benchmark::State& state, bool minimised) {
    StartQt();
    WindowedGame game;
    RunFor(3s);
    minimised ? game.window.showMinimized() : game.window.hide();
    RunFor(1s);
    for ([[maybe_unused]] auto round : state) {
        state.counters["core_percent"] = RunFor(10s);
    }
}
BENCHMARK_CAPTURE(OutOfSight, Minimised, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(OutOfSight, Hidden, false)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench
