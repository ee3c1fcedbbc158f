/*
 * Sets up the late game in a real window and reads what a process costs. The save goes into a
 * temporary folder, a service opened on that folder answers the game's requests through a worker
 * transport, and the host's window is then taken from Qt's list. Qt has to be started first.
 */
#include "Desktop.h"

#include "../LateGame.h"
#include "platform/backend/WorkerTransport.h"
#include "server/OpenBackend.h"
#include "server/Service.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <fstream>

namespace bench {

void StartQt() {
    // Qt keeps references to these for the application's whole life, so they cannot be plain
    // locals.
    static int argc = 1;
    static char name[] = "verdona-bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        qputenv("QT_QUICK_BACKEND", "software");
        new QGuiApplication(argc, argv);
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
}

LateGameFolder::LateGameFolder(const std::function<void(drive::Rig&)>& alter) {
    drive::Rig rig({.dataFolder = Path()});
    StoreLateGame(rig);
    if (alter) {
        alter(rig);
    }
}

namespace {

/// The backend of the late game on this computer, as the program opens it; with a live event that
/// began a day ago and runs for a month, if asked.
std::unique_ptr<platform::BackendTransport> LateBackend(const LateGameFolder& folder,
                                                        platform::Device& device, bool event) {
    auto service = server::OpenDeviceService({.dataFolder = folder.Path()}, device);
    device.saveLocation = folder.Path().string();
    if (event) {
        const engine::DateTime now = engine::SystemClock().UtcNow();
        const engine::Json run{{"EventID", 1},
                               {"DataName", "EventOneData"},
                               {"EventInstanceID", 1},
                               {"StartTime", now.AddDays(-1).ToUsText()},
                               {"EndTime", now.AddDays(30).ToUsText()}};
        service->OverrideTitleData("EventScheduler",
                                   engine::DumpJson({{"Schedules", engine::Json::array({run})}}));
    }
    // The handler holds its own copy of the service pointer, as it outlives this function.
    return std::make_unique<platform::WorkerTransport>(
        [service](const platform::BackendRequest& request, auto) {
            return service->Handle(request);
        });
}

} // namespace

// Members are built in the order the struct declares them, so `window` is looked up after `host`
// exists. The lookup takes the first top-level window: another one still open could be taken
// instead.
WindowedGame::WindowedGame(bool event, const std::function<void(drive::Rig&)>& alter)
    : folder(alter), backend(LateBackend(folder, device, event)),
      window(*qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().first())) {}

bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds most) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        // Checked only between slices of 50 ms, so a wait can overrun `most` by a slice or more.
        if (waited.hasExpired(most.count())) {
            return false;
        }
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(50), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

double StatusMegabytes(const std::string& field, const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ':')) {
            // The kernel gives these sizes in kB, and `stod` skips the blanks and stops at the
            // unit: "VmRSS:  204800 kB" gives 200.
            return std::stod(line.substr(field.size() + 1)) / 1024;
        }
    }
    throw std::runtime_error("the process has no " + field);
}

} // namespace bench
