/*
 * Gives an account an e-mail login and handles sign-in, device moves and password resets around
 * it. Recovery takes two calls: SendAccountRecoveryEmail stores the hash of a code and writes the
 * code into a mail file, then ResetPassword trades that code for a new password hash. Session
 * tokens, device ids and recovery codes reach storage through HashSecret, passwords through
 * HashPassword. The sign-in and recovery handlers run without a player and find theirs through the
 * login or the code.
 */
#include "server/Registry.h"
#include "server/Secrets.h"
#include "server/social/Passwords.h"

#include <fmt/format.h>

#include <fstream>
#include <regex>

namespace server {
namespace {

using engine::Json;

// Both password limits count bytes. The refusals in AddUsernamePassword and ResetPassword spell
// out 6 and 100, so a change here has to be made there too.
constexpr std::size_t shortestPassword = 6;
constexpr std::size_t longestPassword = 100;
constexpr std::size_t longestEmail = 254;
// The mail text and the refusal in ResetPassword also say an hour in words.
constexpr double codeHours = 1;
constexpr int sessionsPerPlayer = 16;

bool IsEmail(const std::string& email) {
    static const std::regex shape(R"([^@\s]+@[^@\s]+\.[^@\s]+)");
    return email.size() <= longestEmail && std::regex_match(email, shape);
}

bool IsUsername(const std::string& username) {
    static const std::regex shape(R"([A-Za-z0-9_.-]{3,20})");
    return std::regex_match(username, shape);
}

/// The six refusals that the game names in its register window.
Json AddUsernamePassword(Call& call) {
    const std::string& email = call.args.Text("email");
    const std::string& username = call.args.Text("username");
    const std::string& password = call.args.Text("password");
    // ResetPassword replaces a login through the same PutLogin, so this test is what keeps a
    // second registration from reaching it.
    if (call.storage.LoginOf(call.player.Key())) {
        throw Refusal("AccountAlreadyLinked", "The account has an e-mail login already", 409);
    }
    if (!IsEmail(email)) {
        throw Refusal("InvalidEmailAddress", "That is not an e-mail address");
    }
    if (password.size() < shortestPassword || password.size() > longestPassword) {
        throw Refusal("InvalidPassword", "A password has 6 to 100 characters");
    }
    if (!IsUsername(username)) {
        throw Refusal("InvalidUsername", "A user name has 3 to 20 letters, digits, _ . or -");
    }
    // The lookups come after the checks of form, so only well-formed values are searched for.
    if (call.storage.LoginByEmail(email)) {
        throw Refusal("EmailAddressNotAvailable", "That e-mail address is in use", 409);
    }
    if (call.storage.LoginByUsername(username)) {
        throw Refusal("UsernameNotAvailable", "That user name is taken", 409);
    }
    call.storage.PutLogin({call.player.Key(), email, username, HashPassword(password)});
    return {{"username", username}};
}

/// Answers with a session of the e-mail's account, which the game keeps apart from its own.
Json LoginWithEmailAddress(AnonymousCall& call) {
    const auto login = call.storage.LoginByEmail(call.args.Text("email"));
    // The test for an empty login has to come first, as the right side reads its hash. An unknown
    // address and a wrong password get the same answer.
    if (!login || !PasswordMatches(login->passwordHash, call.args.Text("password"))) {
        throw Refusal("InvalidEmailOrPassword", "The e-mail address or the password is wrong", 401);
    }
    const Player player(call.storage, call.content, login->player, call.now);
    RequireNotBanned(player);
    const std::string session = NewSessionToken();
    call.storage.AddSession(login->player, HashSecret(session), call.now, sessionsPerPlayer);
    return {{"session", session},
            {"playerId", player.Id()},
            {"username", login->username},
            {"email", login->email}};
}

/// With "force", the device moves to this account from whichever held it.
Json LinkDevice(Call& call) {
    const std::string hash = HashSecret(call.args.Name("deviceId"));
    const auto owner = call.storage.PlayerOfDevice(hash);
    // A device that is free or already the caller's passes without "force"; only one held by
    // another player needs it.
    if (owner && *owner != call.player.Key() && !call.args.FlagOr("force", false)) {
        throw Refusal("LinkedAccountAlreadyClaimed", "The device belongs to another account", 409);
    }
    call.storage.MoveDevice(call.player.Key(), hash);
    return nullptr;
}

/// The mail cannot leave the machine: it is a file in the outbox beside the database.
Json SendAccountRecoveryEmail(AnonymousCall& call) {
    const std::string& email = call.args.Text("email");
    if (!IsEmail(email)) {
        throw Refusal("InvalidEmailAddress", "That is not an e-mail address");
    }
    const auto login = call.storage.LoginByEmail(email);
    if (!login) {
        throw Refusal("EmailNotFound", "No account has that e-mail address", 404);
    }
    // Tested before a code is made, so that none is stored that could not be written out.
    if (call.options.dataFolder.empty()) {
        throw Refusal("MailUnavailable", "This server has no folder to keep mail in", 503);
    }
    const std::string code = NewRecoveryCode();
    // The normal form is what gets hashed, and ResetPassword puts the typed code through the same
    // two steps. Changing them on one side only would make codes stop matching.
    call.storage.AddRecovery(login->player, HashSecret(NormalRecoveryCode(code)),
                             call.now + engine::TimeSpan::FromHours(codeHours));
    const auto outbox = call.options.dataFolder / "outbox";
    std::filesystem::create_directories(outbox);
    // IsUsername lets no slash into a name, so the file stays directly in the outbox; the ticks
    // keep mails of different moments apart.
    std::ofstream(outbox / fmt::format("{}-{}.txt", call.now.ticks, login->username))
        << fmt::format("To: {}\nSubject: Your Verdona Magnor password\n\nHello {},\n\n"
                       "Open /recover on the game's server and enter this code, which works once "
                       "within an hour, with a new password:\n\n    {}\n",
                       login->email, login->username, code);
    return nullptr;
}

Json ResetPassword(AnonymousCall& call) {
    const std::string& password = call.args.Text("password");
    // Comes before TakeRecovery, so a password of the wrong length does not cost the player the
    // code.
    if (password.size() < shortestPassword || password.size() > longestPassword) {
        throw Refusal("InvalidPassword", "A password has 6 to 100 characters");
    }
    const auto player =
        call.storage.TakeRecovery(HashSecret(NormalRecoveryCode(call.args.Text("code"))), call.now);
    // A code that yields no player and a player without a login both end in the refusal below.
    const auto login = player ? call.storage.LoginOf(*player) : std::nullopt;
    if (!login) {
        throw Refusal("InvalidCode", "The code is wrong, used or older than an hour", 400);
    }
    // The address and user name are carried over from the old row; only the hash is new.
    call.storage.PutLogin({login->player, login->email, login->username, HashPassword(password)});
    return nullptr;
}

Json GetEmailLogin(Call& call) {
    const auto login = call.storage.LoginOf(call.player.Key());
    // An account without a login is answered with two empty texts, not with a refusal.
    return {{"username", login ? login->username : ""}, {"email", login ? login->email : ""}};
}

const Endpoint endpoints[] = {
    {"GetEmailLogin", GetEmailLogin},
    {"AddUsernamePassword", AddUsernamePassword},
    {"LoginWithEmailAddress", LoginWithEmailAddress},
    {"LinkDevice", LinkDevice},
    {"SendAccountRecoveryEmail", SendAccountRecoveryEmail},
    {"ResetPassword", ResetPassword},
};

} // namespace
} // namespace server
