#include "app/AudioOutput.h"
#include "app/DesktopDevice.h"
#include "app/Host.h"
#include "engine/Paths.h"
#include "platform/AudioMixer.h"
#include "platform/backend/BackendClient.h"
#include "server/OpenBackend.h"

#include <CLI/CLI.hpp>
#include <QGuiApplication>

#include <csignal>
#include <iostream>

namespace {

struct Options {
    std::string server;
    std::filesystem::path data = platform::DefaultDataDirectory();
    bool debug = false;
};

volatile std::sig_atomic_t stopRequested = 0;

/// Ctrl+C and a log-out close the game in good order.
void QuitOnSignals(QTimer& watch) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int) { stopRequested = 1; });
    }
    watch.callOnTimeout([] {
        if (stopRequested) {
            QGuiApplication::exit();
        }
    });
    watch.start(250);
}

int Play(const Options& options) {
    platform::BackendClient backend(
        server::OpenBackend(options.server, {.dataFolder = options.data}));
    app::DesktopDevice device(options.data);
    device.debug = options.debug;
    platform::AudioMixer mixer(engine::ShareDirectory() / "sound");
    app::AudioOutput output(mixer);
    app::Host host(backend, mixer, device);
    host.PlayingChanged.Subscribe(engine::Owner::Forever(),
                                  [&output](bool playing) { output.SetPlaying(playing); });
    QTimer watch;
    QuitOnSignals(watch);
    return QGuiApplication::exec();
}

/// A player who started the game from a menu has no terminal to read.
void ShowProblem(const char* problem) {
    if (QGuiApplication::platformName() == "offscreen") {
        return;
    }
    QQuickView notice;
    notice.setTitle("Verdona Magnor");
    notice.setInitialProperties({{"problem", QString::fromUtf8(problem)}});
    notice.setSource(QUrl::fromLocalFile(
        QString::fromStdString(engine::ShareDirectory() / "ui/StartProblem.qml")));
    if (notice.status() == QQuickView::Ready) {
        notice.show();
        QTimer::singleShot(20'000, &notice, &QWindow::close);
        QGuiApplication::exec();
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli("Verdona Magnor: grow a cannabis company.");
    cli.add_option("--server", options.server, "Play on this server, not on this computer")
        ->type_name("URL");
    cli.add_option("--data", options.data, "Keep the save in this folder")->type_name("DIR");
    cli.add_flag("--debug", options.debug, "Print the game's log and show the debug panel");
    cli.set_version_flag("--version", "Verdona Magnor " + platform::AppVersion());
    cli.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return error.what() + std::string("\n"); });
    CLI11_PARSE(cli, argc, argv);

    if (options.debug) {
        engine::SetLogSink(
            [](engine::LogLevel, std::string_view line) { std::cerr << line << '\n'; });
    }
    QGuiApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("verdona");
    app::GameWindow::ChooseRenderer();
    try {
        return Play(options);
    } catch (const std::exception& error) {
        std::cerr << "verdona: " << error.what() << '\n';
        ShowProblem(error.what());
        return 1;
    }
}
