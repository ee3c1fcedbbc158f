/*
 * Computes export races and seasons from their numbers and the plan's first start, without storing
 * them. On top of that it builds two dated tables, the train events and the seasonal exports, each
 * either as a JSON tree or directly as text. The text can also come quoted and escaped, to stand
 * as a string within another JSON text. Tree and text list the same members, so a change to one
 * has to be made in the other.
 */
#include "server/export/ExportPlan.h"

#include "server/Content.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace server {
namespace {

using engine::DateTime;
using engine::Json;
using engine::TimeSpan;

// This must be above zero, since LatestRace divides by it.
TimeSpan RacePeriod(const ExportPlan& plan) {
    return TimeSpan::FromDays(plan.RaceEveryDays);
}

Json TiersForClient(const std::vector<Tier>& tiers) {
    return engine::ToJson(tiers);
}

} // namespace

const ExportPlan& ExportPlan::Of(const Content& content) {
    return content.Derived<ExportPlan>("ExportPlan", [](const Content& source) {
        return engine::FromJson<ExportPlan>(source.Table("ExportPlan"));
    });
}

std::string Race::Statistic() const {
    return fmt::format("Export Race {}", number);
}

std::string Season::Name() const {
    return fmt::format("Season {}", number);
}

// There is no space before the suffix: season 3 gives "Season 3Exports". SeasonOfStatistic takes
// exactly this form apart, so the two change together.
std::string Season::Statistic() const {
    return Name() + "Exports";
}

// Race 1 starts at the plan's first start; with a race every 7 days, race 3 starts 14 days later.
Race RaceNumbered(const ExportPlan& plan, int number) {
    const DateTime start =
        plan.FirstRaceStart + TimeSpan::FromSeconds(RacePeriod(plan).TotalSeconds() * (number - 1));
    return {number, start, start.AddHours(plan.RaceHours)};
}

// The latest race that has begun, even if it is over by now. With a race every 2 days, 5 days
// after the first start the quotient 2.5 is floored to 2, which gives race 3. Before the first
// start the answer is race 1, which has not begun.
Race LatestRace(const ExportPlan& plan, DateTime now) {
    const double periods =
        std::floor((now - plan.FirstRaceStart).TotalSeconds() / RacePeriod(plan).TotalSeconds());
    return RaceNumbered(plan, std::max(1, static_cast<int>(periods) + 1));
}

std::vector<Race> RacesAround(const ExportPlan& plan, DateTime now) {
    const int latest = LatestRace(plan, now).number;
    std::vector<Race> races;
    // Numbers below 1 are cut off: with race 2 the latest and three races wanted before it, the
    // list starts at race 1.
    for (int number = std::max(1, latest - plan.RacesBefore); number <= latest + plan.RacesAfter;
         ++number) {
        races.push_back(RaceNumbered(plan, number));
    }
    return races;
}

std::optional<Race> RunningRace(const ExportPlan& plan, DateTime now) {
    const Race latest = LatestRace(plan, now);
    // The latest race may be over or not yet begun, so it still has to be checked against the
    // moment.
    return latest.RunsAt(now) ? std::optional(latest) : std::nullopt;
}

Season SeasonNumbered(const ExportPlan& plan, int number) {
    // With 4 races per season, season 2 begins with race 5 and ends at the start of race 9. A
    // season thus ends the moment the next one starts, with no gap between them.
    const int first = (number - 1) * plan.RacesPerSeason + 1;
    return {number, RaceNumbered(plan, first).start,
            RaceNumbered(plan, first + plan.RacesPerSeason).start};
}

std::optional<Season> SeasonOfStatistic(const ExportPlan& plan, const std::string& statistic) {
    const auto number = NumberIn(statistic, "Season ", "Exports");
    return number ? std::optional(SeasonNumbered(plan, *number)) : std::nullopt;
}

// Reads the number that stands between a prefix and a suffix, or gives nothing unless the whole
// name has that form.
std::optional<int> NumberIn(const std::string& name, std::string_view prefix,
                            std::string_view suffix) {
    // The size test asks for at least one character between the two and keeps them from
    // overlapping in a short name.
    if (!name.starts_with(prefix) || !name.ends_with(suffix) ||
        name.size() <= prefix.size() + suffix.size()) {
        return std::nullopt;
    }
    int number = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size() - suffix.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // The digits must fill the whole space: "Season 3Exports" gives 3, while "Season 3xExports", a
    // number of 0 and one too large for an int give nothing.
    return error == std::errc() && end == last && number > 0 ? std::optional(number) : std::nullopt;
}

Season SeasonOf(const ExportPlan& plan, const Race& race) {
    // With 4 races per season, race 4 gives 3 / 4 + 1 = 1 and race 5 gives 4 / 4 + 1 = 2. This is
    // the inverse of the first race worked out in SeasonNumbered.
    return SeasonNumbered(plan, (race.number - 1) / plan.RacesPerSeason + 1);
}

std::vector<Season> SeasonsAround(const ExportPlan& plan, DateTime now) {
    const int current = SeasonOf(plan, LatestRace(plan, now)).number;
    std::vector<Season> seasons;
    // Two seasons back and one ahead: season 5 gives 3 to 6, and season 1 gives only 1 and 2.
    for (int number = std::max(1, current - 2); number <= current + 1; ++number) {
        seasons.push_back(SeasonNumbered(plan, number));
    }
    return seasons;
}

Json TrainEventsAt(const ExportPlan& plan, DateTime now) {
    Json events = Json::array();
    // Values that are no object are served as an empty one, so the member is an object in each
    // race.
    Json values = plan.TrainValues.is_object() ? plan.TrainValues : Json::object();
    for (const Race& race : RacesAround(plan, now)) {
        events.push_back({{"EventNumber", race.number},
                          {"EventStart", race.start.ToUsText()},
                          {"EventEnd", race.end.ToUsText()},
                          {"TrainValues", values}});
    }
    return {{"ExportEvents", std::move(events)}, {"Ranks", TiersForClient(plan.Ranks)}};
}

Json SeasonalExportsAt(const ExportPlan& plan, DateTime now) {
    Json seasons = Json::array();
    for (const Season& season : SeasonsAround(plan, now)) {
        // The dates here are in ISO form, unlike the US form of the train events, and the text
        // version keeps the same difference.
        seasons.push_back({{"Season", season.Name()},
                           {"SeasonStart", season.start.ToIso()},
                           {"SeasonEnd", season.end.ToIso()},
                           {"Ranks", TiersForClient(plan.SeasonRanks)}});
    }
    return {{"Seasons", std::move(seasons)}};
}

namespace {

/// A text that the dated tables repeat for every race or season, as it stands and escaped as
/// within a JSON text, so that neither is written again at each call.
struct KeptText {
    std::string text;
    std::string escaped;

    explicit KeptText(std::string kept) : text(std::move(kept)) {
        engine::detail::AppendQuoted(escaped, text);
        // AppendQuoted puts quotes around the text; they are cut off because the escaped form is
        // set into the middle of a longer string.
        escaped = escaped.substr(1, escaped.size() - 2);
    }
};

/// The trains' values and the races' ranks, and the seasons' ranks.
struct UndatedTexts {
    KeptText trainValues;
    KeptText ranks;
    KeptText seasonRanks;
};

const UndatedTexts& UndatedTextsOf(const Content& content) {
    // The plan is found before, for the content's derived values are made one at a time.
    const ExportPlan& plan = ExportPlan::Of(content);
    return content.Derived<UndatedTexts>("ExportPlanTexts", [&plan](const Content&) {
        // TrainValues follows the same rule as in TrainEventsAt, so that tree and text agree when
        // it is no object.
        return UndatedTexts{KeptText(engine::DumpJson(
                                plan.TrainValues.is_object() ? plan.TrainValues : Json::object())),
                            KeptText(engine::DumpJson(TiersForClient(plan.Ranks))),
                            KeptText(engine::DumpJson(TiersForClient(plan.SeasonRanks)))};
    });
}

/// A dated table's text as it stands, or quoted and escaped as the whole title data's answer
/// holds it: the same pieces either way, the kept ones already escaped. Escaping a text escapes
/// each of its characters alone, so the pieces escaped one by one make the whole escaped.
class DatedText {
public:
    explicit DatedText(bool quoted) : quoted(quoted) {
        if (quoted) {
            text += '"';
        }
    }

    // Adds plain JSON text, which is escaped here if the whole is quoted. A piece that is already
    // escaped must not come this way, or it would be escaped twice.
    void Add(std::string_view piece) {
        if (!quoted) {
            text += piece;
            return;
        }
        const size_t at = text.size();
        // The piece arrives with quotes of its own, and the one at its start and the one at its
        // end are removed again. Adding a"b leaves a\"b at the end of the text.
        engine::detail::AppendQuoted(text, piece);
        text.erase(at, 1);
        text.pop_back();
    }
    // Picks the form prepared beforehand, so a long text repeated for each race or season is
    // copied and not escaped again.
    void Add(const KeptText& kept) { text += quoted ? kept.escaped : kept.text; }
    // The member is first written as ordinary JSON and then passed to Add. In a quoted text its
    // key and value are therefore escaped twice, once for each level.
    void AddMember(std::string_view key, std::string_view value) {
        std::string member;
        engine::detail::AppendQuoted(member, key);
        member += ':';
        engine::detail::AppendQuoted(member, value);
        Add(member);
    }

    // Closes the quotes and moves the text out, so it is called once, at the end.
    std::string Take() {
        if (quoted) {
            text += '"';
        }
        return std::move(text);
    }

private:
    bool quoted;
    std::string text;
};

std::string TrainEventsText(const Content& content, DateTime now, bool quoted) {
    const ExportPlan& plan = ExportPlan::Of(content);
    const UndatedTexts& undated = UndatedTextsOf(content);
    DatedText text(quoted);
    text.Add(R"({"ExportEvents":[)");
    bool first = true;
    for (const Race& race : RacesAround(plan, now)) {
        // The exchange yields true only the first time, so a comma stands before each race but the
        // first.
        text.Add(std::exchange(first, false) ? R"({"EventNumber":)" : R"(,{"EventNumber":)");
        text.Add(std::to_string(race.number));
        text.Add(",");
        text.AddMember("EventStart", race.start.ToUsText());
        text.Add(",");
        text.AddMember("EventEnd", race.end.ToUsText());
        text.Add(R"(,"TrainValues":)");
        text.Add(undated.trainValues);
        text.Add("}");
    }
    text.Add(R"(],"Ranks":)");
    text.Add(undated.ranks);
    text.Add("}");
    return text.Take();
}

std::string SeasonalExportsText(const Content& content, DateTime now, bool quoted) {
    const ExportPlan& plan = ExportPlan::Of(content);
    const UndatedTexts& undated = UndatedTextsOf(content);
    DatedText text(quoted);
    text.Add(R"({"Seasons":[)");
    bool first = true;
    for (const Season& season : SeasonsAround(plan, now)) {
        // The comma is placed as in the train events: before each season but the first.
        text.Add(std::exchange(first, false) ? "{" : ",{");
        text.AddMember("Season", season.Name());
        text.Add(",");
        text.AddMember("SeasonStart", season.start.ToIso());
        text.Add(",");
        text.AddMember("SeasonEnd", season.end.ToIso());
        text.Add(R"(,"Ranks":)");
        text.Add(undated.seasonRanks);
        text.Add("}");
    }
    text.Add("]}");
    return text.Take();
}

} // namespace

std::string TrainEventsTextAt(const Content& content, DateTime now) {
    return TrainEventsText(content, now, false);
}

std::string TrainEventsQuotedAt(const Content& content, DateTime now) {
    return TrainEventsText(content, now, true);
}

std::string SeasonalExportsTextAt(const Content& content, DateTime now) {
    return SeasonalExportsText(content, now, false);
}

std::string SeasonalExportsQuotedAt(const Content& content, DateTime now) {
    return SeasonalExportsText(content, now, true);
}

// The factor on a train's value. Anything the plan leaves out, or gives as something other than a
// number, yields 1, which changes nothing.
double TrainValueFactor(const ExportPlan& plan, int train, int eventType) {
    const std::string key = fmt::format("Train{}", train);
    if (!plan.TrainValues.is_object() || !plan.TrainValues.contains(key)) {
        return 1;
    }
    const Json& entry = plan.TrainValues.at(key);
    // Type 0 reads "Sent" and any other type "Collected". If Train2 holds only a "Sent" of 1.5,
    // type 0 gives 1.5 and type 1 gives 1.
    const char* field = eventType == 0 ? "Sent" : "Collected";
    return entry.contains(field) && entry.at(field).is_number() ? entry.at(field).get<double>() : 1;
}

} // namespace server
