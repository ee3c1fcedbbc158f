/*
 * Plays a script from a file or standard input against a rig, and exits with 0 when it runs to its
 * end. The options set up the rig first; then Play gets either plain Hands or, with a window,
 * ViewHands, and treats both alike. Play itself handles a Failure, while other standard exceptions
 * go on to main, and both end in status 1.
 */
#include "platform/Localization.h"
#include "tools/drive/ViewHands.h"
#include "tools/rig/Script.h"
#include "tools/rig/Widgets.h"

#include <CLI/CLI.hpp>
#include <QGuiApplication>

#include <iostream>

namespace {

int Play(drive::Rig& rig, drive::Hands& hands, const std::string& file) {
    try {
        drive::Script script(rig, hands, std::cout);
        file == "-" ? script.Play(std::cin, "input") : script.PlayFile(file);
        rig.Close();
        return 0;
    } catch (const drive::Failure& failure) {
        // Flushed so that the screen's description comes out ahead of the error, which goes to
        // another stream.
        std::cout << (rig.IsRunning() ? "On screen:\n" + drive::Look() : "") << std::flush;
        std::cerr << failure.what() << '\n';
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    drive::RigOptions options;
    std::string file;
    std::string language;
    std::filesystem::path shots;
    std::array size{540, 960};
    bool headless = false;
    bool verbose = false;
    bool debug = false;

    CLI::App cli("Plays a script of Verdona Magnor on virtual time.");
    cli.add_option("file", file, "The script; - reads standard input")->required();
    cli.add_flag("--headless", headless, "Play without the window");
    cli.add_option("--seed", options.seed, "The seed of all random numbers");
    cli.add_option("--data", options.dataFolder, "Play the account in this folder, not a new one");
    cli.add_option("--size", size, "The window's size, such as 360x640")->delimiter('x');
    cli.add_option("--shots", shots, "The folder for the pictures");
    // CLI11 takes an empty string from a check as acceptance and any other text as the error to
    // print.
    cli.add_option("--language", language, "The device's language, such as German")
        ->check([](const std::string& name) {
            return platform::HasLanguage(name) ? "" : "there is no language " + name;
        });
    cli.add_flag("--over-http", options.overHttp,
                 "Reach the backend over HTTP, as devices reach a shared server");
    cli.add_flag("--debug", debug, "Play as the game does with --debug");
    cli.add_flag("--log", verbose, "Print the game's log");
    cli.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return error.what() + std::string("\n"); });
    CLI11_PARSE(cli, argc, argv);

    try {
        drive::Rig rig(options);
        rig.verbose = verbose;
        rig.device.debug = debug;
        if (!language.empty()) {
            rig.device.SetPreference("language", language);
        }
        if (headless) {
            drive::Hands hands;
            return Play(rig, hands, file);
        }
        // Qt chooses its platform when the application object is built, so this has to come before
        // it. With neither display variable set, the window is drawn off screen and pictures still
        // work.
        if (qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        QGuiApplication application(argc, argv);
        // Only the software renderer leaves the animations' clock to us.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Declared last and so destroyed first: the window must go before the application, and the
        // rig outlives both.
        drive::ViewHands hands(rig, {size[0], size[1]}, shots);
        return Play(rig, hands, file);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
