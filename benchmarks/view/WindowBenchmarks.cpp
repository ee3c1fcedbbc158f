#include "Desktop.h"
#include "app/Host.h"
#include "floor/Floor.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/backend/BackendClient.h"
#include "server/OpenBackend.h"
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

/// The late game in its window and in real time, as the program hosts it, but without sound.
struct WindowedGame {
    LateGameFolder folder;
    platform::Device device{folder.Path()};
    platform::BackendClient backend{server::OpenBackend("", {.dataFolder = folder.Path()}, device)};
    platform::Audio audio;
    app::Host host{backend, audio, device};
    QQuickWindow& window = *qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().first());
};

struct Started {
    double seconds = 0;
    double cpuSeconds = 0;
    double peakMegabytes = 0;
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
    for (QByteArray log; !log.contains(ready); log += process.readAll()) {
        if (!process.waitForReadyRead()) {
            return std::nullopt;
        }
    }
    Started started{.seconds = static_cast<double>(sinceStart.nsecsElapsed()) / 1e9};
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
/// bare Qt Quick window started in turn with it.
void ProgramStart(benchmark::State& state) {
    StartQt();
    const LateGameFolder folder;
    Started game;
    Started floor;
    for ([[maybe_unused]] auto round : state) {
        const auto bare = Start("verdona-floor", {}, floorReadyMessage);
        const auto played =
            Start("verdona", {"--debug", "--data", QString::fromStdString(folder.Path())},
                  app::Host::readyMessage);
        if (!bare || !played) {
            state.SkipWithError(bare ? "the game did not start" : "the floor did not start");
            return;
        }
        state.SetIterationTime(played->seconds);
        game.seconds += played->seconds;
        game.cpuSeconds += played->cpuSeconds;
        floor.seconds += bare->seconds;
        floor.cpuSeconds += bare->cpuSeconds;
        state.counters["peak_resident_MB"] = played->peakMegabytes;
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

/// The greenhouse in a window of the height given, for long enough to hold an auto-save, against
/// the eight bars in a window of the same size, measured just before. A frame's time is all that
/// the main thread does from one frame of the game to the next.
void BusiestScreen(benchmark::State& state) {
    constexpr auto length = 32s;
    StartQt();
    const int height = static_cast<int>(state.range(0));
    const QSize size(height * 9 / 16, height);
    const auto [floorShare, floorDrawn] = EightBars(size, 10s);
    WindowedGame game;
    game.window.resize(size);
    RunFor(3s);
    // A slow machine, or one under a profiler, may not have the main screen standing yet.
    std::string obstacle;
    try {
        obstacle = drive::Obstacle(drive::RequireShown("budsTab"));
    } catch (const std::exception& error) {
        obstacle = error.what();
    }
    if (!obstacle.empty()) {
        state.SkipWithError(("the main screen " + obstacle).c_str());
        return;
    }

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
    for ([[maybe_unused]] auto round : state) {
        const double share = RunFor(length);
        state.counters["core_percent"] = share;
        state.counters["eight_bars_percent"] = floorShare;
        state.counters["ratio"] = share / floorShare;
    }
    std::ranges::sort(frames);
    state.counters["drawn_per_second"] = static_cast<double>(drawn) / length.count();
    state.counters["frames_per_second"] = static_cast<double>(frames.size()) / length.count();
    state.counters["eight_bars_drawn_per_second"] = floorDrawn;
    state.counters["frame_median_ms"] = frames[frames.size() / 2];
    state.counters["frame_p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["frame_worst_ms"] = frames.back();
}
BENCHMARK(BusiestScreen)->Arg(960)->Arg(1920)->Iterations(1)->Unit(benchmark::kSecond);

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
