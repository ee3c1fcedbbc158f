/*
 * Places the runs of a live event in time and closes a player's event save once its run is over.
 * Runs come from a calendar fixed in the title data or, without one, are computed from the plan by
 * index, so no list of planned runs is stored. Settling reads the save, finds its run by instance
 * id, records a summary of what it earned and only then erases the event's documents.
 */
#include "server/events/EventCalendar.h"

#include "server/Content.h"
#include "server/Player.h"
#include "server/events/EventStandings.h"

#include <cmath>

namespace server::EventCalendar {
namespace {

constexpr const char* planTable = "EventPlan";
constexpr std::size_t mostSummaries = 50;
constexpr const char* unreadableSaveKey = "UnreadableEventPlayerSave";

// A missing key or a value that is no number counts as 0. The save must be an object, since
// value() throws on anything else.
double NumberIn(const engine::Json& save, const char* key) {
    const engine::Json value = save.value(key, engine::Json(0));
    return value.is_number() ? value.get<double>() : 0.0;
}

// The plan's timing in ready units. The events are only pointed at, so the JSON given to Read must
// outlive this.
struct Plan {
    engine::DateTime anchor;
    engine::TimeSpan length;
    engine::TimeSpan cycle;
    const engine::Json* events;
};

Plan Read(const engine::Json& plan) {
    const auto anchor = engine::DateTime::Parse(plan.at("Anchor").get<std::string>());
    const double days = plan.at("EventDays").get<double>();
    const double gap = plan.at("GapDays").get<double>();
    // The tests are written as !(days > 0) so that a value that is not a number fails them too.
    // The length of a cycle is a divisor later, so it must be above zero.
    if (!anchor || !(days > 0) || !(gap >= 0) || gap >= days || plan.at("Events").empty()) {
        throw std::runtime_error("EventPlan needs an anchor, runs of some days, a shorter gap and "
                                 "an event");
    }
    // Runs of 5 days with gaps of 2 give a cycle of 7: the runs start 0, 7 and 14 days after the
    // anchor.
    return {*anchor, engine::TimeSpan::FromDays(days), engine::TimeSpan::FromDays(days + gap),
            &plan.at("Events")};
}

// The index counts from 0 and must not be negative, while the instance id counts from 1. With
// three events, index 4 takes the event at position 1 and gets instance id 5.
EventRun Run(const Plan& plan, std::int64_t index) {
    const auto& event = plan.events->at(static_cast<std::size_t>(index) % plan.events->size());
    const engine::DateTime start = plan.anchor + engine::TimeSpan{plan.cycle.ticks * index};
    return {.eventId = event.at("EventID").get<int>(),
            .dataName = event.at("DataName").get<std::string>(),
            .instanceId = static_cast<int>(index + 1),
            .start = start,
            .end = start + plan.length};
}

/// The runs of a calendar fixed in the title data, or nothing when the plan dates them.
std::optional<std::vector<EventRun>> FixedRuns(const Content& content) {
    const auto fixed = content.TitleTexts().find("EventScheduler");
    // No entry and an entry without runs differ: nothing lets the plan take over, while an empty
    // list means a fixed calendar that has no runs.
    if (fixed == content.TitleTexts().end()) {
        return std::nullopt;
    }
    std::vector<EventRun> runs;
    // A calendar that does not read lists no run: it costs the event, not the player's login.
    engine::Json schedule;
    try {
        schedule = engine::ParseJson(fixed->second);
    } catch (const engine::JsonError&) {
        return runs;
    }
    if (!schedule.is_object()) {
        return runs;
    }
    for (const engine::Json& entry : schedule.value("Schedules", engine::Json::array())) {
        // An entry that does not read names no run; the others still do.
        try {
            // value() throws when the entry is no object or a member has the wrong type, and the
            // catch below skips just that entry.
            const auto start = engine::DateTime::Parse(entry.value("StartTime", ""));
            const auto end = engine::DateTime::Parse(entry.value("EndTime", ""));
            if (start && end) {
                runs.push_back({entry.value("EventID", 0), entry.value("DataName", ""),
                                entry.value("EventInstanceID", 0), *start, *end});
            }
        } catch (const engine::Json::exception&) {
            continue;
        }
    }
    return runs;
}

/// A calendar fixed in the title data takes precedence over the plan, as it does when served.
std::optional<EventRun> ServedRunOf(const Content& content, int instanceId) {
    const std::optional<std::vector<EventRun>> fixed = FixedRuns(content);
    if (!fixed) {
        // Without a fixed calendar the EventPlan table must exist here; ProcessCompletedMainEvents
        // checks for it before it settles.
        return RunOf(*content.FindTable(planTable), instanceId);
    }
    const auto run = std::ranges::find(*fixed, instanceId, &EventRun::instanceId);
    return run == fixed->end() ? std::nullopt : std::optional(*run);
}

/// Whether a save of a run that the calendar no longer lists is over: only when a later run is in
/// force, since runs do not overlap. A calendar that lost its entries says nothing of the end, and
/// a run that began before the save did may be the save's own under a damaged number.
bool ALaterRunIsInForce(const Content& content, int instanceId,
                        std::optional<engine::DateTime> saveStarted, engine::DateTime now) {
    const std::optional<std::vector<EventRun>> fixed = FixedRuns(content);
    // Say the save is of run 4 and began on day 10. Another run in force since day 14 proves run 4
    // over; one in force since day 8 does not, as the save may belong to it.
    return !fixed || std::ranges::any_of(*fixed, [&](const EventRun& run) {
        return run.instanceId != instanceId && run.start <= now && now < run.end &&
               (!saveStarted || *saveStarted < run.start);
    });
}

} // namespace

std::vector<EventRun> RunsAround(const engine::Json& json, engine::DateTime now) {
    const Plan plan = Read(json);
    // The run in force is the latest that has begun, unless it is over: then the next.
    std::int64_t index = std::max<std::int64_t>(
        0, static_cast<std::int64_t>(std::floor(static_cast<double>((now - plan.anchor).ticks) /
                                                static_cast<double>(plan.cycle.ticks))));
    // With a cycle of 7 days and runs of 5, day 6 falls in cycle 0, whose run ended on day 5, so
    // index 1 is next. A run that ends at this very moment still counts as in force.
    if (Run(plan, index).end < now) {
        ++index;
    }
    std::vector<EventRun> runs;
    // The first run has none before it, so at index 0 the list holds two runs instead of three.
    for (std::int64_t i = std::max<std::int64_t>(0, index - 1); i <= index + 1; ++i) {
        runs.push_back(Run(plan, i));
    }
    return runs;
}

std::optional<EventRun> RunOf(const engine::Json& json, int instanceId) {
    // Ids start at 1; a lower one would give Run a negative index.
    if (instanceId < 1) {
        return std::nullopt;
    }
    return Run(Read(json), instanceId - 1);
}

engine::Json Schedule(const engine::Json& plan, engine::DateTime now) {
    engine::Json schedules = engine::Json::array();
    for (const EventRun& run : RunsAround(plan, now)) {
        // These are the member names that FixedRuns reads, so both kinds of calendar have one
        // form.
        schedules.push_back({{"EventID", run.eventId},
                             {"DataName", run.dataName},
                             {"EventInstanceID", run.instanceId},
                             {"StartTime", run.start.ToUsText()},
                             {"EndTime", run.end.ToUsText()}});
    }
    return {{"Schedules", std::move(schedules)}};
}

std::vector<EventRun> ServedRuns(const Content& content, engine::DateTime now) {
    // A fixed calendar is returned whole, past and future runs included; the moment only narrows
    // the plan's runs.
    if (std::optional<std::vector<EventRun>> fixed = FixedRuns(content)) {
        return std::move(*fixed);
    }
    const engine::Json* plan = content.FindTable(planTable);
    return plan ? RunsAround(*plan, now) : std::vector<EventRun>{};
}

// A new document of event progress belongs in this list, or the next run would start with the old
// run's data in it.
const std::vector<std::string>& EventKeys() {
    static const std::vector<std::string> keys{
        "EventPlayerSave",       "EventBusinessStates", "EventQuestStates",
        "EventFreeChestRewards", "EventQuestRewards",   "EventTrain1SaveData",
        "EventTrain2SaveData",   "EventTrain3SaveData", "EventSingleTrain1SaveData"};
    return keys;
}

void SettleEndedEvent(Storage& storage, Player& player, const Content& content,
                      engine::DateTime now) {
    const std::optional<std::string> text = player.ReadText(Scope::Player, "EventPlayerSave");
    if (!text || text->empty()) {
        return;
    }
    std::optional<engine::Json> save;
    try {
        save = engine::ParseJson(*text);
    } catch (const engine::JsonError&) {
        save.reset();
    }
    // An unreadable save, or one without an id, gets id 0, which stands for no known run.
    const engine::Json instance = save && save->is_object()
                                      ? save->value("CurrentEventInstanceId", engine::Json(0))
                                      : engine::Json(0);
    const int instanceId = instance.is_number_integer() ? instance.get<int>() : 0;
    const std::optional<EventRun> run = ServedRunOf(content, instanceId);
    // An id above 0 is only possible when the save was read as an object, so the save can be used
    // here.
    const engine::Json started =
        instanceId > 0 ? save->value("EventStartTime", engine::Json()) : nullptr;
    const std::optional<engine::DateTime> saveStarted =
        started.is_string() ? engine::DateTime::Parse(started.get<std::string>()) : std::nullopt;
    // A listed run is settled from its end on. An unlisted one waits until a later run is in
    // force, and a save without a usable id that matches no run is cleared at once.
    if (run ? run->end > now
            : instanceId > 0 && !ALaterRunIsInForce(content, instanceId, saveStarted, now)) {
        return;
    }
    if (!save || !save->is_object()) {
        // The next run must start afresh, yet a save that does not read is kept for support.
        player.WriteText(Scope::Player, unreadableSaveKey, *text);
    }
    engine::Json summaries = player.Read(Scope::ReadOnly, "EventSummaries");
    if (!summaries.is_array()) {
        summaries = engine::Json::array();
    }
    // The run may already be on record if a save of it turns up again. It is then cleared without
    // a second summary, which would let its rewards be claimed twice.
    const bool known = std::ranges::any_of(summaries, [&](const engine::Json& summary) {
        return summary.is_object() && summary.value("InstanceId", 0) == instanceId;
    });
    if (run && instanceId > 0 && !known) {
        engine::Json summary =
            EventStandings::SummaryOf(storage, content, player.Key(), *run, *save, now);
        summary.update({{"EventID", run->eventId},
                        {"EventInstanceID", instanceId},
                        {"EndTime", run->end.ToIso()},
                        {"CashCollected", NumberIn(*save, "CashCollected")},
                        {"CurrentEventPoints", NumberIn(*save, "CurrentEventPoints")},
                        {"Claimed", false}});
        summaries.push_back(std::move(summary));
        // One summary is added at a time, so dropping the oldest, at the front, is enough to hold
        // the limit.
        if (summaries.size() > mostSummaries) {
            summaries.erase(summaries.begin());
        }
        player.Write(Scope::ReadOnly, "EventSummaries", summaries);
    }
    // Erasing comes last because the summary is built from the save. If a step before this fails,
    // the save is still there to settle.
    for (const std::string& key : EventKeys()) {
        player.Erase(Scope::Player, key);
    }
}

} // namespace server::EventCalendar
