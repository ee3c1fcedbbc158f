/*
 * Turns a line's internal name into its localized name, its description or an inline sprite tag.
 * The two texts share the lookup in TermsOf, whereas the tag comes from the resource info that
 * ResourceRef holds. A name that isn't found gets a fallback literal and raises no error, so
 * callers may pass names that are not lines.
 */
#include "game/production/LineNames.h"

#include "game/core/ResourceRef.h"
#include "game/shell/ScriptLocalization.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

using Terms = ScriptLocalization;

// Holding functions instead of texts lets the table be constexpr and puts off fetching a text
// until it is asked for.
struct LineTerms {
    std::string_view line;
    const std::string& (*name)();
    const std::string& (*description)();
};

// The keys must match the line names exactly, with case and spaces, as in "LED Lights". The term
// names follow no single pattern (Pots, Weed_Butter_name), so a new entry can't derive them from
// its key.
constexpr LineTerms lineTerms[] = {
    {"Plants", Terms::Plants_Name, Terms::Plants_Description},
    {"Clones", Terms::Clones_Name, Terms::Clones_Description},
    {"Seeds", Terms::Seeds_Name, Terms::Seeds_Description},
    {"Pots", Terms::Pots, Terms::Pots_Description},
    {"Water", Terms::Water_Name, Terms::Water_Description},
    {"Fertilizer", Terms::Fertilizer_Name, Terms::Fertilizer_Description},
    {"LED Lights", Terms::LED_Lights_Name, Terms::LED_Description},
    {"Fans", Terms::Fans_Name, Terms::Fans_Description},
    {"Air Conditioners", Terms::Air_Conditioners_Name, Terms::Air_Conditioners_Description},
    {"Fancy Lights", Terms::Fancy_Lights_Name, Terms::Fancy_Lights_Description},
    {"Grow Rooms", Terms::Grow_Rooms_Name, Terms::Grow_Rooms_Description},
    {"Warehouses", Terms::Warehouses_Name, Terms::Warehouses_Description},
    {"Scientists", Terms::Scientists_Name, Terms::Scientists_Description},
    {"Kief", Terms::Kief_Name, Terms::Kief_Description},
    {"Hash", Terms::Hash_Name, Terms::Hash_Description},
    {"Honey Oil", Terms::Honey_Name, Terms::Honey_Oil_Description},
    {"Cherry Oil", Terms::Cherry_Oil_Name, Terms::Cherry_Oil_Description},
    {"Vaporizers", Terms::Vaporizer_Name, Terms::Vaporizer_Description},
    {"BH Oil", Terms::BH_Oil_Name, Terms::BH_OIil_Description},
    {"Wax", Terms::Wax_Name, Terms::Wax_Description},
    {"Shatter", Terms::Shatter_Name, Terms::Shatter_Description},
    {"Clear", Terms::Clear_Name, Terms::Clear_Description},
    {"Ovens", Terms::Ovens_Name, Terms::Ovens_Description},
    {"Labs", Terms::Labs_Name, Terms::Labs_Description},
    {"Grannies", Terms::Grannies_Name, Terms::Grannies_Description},
    {"Cookies", Terms::Cookies_Name, Terms::Cookies_Description},
    {"Weed Butter", Terms::Weed_Butter_name, Terms::Weed_Butter_Description},
    {"Cannaflour", Terms::Cannaflour_Name, Terms::Cannaflour_Description},
    {"Honey", Terms::Honey_Name, Terms::Honey_Description},
    {"Brownies", Terms::Brownies_Name, Terms::Brownies_Description},
    {"Cakes", Terms::Cakes_Name, Terms::Cakes_Description},
    {"Donuts", Terms::Donuts, Terms::Donuts_Description},
    {"Chocolate", Terms::Chocolate_Name, Terms::Chocolate_Description},
    {"Muffins", Terms::Muffins_Name, Terms::Muffins_Description},
    {"Marshmellows", Terms::Marshmellows_Name, Terms::Marshmellows_Description},
    {"Pot Pies", Terms::Pot_Pies_name, Terms::Pot_Pies_Description},
};

// Returns null for an unknown name. Otherwise the pointer leads into the constant table and stays
// valid for the whole run. The search is linear, so the order of entries doesn't matter while keys
// are unique.
const LineTerms* TermsOf(std::string_view line) {
    const auto found = std::ranges::find(lineTerms, line, &LineTerms::line);
    return found == std::end(lineTerms) ? nullptr : found;
}

} // namespace

// Returns a copy, so the result doesn't depend on the string that the term function refers to.
std::string LocalLineName(std::string_view name) {
    const LineTerms* terms = TermsOf(name);
    return terms ? terms->name() : "";
}

std::string LocalLineDescription(std::string_view name) {
    const LineTerms* terms = TermsOf(name);
    return terms ? terms->description() : "";
}

std::string InlineSpriteOf(std::string_view name) {
    const ResourceInfo* info = ResourceRef::FindBusinessResourceInfo(name);
    // 0 is a valid sprite number and a negative one means no sprite: 3 gives "<sprite=3>", -1 the
    // fallback.
    return info && info->InLineID >= 0 ? "<sprite=" + std::to_string(info->InLineID) + ">" : "";
}

} // namespace game
