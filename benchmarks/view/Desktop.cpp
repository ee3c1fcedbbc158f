#include "Desktop.h"

#include "../LateGame.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <fstream>

namespace bench {

void StartQt() {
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

LateGameFolder::LateGameFolder() {
    drive::Rig rig({.dataFolder = Path()});
    StoreLateGame(rig);
}

double StatusMegabytes(const std::string& field, const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ':')) {
            return std::stod(line.substr(field.size() + 1)) / 1024;
        }
    }
    throw std::runtime_error("the process has no " + field);
}

} // namespace bench
