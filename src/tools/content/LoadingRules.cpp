/*
 * Runs the client's title data loading on the content, and checks the terms and the client
 * settings. The loading rule works on its own set of texts, adds those that depend on a clock at
 * fixed dates, so that the day of the run does not matter, and parses the result twice with one
 * gateway. The other two rules read their data themselves and need nothing from it.
 */
#include "engine/Paths.h"
#include "game/backend/PlayFabController.h"
#include "platform/Localization.h"
#include "server/DatedTitle.h"
#include "server/events/EventCalendar.h"
#include "tools/content/ContentCheck.h"

namespace content {
namespace {

/// As the loading scene does, with every table that a feature has declared and those that the
/// service dates.
void CheckTitleDataLoads(Check& check) {
    platform::Documents texts = check.content.TitleTexts();
    // The service writes the live-event calendar around its clock.
    if (const engine::Json* plan = check.content.FindTable("EventPlan")) {
        // An EventScheduler already among the texts stays as it is, since try_emplace adds only a
        // missing key.
        texts.try_emplace("EventScheduler", engine::DumpJson(server::EventCalendar::Schedule(
                                                *plan, engine::DateTime::FromCivil(2030, 6, 1))));
    }
    server::DatedTitle::WriteAll(check.content, engine::DateTime::FromCivil(2026, 3, 1), texts);
    game::PlayFabController gateway;
    gateway.ParseTitleData(texts);
    // The second pass runs with altStart set, and with altBiz only if there is a BusinessDataAlt
    // text to go with it.
    gateway.altStart = true;
    gateway.altBiz = texts.contains("BusinessDataAlt");
    gateway.ParseTitleData(texts);
}

void CheckTermsLoad(Check& check) {
    check.Require(!platform::LoadTerms(engine::ContentDirectory() / "terms").empty(),
                  "there are none");
}

void CheckClientSettings(Check& check) {
    const auto settings = check.Title<game::CataLogSettings>("Settings");
    // Equal thresholds fail as well.
    check.Require(settings.PartialReloadThreshold < settings.FullReloadThreshold,
                  "PartialReloadThreshold must be below FullReloadThreshold");
    check.Require(engine::DateTime::Parse(settings.EstimatedMaintenanceTime).has_value(),
                  "EstimatedMaintenanceTime \"{}\" is no time", settings.EstimatedMaintenanceTime);
    // Some purchases name the default catalog whichever one was read.
    for (const game::CatalogChoice& choice : settings.CatalogInfo) {
        check.Require(choice.CatalogVer == settings.DefaultCatalogVer,
                      "CatalogInfo gives client {} another catalog than the default",
                      choice.ClientVer);
    }
    check.Require(!check.content.Catalog(settings.DefaultCatalogVer).empty(),
                  "DefaultCatalogVer names an empty catalog");
}

const Rule rules[] = {
    {"Title data", CheckTitleDataLoads},
    {"Terms", CheckTermsLoad},
    {"Settings", CheckClientSettings},
};

} // namespace
} // namespace content
