/*
 * Keeps the tables that map a name to its server function or endpoint. Constructing a `Function`
 * or an `Endpoint` copies it into the table of its own type, and `Find` hands out a pointer into
 * that table, or null for an unknown name. The tables have no lock, so registration has to be over
 * before other threads look names up.
 */
#include "server/Registry.h"

namespace server {

namespace {

template <typename Entry> std::map<std::string, Entry>& Entries() {
    // Built on first use, so constants in other source files can register during static
    // initialization, whatever order those files are initialized in.
    static std::map<std::string, Entry> entries;
    return entries;
}

template <typename Entry> void Register(const std::string& name, const Entry& entry) {
    // `emplace` leaves an existing entry alone and reports it. A function and an endpoint may
    // share a name, as each type has its own table.
    if (!Entries<Entry>().emplace(name, entry).second) {
        throw std::logic_error("\"" + name + "\" is registered twice");
    }
}

template <typename Entry> const Entry* Lookup(const std::string& name) {
    const auto found = Entries<Entry>().find(name);
    return found == Entries<Entry>().end() ? nullptr : &found->second;
}

} // namespace

engine::Json TextSuccess() {
    return {{"Status", "Success"}};
}

engine::Json NumberSuccess(const std::string& message) {
    return {{"Status", 1}, {"Message", message}};
}

Function::Function(const std::string& name, StatusStyle style, Handler handler, QuickHandler quick)
    : style(style), handler(handler), quick(quick) {
    Register(name, *this);
}

const Function* Function::Find(const std::string& name) {
    return Lookup<Function>(name);
}

std::vector<std::string> Function::Names() {
    std::vector<std::string> names;
    for (const auto& [name, function] : Entries<Function>()) {
        names.push_back(name);
    }
    return names;
}

Endpoint::Endpoint(const std::string& name, Handlers handler, QuickHandler quick)
    : handler(handler), quick(quick) {
    Register(name, *this);
}

const Endpoint* Endpoint::Find(const std::string& name) {
    return Lookup<Endpoint>(name);
}

void RequireNotBanned(const Player& player) {
    if (player.Banned()) {
        throw Refusal("AccountBanned", "The account making this request is currently banned", 403);
    }
}

} // namespace server
