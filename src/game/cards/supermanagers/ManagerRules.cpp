/*
 * Holds the rules for super managers as free functions without state of their own: drawing and
 * merging them, telling their state and ordering them for display. A roll gives a rarity and a
 * type, from which Draw takes the remaining values out of the settings tables. Those tables are
 * read by composed keys such as "EpicMin", and MissingKeys lists the ones that are absent, so it
 * belongs before any draw. Times are judged by the clock each manager carries.
 */
#include "game/cards/supermanagers/ManagerRules.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/core/TextCase.h"

#include <fmt/format.h>

#include <cmath>

namespace game::ManagerRules {
namespace {

using Table = engine::OrderedMap<std::string, int>;

// The first and the last entry of each list are never drawn.
constexpr std::array firstNames{"Adara",  "Aeron",    "Aileen",    "Albion",   "Astra",   "Aurora",
                                "Bara",   "Bronwyn",  "Bloom",     "Corbin",   "Dominic", "Evander",
                                "Fae",    "Griffin",  "Lancealot", "Lorcan",   "Lucina",  "Luna",
                                "Merlin", "Mirian",   "Moon",      "Morrigan", "Nox",     "Oberon",
                                "Olwyn",  "Percival", "Rosina",    "Rune",     "Sage",    "Sybella",
                                "Scythe", "Tarian",   "Uriens",    "Uther",    "Willow",  "Zella"};
// The leading space separates the surname from the first name, as NameGenerator adds none. The one
// entry without it is the first, which is not drawn.
constexpr std::array surnames{
    "Acornwhistle", " Barleybrook", " Bramblefoot", " Cinderpot",  " Cloverleap", " Dewcatcher",
    " Dimplemoss",  " Emberseed",   " Fernwhisk",   " Fiddlestem", " Glimmerbud", " Hazelpuff",
    " Honeyspade",  " Ivytangle",   " Kettlefern",  " Larkpetal",  " Mossbutton", " Mossbutton",
    " Nettlewink",  " Oakenpipe",   " Pebbletoe",   " Puddlehop",  " Quillroot",  " Rootwhistle",
    " Sproutwick",  " Thistlecap",  " Toadflax",    " Tumbleleaf", " Underbough", " Wickerbloom",
    " Worrywart",   " Yarrowgate"};
static_assert(firstNames.size() == 36 && surnames.size() == 32);

/// By rarity; the upper end is excluded.
constexpr std::array<std::pair<int, int>, 3> idRanges{
    {{100'000, 1'000'000}, {1'000'000, 10'000'000}, {10'000'000, 99'000'000}}};

// The upper end is excluded, so of 36 names the indexes 1 to 34 can come up.
template <size_t count> std::string DrawInner(const std::array<const char*, count>& names) {
    return names.at(engine::RandomRange(1, static_cast<int>(count) - 1));
}

// Max itself is not drawn: a Min of 2 and a Max of 5 give 2, 3 or 4. Both keys must be present.
int DrawWithin(const Table& bounds, int rarity) {
    const std::string prefix(rarities.at(rarity));
    return engine::RandomRange(bounds.at(prefix + "Min"), bounds.at(prefix + "Max"));
}

} // namespace

// Accepts a rarity as the tables spell it and in lower case, as RarityOfRoll returns it. Other
// spellings, such as "EPIC", give nothing.
std::optional<int> RarityIndex(std::string_view word) {
    for (int index = 0; index < std::ssize(rarities); ++index) {
        if (word == rarities[index] || word == LowerCase(rarities[index])) {
            return index;
        }
    }
    return std::nullopt;
}

// Reports each gap as table and key, for instance "PowerVariables/EpicMax". An empty result means
// that the keys listed here are all present; their values are not checked.
std::vector<std::string> MissingKeys(const SuperManagerSettings& settings) {
    std::vector<std::string> missing;
    const auto require = [&missing](std::string_view name, const Table& table,
                                    const std::string& key) {
        if (!table.contains(key)) {
            missing.push_back(fmt::format("{}/{}", name, key));
        }
    };
    for (const std::string_view rarity : rarities) {
        require("Chances", settings.Chances, std::string(rarity));
        for (const char* end : {"Min", "Max"}) {
            const std::string key = std::string(rarity) + end;
            require("PowerVariables", settings.PowerVariables, key);
            require("SpeedVariables", settings.SpeedVariables, key);
            require("MagicVariables", settings.MagicVariables, key);
            require("TimeVariables", settings.TimeVariables, key);
        }
    }
    // The last step is included.
    for (int step = 0; step <= lastPriceStep; ++step) {
        require("Prices", settings.Prices, std::to_string(step));
    }
    return missing;
}

// The chances add up as bounds, each included in its own band. With Uncommon 70 and Epic 25, rolls
// up to 70 are uncommon, 71 to 95 epic and the rest legendary. The Legendary chance itself is not
// read.
std::string RarityOfRoll(const SuperManagerSettings& settings, int roll) {
    const int uncommon = settings.Chances.at("Uncommon");
    if (roll <= uncommon) {
        return "uncommon";
    }
    return roll <= uncommon + settings.Chances.at("Epic") ? "epic" : "legendary";
}

// Over rolls from 1 to 100 this gives 35 Power, 35 Magic and 30 Speed.
std::string TypeOfRoll(int roll) {
    if (roll <= 35) {
        return "Power";
    }
    return roll <= 70 ? "Magic" : "Speed";
}

std::string NameGenerator() {
    std::string name = DrawInner(firstNames);
    return name += DrawInner(surnames);
}

SuperManagerModel Draw(const SuperManagerSettings& settings, std::string_view rarity,
                       const std::string& type) {
    // An unknown rarity throws here, before anything is drawn.
    const int index = RarityIndex(rarity).value();
    // Any type other than Power and Speed takes the Magic table, but the manager keeps the type as
    // given.
    const Table& multipliers = type == "Power"   ? settings.PowerVariables
                               : type == "Speed" ? settings.SpeedVariables
                                                 : settings.MagicVariables;
    SuperManagerModel manager;
    manager.Rarity = rarity;
    manager.Type = type;
    // The ranges do not overlap, so a drawn id also tells the rarity. Nothing here checks whether
    // the id is already taken.
    manager.Id = engine::RandomRange(idRanges.at(index).first, idRanges.at(index).second);
    manager.Time = DrawWithin(settings.TimeVariables, index);
    manager.Multiplier = DrawWithin(multipliers, index);
    manager.DisplayName = NameGenerator();
    return manager;
}

// Needs at least one source, because the rarity is taken from the last. Time and multiplier are
// half the sum, rounded up: 5 and 8 give 6.5 and so 7. That is the average for exactly two
// sources.
SuperManagerModel Merged(const std::vector<Manager>& sources, const std::string& type) {
    double time = 0;
    double multiplier = 0;
    for (const Manager& source : sources) {
        time += source->Time;
        multiplier += source->Multiplier;
    }
    SuperManagerModel manager;
    manager.Rarity = sources.back()->Rarity;
    manager.Type = type;
    manager.Id = engine::RandomRange(100, 1'000'000);
    manager.Time = engine::ToInt(std::ceil(time / 2));
    manager.Multiplier = engine::ToInt(std::ceil(multiplier / 2));
    manager.DisplayName = NameGenerator() + "*";
    return manager;
}

// The manager's time is its stored start plus the seconds counted since, not the device's clock.
engine::DateTime Clock(const SuperManagerModel& manager) {
    return manager.SetTime.AddSeconds(manager.CurrentTimer);
}

// Each end belongs to the next state: at EndTime exactly the manager is cooling down, and at
// CooldownEndTime it is ready.
State StateOf(const SuperManagerModel& manager) {
    const engine::DateTime clock = Clock(manager);
    if (clock < manager.EndTime) {
        return State::Active;
    }
    return clock < manager.CooldownEndTime ? State::Cooldown : State::Ready;
}

int CooldownMinutes(const SuperManagerSettings& settings, const SuperManagerModel& manager) {
    const std::optional<int> rarity = RarityIndex(manager.Rarity);
    // Indexed by rarity, so the order must be that of the rarities. An epic factor of 1.5 and a
    // time of 10 give 15 minutes; an unknown rarity gives 1.
    const std::array factors{static_cast<float>(settings.BaseCooldown), settings.EpicCooldown,
                             settings.LegendaryCooldown};
    return rarity ? engine::ToInt(factors.at(*rarity) * static_cast<float>(manager.Time)) : 1;
}

int SkipPrice(double secondsLeft) {
    constexpr int cooldownPricePerMinute = 1;
    // Five is the least price: 120 seconds cost 5 and 600 seconds cost 10. Time already run out
    // costs 5 as well.
    return cooldownPricePerMinute * std::max(5, engine::ToInt(secondsLeft / 60));
}

std::vector<Manager> DisplayOrder(const std::vector<Manager>& roster) {
    // Reversing first and then sorting stably puts the later of two equals in front. The roster
    // epic A, cooling legendary B, epic C becomes C, A, B.
    std::vector<Manager> order(roster.rbegin(), roster.rend());
    std::ranges::stable_sort(order, std::greater(), [](const Manager& manager) {
        if (manager->IsNew) {
            // One above the highest rarity index, so new managers lead, even one that is cooling
            // down. Other cooling managers get -1 and go last.
            return static_cast<int>(rarities.size());
        }
        return StateOf(*manager) == State::Cooldown ? -1 : RarityIndex(manager->Rarity).value_or(0);
    });
    return order;
}

} // namespace game::ManagerRules
