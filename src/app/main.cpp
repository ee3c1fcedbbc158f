#include "app/AudioOutput.h"
#include "app/DesktopDevice.h"
#include "app/Host.h"
#include "app/StartHeap.h"
#include "app/view/StartProblem.h"
#include "engine/Paths.h"
#include "game/core/ResourceRef.h"
#include "platform/AudioMixer.h"
#include "platform/Localization.h"
#include "platform/backend/BackendClient.h"
#include "server/OpenBackend.h"
#include "server/OpenError.h"
#include "server/storage/Backups.h"

#include <CLI/CLI.hpp>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <thread>
#include <unistd.h>

namespace {

struct Options {
    std::string server;
    std::filesystem::path data = platform::DefaultDataDirectory();
    bool debug = false;
};

int signalPipe[2] = {-1, -1};

/// Ctrl+C and a log-out close the game in good order, at once: a kill may follow soon after.
void QuitOnSignals() {
    if (signalPipe[0] < 0 && pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot watch for signals");
    }
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int) {
            const char byte = 1;
            [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
        });
    }
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] { QGuiApplication::exit(); });
}

int Play(const Options& options) {
    // The loading screen's words are wanted in its first frame. The terms are read meanwhile;
    // should that fail, it fails again where they are first wanted, and is reported from there.
    const std::jthread termsAhead([] {
        try {
            platform::HasTerm("");
        } catch (const std::exception&) {
        }
    });
    // The font database is read, and its configuration parsed, while the window is made; the
    // loading screen's words are the first to need it.
    const std::jthread fontsAhead([] { QFontDatabase::families(); });
    // The registry of icons is first wanted as the main scene starts, on this thread.
    game::ResourceRef::ReadAhead();
    app::DesktopDevice device(options.data);
    // The content and the save are read while the window is made; the window shows only once
    // they have been.
    server::OpeningBackend opening =
        server::BeginOpeningBackend(options.server, {.dataFolder = options.data}, device);
    platform::BackendClient backend(std::move(opening.transport));
    device.debug = options.debug;
    platform::AudioMixer mixer(engine::ShareDirectory() / "sound");
    app::AudioOutput output(mixer);
    app::Host host(backend, mixer, device, opening.finish);
    host.PlayingChanged.Subscribe(engine::Owner::Forever(),
                                  [&output](bool playing) { output.SetPlaying(playing); });
    return QGuiApplication::exec();
}

/// The notice's words in the player's language. The terms themselves may be what failed to load,
/// so English stands behind every one of them.
struct ProblemWords {
    std::string heading;
    std::string restore = "Restore the backup";
    std::string quit = "Quit";
};

ProblemWords WordsFor(const Options& options, std::optional<server::OpenError::Reason> reason,
                      bool backupFound = false) {
    const char* term = app::ProblemTerm(reason, backupFound);
    ProblemWords words;
    try {
        const std::string language =
            app::DesktopDevice(options.data).Preference("language").value_or("English");
        words.heading = platform::TranslateFor(language, term);
        words.restore = platform::TranslateFor(language, "Start Problem Restore");
        words.quit = platform::TranslateFor(language, "Start Problem Quit");
    } catch (const std::exception& error) {
        std::cerr << "verdona: " << error.what() << '\n';
        words.heading = "Verdona Magnor cannot start.";
    }
    return words;
}

/// A player who started the game from a menu has no terminal to read. True when the player chose
/// to put the offered backup in place of a damaged save. The heading speaks the player's language;
/// the detail below it is the error report as it was logged.
bool ShowProblem(const ProblemWords& words, const char* problem, bool backupOffered) {
    if (QGuiApplication::platformName() == "offscreen") {
        return false;
    }
    QQuickView notice;
    notice.setTitle("Verdona Magnor");
    notice.setInitialProperties({{"heading", QString::fromStdString(words.heading)},
                                 {"problem", QString::fromUtf8(problem)},
                                 {"restoreLabel", QString::fromStdString(words.restore)},
                                 {"quitLabel", QString::fromStdString(words.quit)},
                                 {"backupOffered", backupOffered}});
    QObject::connect(notice.engine(), &QQmlEngine::quit, &notice, &QWindow::close);
    notice.setSource(QUrl::fromLocalFile(
        QString::fromStdString(engine::ShareDirectory() / "ui/StartProblem.qml")));
    if (notice.status() != QQuickView::Ready) {
        return false;
    }
    notice.show();
    // Without a choice to make, the notice goes by itself.
    if (!backupOffered) {
        QTimer::singleShot(20'000, &notice, &QWindow::close);
    }
    QGuiApplication::exec();
    return notice.rootObject()->property("restoreChosen").toBool();
}

} // namespace

int main(int argc, char** argv) {
    app::GrowHeapForStart();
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
    for (;;) {
        try {
            QuitOnSignals();
            return Play(options);
        } catch (const server::OpenError& error) {
            std::cerr << "verdona: " << error.what() << '\n';
            if (!ShowProblem(WordsFor(options, error.reason, error.backup.has_value()),
                             error.what(), error.backup.has_value()) ||
                !error.backup) {
                return 1;
            }
            const auto aside = server::RestoreBackup(options.data, *error.backup);
            std::cerr << "verdona: the damaged files were moved to " << aside.string() << '\n';
        } catch (const std::exception& error) {
            std::cerr << "verdona: " << error.what() << '\n';
            ShowProblem(WordsFor(options, std::nullopt), error.what(), false);
            return 1;
        }
    }
}
