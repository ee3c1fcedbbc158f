#include "Desktop.h"
#include "app/Host.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/backend/BackendClient.h"
#include "server/OpenBackend.h"
#include "tools/rig/Widgets.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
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

/// The program itself, from its start until it has drawn a main screen that takes taps.
void ProgramStart(benchmark::State& state) {
    StartQt();
    const LateGameFolder folder;
    double cpuSeconds = 0;
    for ([[maybe_unused]] auto round : state) {
        QProcess game;
        game.setReadChannel(QProcess::StandardError);
        QElapsedTimer sinceStart;
        sinceStart.start();
        game.start(QCoreApplication::applicationDirPath() + "/verdona",
                   {"--debug", "--data", QString::fromStdString(folder.Path())});
        for (QByteArray log; !log.contains(app::Host::readyMessage); log += game.readAll()) {
            if (!game.waitForReadyRead()) {
                state.SkipWithError("the game did not start");
                return;
            }
        }
        state.SetIterationTime(static_cast<double>(sinceStart.nsecsElapsed()) / 1e9);
        clockid_t gameClock{};
        clock_getcpuclockid(static_cast<pid_t>(game.processId()), &gameClock);
        cpuSeconds += CpuSeconds(gameClock);
        QThread::sleep(2);
        state.counters["peak_resident_MB"] =
            StatusMegabytes("VmHWM", std::to_string(game.processId()));
        game.terminate();
        game.waitForFinished();
    }
    state.counters["game_cpu_ms"] = {1000 * cpuSeconds, benchmark::Counter::kAvgIterations};
}
BENCHMARK(ProgramStart)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The greenhouse in a window of the height given, for long enough to hold an auto-save. A frame's
/// time is all that the main thread does from one frame of the game to the next.
void BusiestScreen(benchmark::State& state) {
    constexpr auto length = 32s;
    StartQt();
    WindowedGame game;
    const int height = static_cast<int>(state.range(0));
    game.window.resize(height * 9 / 16, height);
    RunFor(3s);
    if (const std::string obstacle = drive::Obstacle(drive::RequireShown("budsTab"));
        !obstacle.empty()) {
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
        state.counters["core_percent"] = RunFor(length);
    }
    std::ranges::sort(frames);
    state.counters["drawn_per_second"] = static_cast<double>(drawn) / length.count();
    state.counters["frame_median_ms"] = frames[frames.size() / 2];
    state.counters["frame_p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["frame_worst_ms"] = frames.back();
}
BENCHMARK(BusiestScreen)->Arg(960)->Arg(864)->Arg(1440)->Iterations(1)->Unit(benchmark::kSecond);

void Minimised(benchmark::State& state) {
    StartQt();
    WindowedGame game;
    RunFor(3s);
    game.window.showMinimized();
    RunFor(1s);
    for ([[maybe_unused]] auto round : state) {
        state.counters["core_percent"] = RunFor(10s);
    }
}
BENCHMARK(Minimised)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench
