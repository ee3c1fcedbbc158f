#include "server/HttpServer.h"
#include "server/Service.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <regex>

namespace {

std::pair<std::string, int> ParseAddress(const std::string& address) {
    constexpr int largestPort = 65535;
    std::smatch match;
    if (!std::regex_match(address, match, std::regex(R"((.+):(\d{1,5}))")) ||
        std::stoi(match[2]) > largestPort) {
        throw std::invalid_argument(fmt::format("--listen takes HOST:PORT, not \"{}\"", address));
    }
    return {match[1], std::stoi(match[2])};
}

void Serve(const server::ServiceOptions& options, const std::string& address) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const auto [host, port] = ParseAddress(address);
    server::Service service(options);
    const server::HttpServer http(service, host, port);
    fmt::print("Listening on {}\n", http.Url());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

/// What the support team does, on a database that no server has open.
struct Operation {
    std::string playerId;
    std::string text;
};

void ListConversations(server::Service& service) {
    for (const auto& [playerId, messages] : service.SupportConversations()) {
        fmt::print("{}\n", playerId);
        for (const server::SupportRow& message : messages) {
            fmt::print("  {} {}: {}\n", message.time.ToIso(),
                       message.fromOperator ? "support" : "player", message.body);
        }
    }
    for (const server::JournalRow& entry : service.Journal(server::JournalKind::Feedback)) {
        fmt::print("feedback {} {}\n  {}\n", server::PublicId(entry.player), entry.time.ToIso(),
                   entry.body);
    }
}

} // namespace

int main(int argc, char** argv) {
    server::ServiceOptions options;
    options.acceptTestReceipts = false;
    std::string address = "127.0.0.1:8420";

    CLI::App app("The backend of Verdona Magnor, for several devices.");
    app.add_option("--data", options.dataFolder,
                   "The folder of the embedded database, and of the outbox of recovery mail");
    app.add_option("--database", options.database,
                   "postgresql://USER:PASSWORD@HOST:PORT/NAME, a database that several servers "
                   "share, in place of the embedded one");
    app.add_option("--listen", address, "HOST:PORT; port 0 takes any free one")
        ->capture_default_str();
    app.add_option("--content", options.contentFolder, "The folder of the title data and catalogs");
    app.add_option("--rivals", options.rivals, "How many computer players are on the boards")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_flag("--accept-test-receipts", options.acceptTestReceipts,
                 "Honour purchases from the test store");
    Operation mail;
    CLI::App* mailCommand = app.add_subcommand("mail", "Leave a player a message, and stop");
    mailCommand->add_option("player", mail.playerId, "The player's id")->required();
    mailCommand->add_option("text", mail.text, "The message")->required();
    Operation answer;
    CLI::App* answerCommand =
        app.add_subcommand("answer", "Answer a player's help-desk conversation, and stop");
    answerCommand->add_option("player", answer.playerId, "The player's id")->required();
    answerCommand->add_option("text", answer.text, "The answer")->required();
    CLI::App* listCommand = app.add_subcommand(
        "conversations", "Print the help-desk conversations and the feedback, and stop");
    CLI11_PARSE(app, argc, argv);

    try {
        if (options.dataFolder.empty() && options.database.empty()) {
            throw std::invalid_argument("--data needs a folder, or --database an address");
        }
        if (mailCommand->parsed() || answerCommand->parsed() || listCommand->parsed()) {
            server::Service service(options);
            if (mailCommand->parsed()) {
                service.LeaveMail(mail.playerId, mail.text);
            } else if (answerCommand->parsed()) {
                service.AnswerSupport(answer.playerId, answer.text);
            } else {
                ListConversations(service);
            }
            return 0;
        }
        Serve(options, address);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
