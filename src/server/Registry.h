#pragma once

#include "engine/Json.h"
#include "engine/Random.h"
#include "server/AccountLimit.h"
#include "server/Arguments.h"
#include "server/Content.h"
#include "server/DocumentCache.h"
#include "server/Player.h"
#include "server/Refusal.h"
#include "server/ServiceOptions.h"
#include "server/SessionCache.h"

#include <variant>

// All that a file of server functions or endpoints needs. Such a file announces its handlers with
// constants of the types `Function` and `Endpoint`; nothing else refers to it.
namespace server {

/// What a handler works with that reads only what is the same for every player. It needs a session
/// but no transaction, and runs alongside other calls.
struct ContentCall {
    Arguments args;
    const Content& content;
    engine::DateTime now;
};

/// What a handler works with that runs before anyone is logged in.
struct AnonymousCall {
    Arguments args;
    const Content& content;
    engine::DateTime now;
    engine::Random& random;
    const ServiceOptions& options;
    Storage& storage;
    /// Where the call came from; empty for one from within the process.
    const std::string& address;
    AccountLimit& newAccounts;
    SessionCache& sessions;
    /// The time the rivals' standings that grow with the clock stand at; a board whose rivals are
    /// brought up to date by its readers is brought to the same time, so that it reads as if all
    /// of them grew together.
    engine::DateTime rivalsGrown;
};

/// What a handler works with. It runs inside the call's transaction.
struct Call : AnonymousCall {
    Player& player;
};

/// What the quick form of a call works with: no transaction and no database, only what earlier
/// calls of the same player kept (`Player::Derive`). It runs alongside other calls, for a player
/// whose session is known.
struct QuickCall {
    Arguments args;
    PlayerKey player;
    engine::DateTime now;
    const DocumentCache& documents;
};

/// Returns the call's result, null for none.
using Handler = engine::Json (*)(Call&);
/// Answers from what was kept, or gives nothing, and the call then runs in full. It changes
/// nothing, and refuses nothing: a call it cannot answer, a refused one included, runs in full.
using QuickHandler = std::optional<engine::Json> (*)(QuickCall&);
using AnonymousHandler = engine::Json (*)(AnonymousCall&);
using ContentHandler = engine::Json (*)(ContentCall&);
/// The same, for an answer large enough that it is written as text without a tree in between.
using ContentTextHandler = std::string (*)(ContentCall&);
/// A player's call whose answer is written as text without a tree in between.
using TextHandler = std::string (*)(Call&);

/// How a server function tells the client of a `Refusal`.
enum class StatusStyle {
    Text,   ///< {"Status": "Error", "Message": ...}
    Number, ///< {"Status": 0, "Message": ...}
    /// {"Status": 0, "Message": ..., "Msg": ...}, for clients that read the reason from "Msg".
    NumberAndMsg,
    None, ///< No result, and the reason as a script error: for answers that have no status.
};

/// {"Status": "Success"}, to which a function adds its own keys.
engine::Json TextSuccess();
/// {"Status": 1, "Message": message}, likewise.
engine::Json NumberSuccess(const std::string& message = "Success");

/// Registers a server function, which clients run through "ExecuteFunction".
struct Function {
    Function(const std::string& name, StatusStyle style, Handler handler,
             QuickHandler quick = nullptr);

    static const Function* Find(const std::string& name);
    /// Every registered function, in name order.
    static std::vector<std::string> Names();

    StatusStyle style;
    Handler handler;
    QuickHandler quick;
};

/// Registers an endpoint. It needs a session unless its handler takes an `AnonymousCall`.
struct Endpoint {
    using Handlers =
        std::variant<Handler, AnonymousHandler, ContentHandler, ContentTextHandler, TextHandler>;

    Endpoint(const std::string& name, Handlers handler, QuickHandler quick = nullptr);

    static const Endpoint* Find(const std::string& name);

    Handlers handler;
    QuickHandler quick;
};

/// Refuses the call if the player is banned.
void RequireNotBanned(const Player& player);

} // namespace server
