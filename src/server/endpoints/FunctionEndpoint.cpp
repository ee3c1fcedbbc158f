#include "server/Registry.h"

#include <fmt/format.h>

namespace server {
namespace {

using engine::Json;
using platform::FunctionResult;
using platform::ScriptError;

/// Carries a refusal that a function answered with, rather than threw, out of its attempt, so
/// that what the function changed before is undone just the same.
struct AnsweredRefusal {
    Json result;
};

FunctionResult Refused(const std::string& name, StatusStyle style, const Refusal& refusal) {
    if (style == StatusStyle::None) {
        return {nullptr, ScriptError{refusal.code, refusal.what(), name}};
    }
    Json result = {{"Status", style == StatusStyle::Text ? Json("Error") : Json(0)},
                   {"Message", refusal.what()}};
    if (style == StatusStyle::NumberAndMsg) {
        result["Msg"] = refusal.what();
    }
    return {std::move(result), std::nullopt};
}

/// Whether a function's own answer turns the call down, as its clients read it.
bool IsRefusal(StatusStyle style, const Json& result) {
    if (style == StatusStyle::None || !result.is_object() || !result.contains("Status")) {
        return false;
    }
    return result["Status"] == (style == StatusStyle::Text ? Json("Error") : Json(0));
}

Json ExecuteFunction(Call& call) {
    const std::string& name = call.args.Name("name");
    const Function* function = Function::Find(name);
    if (!function) {
        throw Refusal("FunctionNotFound", fmt::format("There is no server function \"{}\"", name),
                      404);
    }
    const Json argument = call.args.Has("argument") ? call.args.Object("argument") : Json();
    Call inner{{Arguments(argument), call.content, call.now, call.random, call.options,
                call.storage, call.address, call.newAccounts, call.sessions},
               call.player};

    // Every refusal, however a function comes to it, undoes all that the function did: no
    // function has to take care of that itself.
    FunctionResult outcome;
    try {
        call.storage.Attempt([&] {
            outcome.result = function->handler(inner);
            if (IsRefusal(function->style, outcome.result)) {
                throw AnsweredRefusal{std::move(outcome.result)};
            }
        });
    } catch (const Refusal& refusal) {
        outcome = Refused(name, function->style, refusal);
    } catch (AnsweredRefusal& refusal) {
        outcome.result = std::move(refusal.result);
    } catch (const StorageError&) {
        throw;
    } catch (const std::exception& error) {
        outcome.error = ScriptError{"ScriptError", error.what(), name};
        call.player.Record(JournalKind::ErrorReport, name, error.what());
    }
    return engine::ToJson(outcome);
}

/// A function that has a quick form, answered from what earlier calls kept.
std::optional<Json> QuickExecuteFunction(QuickCall& call) {
    try {
        const Function* function = Function::Find(call.args.Name("name"));
        if (!function || !function->quick || !call.args.Has("argument")) {
            return std::nullopt;
        }
        QuickCall inner{Arguments(call.args.Object("argument")), call.player, call.now,
                        call.documents};
        std::optional<Json> result = function->quick(inner);
        if (!result || IsRefusal(function->style, *result)) {
            return std::nullopt;
        }
        return engine::ToJson(FunctionResult{std::move(*result), std::nullopt});
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

const Endpoint endpoint{"ExecuteFunction", ExecuteFunction, QuickExecuteFunction};

} // namespace
} // namespace server
