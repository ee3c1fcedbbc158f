/*
 * Turns upgrade levels into display text: a level picks an entry from the economy tables, a
 * `Notation` writes it with sprite, sign and unit, and translated terms give the words around it.
 * Building and global cards find their notation in one table of wordings and their numbers through
 * their upgrade family; investments find both by group. The tables are handed in by the caller, so
 * a live event's lists are read the same way as the main game's.
 */
#include "game/cards/CardTexts.h"

#include "engine/Numbers.h"
#include "game/core/InvestmentUpgrade.h"
#include "game/core/UpgradeFamily.h"
#include "game/production/LineNames.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game::CardTexts {
namespace {

/// How a worth is written: "<sprite=6>x4", "<sprite=1>+20%".
struct Notation {
    int sprite = 0;
    std::string_view sign;
    std::string_view unit;

    std::string Write(float worth, std::string_view color = "") const {
        return fmt::format("<sprite={}>{}{}{}{}", sprite, color, sign, engine::ToText(worth), unit);
    }
    // With `speed`, 2 to 4 gives "<sprite=6>x2 <sprite=0> <sprite=6><color=#42FF62>x4". The colour
    // tag stays open, so the rise belongs at the end of a string.
    std::string WriteRise(float from, float to, std::string_view between = " <sprite=0> ") const {
        return Write(from).append(between).append(Write(to, "<color=#42FF62>"));
    }
};

struct Wording {
    /// A card's id or, for all the others, its effect.
    std::string_view key;
    // `UpgradeEffect` writes with this one, `MaxEffect` with `atEnd` and `Step` with `counted`,
    // because an effect may look different in each: MagicChance counts with a plus sign but shows
    // its rise without one.
    Notation rise;
    Notation atEnd;
    Notation counted;
    std::string_view counterType;
    // Names the effect in titles. `headingTerm` goes above the pop-up's description and may
    // differ, as "Storage" and "Factory Storage" do.
    std::string_view titleTerm;
    int headingSprite;
    std::string_view headingTerm;
};

constexpr Notation speed{6, "x", ""};
constexpr Notation speedShare{6, "+", "%"};
constexpr Notation power{5, "x", ""};
constexpr Notation workers{8, "x", ""};
constexpr Notation workersShare{8, "+", "%"};
constexpr Notation chance{3, "", "%"};
constexpr Notation addedChance{3, "+", "%"};
constexpr Notation magic{4, "x", ""};
constexpr Notation cash{1, "+", "%"};
constexpr Notation storage{9, "+", ""};
constexpr Notation lanes{2, "+", ""};
constexpr Notation trains{7, "+", ""};

/// The first row that fits holds.
constexpr Wording wordings[]{
    {"B4Speed", speedShare, speedShare, speedShare, "FactorySpeed", "Speed", 6, "Speed"},
    {"B5Speed", speedShare, speedShare, speedShare, "TrainSpeed", "Speed", 6, "Speed"},
    {"B5Workers", workers, workers, workers, "TrainWorkers", "Workers", 8, "Workers"},
    {"GMagicChance", addedChance, addedChance, addedChance, "MagicChance", "Magic", 3, "Magic"},
    {"GMagicPower", magic, magic, magic, "MagicPower", "Magic Amount", 4, "Magic Amount"},
    {"GCash", cash, addedChance, cash, "Cash", "Cash", 1, "Cash"},
    {"Speed", speed, speed, speed, "Speed", "Speed", 6, "Speed"},
    {"Power", power, power, power, "Power", "Amount", 5, "Amount"},
    {"Workers", workers, workers, workers, "Workers", "Workers", 8, "Workers"},
    {"MagicChance", chance, chance, addedChance, "MagicChance", "Magic", 3, "Magic"},
    {"MagicPower", magic, {4, "", "%"}, magic, "MagicPower", "Magic Amount", 4, "Magic Amount"},
    {"Cash", cash, cash, cash, "Cash", "Cash", 1, "Cash"},
    {"Storage", storage, storage, storage, "FactoryStorage", "Storage", 1, "Factory Storage"},
    {"Line", lanes, lanes, lanes, "FactoryLine", "Production Line", 1, "Factory Line"},
    {"Train", trains, trains, trains, "TrainLine", "Trains", 1, "Trains"},
};

/// By `CardInfo::building`.
constexpr std::array<std::string_view, 6> placeTerms{"Global", "Greenhouse", "Laboratory",
                                                     "Bakery", "Factory",    "Train Depot"};

// A row for an id must stand above the row for that card's effect, or the effect's row would win:
// a worth of 20 is "+20%" by the B4Speed row but "x20" by the Speed row. Each card passed in needs
// a row that fits, since the result of the search is dereferenced unchecked.
const Wording& WordingOf(const CardInfo& card) {
    return *std::ranges::find_if(wordings, [&card](const Wording& wording) {
        return wording.key == card.id || wording.key == card.effect;
    });
}

// With three entries, level 5 reads index 2 and level -1 reads index 0. An empty list must be
// caught before the clamp, whose upper bound would be -1, below its lower one.
float Entry(const std::vector<int>& list, int level) {
    const int last = static_cast<int>(list.size()) - 1;
    return list.empty() ? 0 : static_cast<float>(list[std::clamp(level, 0, last)]);
}

// The opening text drops the fraction of `before`: 2.5 in the notation `power` opens as
// "<sprite=5>x2".
UpgradeStep StepOf(Notation notation, float before, float after, std::string_view counterType) {
    return {engine::ToInt(before), engine::ToInt(after), notation.Write(std::trunc(before)),
            counterType};
}

struct InvestmentWording {
    Notation notation;
    std::string_view counterType;
};

InvestmentWording WordingOf(InvestmentGroup group) {
    if (group == InvestmentGroup::Industry) {
        return {power, "InvestmentCashMulti"};
    }
    if (group == InvestmentGroup::Workers) {
        return {workersShare, "InvestmentWorkers"};
    }
    // Every group but Industry and Workers ends up here.
    return {cash, "InvestmentCashPercent"};
}

} // namespace

float Worth(const CardInfo& card, const Tables& tables, int level) {
    // The family holds a pointer to a member of the tables, which picks this card's list out of
    // whichever tables are given. The card must have a family, as the look-up is not checked.
    return Entry(tables.*FindUpgradeFamily(card.id)->effects, level);
}

std::string Title(const CardInfo& card) {
    // `at` throws for a building number outside 0 to 5.
    return Title(card, placeTerms.at(card.building));
}

std::string Title(const CardInfo& card, std::string_view placeTerm) {
    return platform::Translate(
        "Card Title", {{"place", platform::Translate(placeTerm)}, {"effect", EffectName(card)}});
}

std::string ShownName(const CardInfo& card, std::string_view registryName) {
    if (card.kind == CardKind::Investment) {
        return platform::Translate("Investment Card Name",
                                   {{"investment", platform::Translate(card.investment)}});
    }
    // For "Pots Speed" with the effect "Speed", the place is the first 10 - 5 - 1 = 4 characters,
    // "Pots". A name built any other way falls back to the title by building.
    if (!registryName.ends_with(" " + card.effect)) {
        return Title(card);
    }
    // The registry names a card after its line or building and its effect.
    const std::string place(registryName.substr(0, registryName.size() - card.effect.size() - 1));
    const std::string line = LocalLineName(place);
    const std::string effect = card.effect == "Power" ? "Line Card Power" : card.effect;
    // The place may be a line's name or a term of its own. If neither is known, or the effect has
    // no term, the general title replaces a half-translated one.
    if ((line.empty() && !platform::HasTerm(place)) || !platform::HasTerm(effect)) {
        return Title(card);
    }
    return platform::Translate("Card Title",
                               {{"place", line.empty() ? platform::Translate(place) : line},
                                {"effect", platform::Translate(effect)}});
}

std::string Description(const CardInfo& card) {
    // B5Speed is looked up under a key spelt differently from the pattern of the others, so
    // changing the spelling here alone would ask for another term.
    return platform::Translate(card.id == "B5Speed" ? "B5SpeedDescrption"
                                                    : card.id + "Description");
}

const std::string& EffectName(const CardInfo& card) {
    return platform::Translate(WordingOf(card).titleTerm);
}

std::string UpgradeEffect(const CardInfo& card, const Tables& tables, int level) {
    // At the last entry `level + 1` reads that same entry again, so the rise would show two equal
    // worths; callers use `MaxEffect` there.
    return UpgradeEffect(card, Worth(card, tables, level), Worth(card, tables, level + 1));
}

std::string UpgradeEffect(const CardInfo& card, float now, float next) {
    return WordingOf(card).rise.WriteRise(now, next);
}

std::string MaxEffect(const CardInfo& card, const Tables& tables, int level) {
    return WordingOf(card).atEnd.Write(Worth(card, tables, level));
}

UpgradeStep Step(const CardInfo& card, const Tables& tables, int level) {
    const Wording& wording = WordingOf(card);
    return StepOf(wording.counted, Worth(card, tables, level), Worth(card, tables, level + 1),
                  wording.counterType);
}

std::string DescriptionPrefix(const CardInfo& card) {
    const Wording& wording = WordingOf(card);
    return fmt::format("<size=125%><sprite={}><color=#00B8FF>{} {}</size></color>\n",
                       wording.headingSprite, platform::Translate(wording.headingTerm),
                       ScriptLocalization::Upgrade());
}

std::string InvestmentEffect(std::string_view name, float base, const Tables& tables, int level) {
    const InvestmentGroup group = GroupOfInvestment(name);
    const std::vector<int>& effects = InvestmentEffects(group, tables);
    const Notation notation = WordingOf(group).notation;
    const float now = Entry(effects, level);
    // The signed size makes an empty list count as ended, because -1 is never above the level; an
    // unsigned size would wrap to a huge number. With three entries, level 2 is the last and a
    // single worth is written instead of a rise.
    if (level >= std::ssize(effects) - 1) {
        return notation.Write(group == InvestmentGroup::Industry ? base + now : now);
    }
    const float added = group == InvestmentGroup::Residential ? 0 : base;
    const float next = added + Entry(effects, level + 1);
    return group == InvestmentGroup::Workers ? notation.WriteRise(added + now, next, " ")
                                             : notation.WriteRise(added + now, next);
}

UpgradeStep InvestmentStep(std::string_view name, float base, const Tables& tables, int level) {
    const InvestmentGroup group = GroupOfInvestment(name);
    const std::vector<int>& effects = InvestmentEffects(group, tables);
    const auto [notation, counterType] = WordingOf(group);
    const float added = group == InvestmentGroup::Commercial ? base : 0;
    return StepOf(notation, added + Entry(effects, level), added + Entry(effects, level + 1),
                  counterType);
}

} // namespace game::CardTexts
