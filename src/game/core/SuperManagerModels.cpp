/*
 * Builds a SuperManagerModel from a JSON object whose values may be strings or plain JSON values.
 * MemberText first turns each member into text, and the parsers then work on that text alone.
 * Required turns a failed parse into an error that names the member, while dates and the timer
 * fall back to zero.
 */
#include "game/core/SuperManagerModels.h"

#include "engine/Numbers.h"
#include "game/core/TextCase.h"

namespace game {
namespace {

// A missing key throws, but null becomes empty text: fine for a name, an error for a flag. Other
// values are written out as JSON, so `true` and "true" read alike.
std::string MemberText(const engine::Json& object, const std::string& key) {
    if (!object.contains(key)) {
        throw engine::JsonError("is missing", key);
    }
    const engine::Json& member = object.at(key);
    if (member.is_null()) {
        return "";
    }
    return member.is_string() ? member.get<std::string>() : engine::DumpJson(member);
}

std::optional<bool> ParseFlag(std::string_view text) {
    if (EqualsIgnoringCase(text, "true")) {
        return true;
    }
    return EqualsIgnoringCase(text, "false") ? std::optional(false) : std::nullopt;
}

template <class Parse> auto Required(const engine::Json& object, const char* key, Parse parse) {
    const auto value = parse(MemberText(object, key));
    // Tests whether there is a value, not what it is: a parsed `false` or 0 passes.
    if (!value) {
        throw engine::JsonError("cannot be read", key);
    }
    return *value;
}

engine::DateTime DateOrNever(const engine::Json& object, const char* key) {
    return engine::DateTime::Parse(MemberText(object, key)).value_or(engine::DateTime{});
}

} // namespace

SuperManagerModel SuperManagerModel::FromObject(const engine::Json& object) {
    SuperManagerModel model;
    model.IsAssigned = Required(object, "IsAssigned", ParseFlag);
    model.IsNew = Required(object, "IsNew", ParseFlag);
    model.Id = Required(object, "Id", engine::ParseInt);
    model.DisplayName = MemberText(object, "DisplayName");
    model.IconName = MemberText(object, "IconName");
    model.Rarity = MemberText(object, "Rarity");
    model.Type = MemberText(object, "Type");
    model.Multiplier = Required(object, "Multiplier", engine::ParseInt);
    // Read as a double so that a fraction is accepted: 12.4 becomes 12.
    model.Time =
        engine::RoundToInt(static_cast<float>(Required(object, "Time", engine::ParseDouble)));
    model.SetTime = DateOrNever(object, "SetTime");
    model.EndTime = DateOrNever(object, "EndTime");
    model.CooldownEndTime = DateOrNever(object, "CooldownEndTime");
    model.CurrentTimer =
        static_cast<float>(engine::ParseDouble(MemberText(object, "CurrentTimer")).value_or(0));
    model.AssignedTo = MemberText(object, "AssignedTo");
    return model;
}

} // namespace game
