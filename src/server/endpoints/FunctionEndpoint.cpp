#include "server/Registry.h"

#include <fmt/format.h>

namespace server {
namespace {

using engine::Json;
using platform::FunctionResult;
using platform::ScriptError;

FunctionResult Refused(const std::string& name, StatusStyle style, const Refusal& refusal) {
    if (style == StatusStyle::None) {
        return {nullptr, ScriptError{refusal.code, refusal.what(), name}};
    }
    const Json status = style == StatusStyle::Text ? Json("Error") : Json(0);
    return {{{"Status", status}, {"Message", refusal.what()}}, std::nullopt};
}

Json ExecuteFunction(Call& call) {
    const std::string& name = call.args.Name("name");
    const Function* function = Function::Find(name);
    if (!function) {
        throw Refusal("FunctionNotFound", fmt::format("There is no server function \"{}\"", name),
                      404);
    }
    const Json argument = call.args.Has("argument") ? call.args.Object("argument") : Json();
    Call inner{
        {Arguments(argument), call.content, call.now, call.random, call.options, call.storage},
        call.player};

    FunctionResult outcome;
    try {
        call.storage.Attempt([&] { outcome.result = function->handler(inner); });
    } catch (const Refusal& refusal) {
        outcome = Refused(name, function->style, refusal);
    } catch (const StorageError&) {
        throw;
    } catch (const std::exception& error) {
        outcome.error = ScriptError{"ScriptError", error.what(), name};
        call.player.Record(JournalKind::ErrorReport, name, error.what());
    }
    return engine::ToJson(outcome);
}

const Endpoint endpoint{"ExecuteFunction", ExecuteFunction};

} // namespace
} // namespace server
