/*
 * Registers three parts in three scenes: the event's data and entry panel in "Game", the loader in
 * "EventLoader", and the candy business in "CandyEvent". The last is mostly wiring:
 * EventGameHandler is made first, its fields are filled as other nodes appear, and later nodes
 * take buttons, pages or callbacks from earlier ones. The order of lines therefore matters
 * wherever a result is passed on. Several classes also used by the main game are given
 * event-specific settings here.
 */
#include "engine/Scene.h"
#include "game/core/screens/ConnectionOverlay.h"
#include "game/event/core/EventBottomBarController.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventController.h"
#include "game/event/core/EventDataHolder.h"
#include "game/event/core/EventDebugOptions.h"
#include "game/event/core/EventEntryPanel.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventLoader.h"
#include "game/event/core/EventNotEnoughCash.h"
#include "game/event/core/EventNotices.h"
#include "game/event/core/EventPuff.h"
#include "game/event/core/EventSaveProblem.h"
#include "game/event/core/EventSettings.h"
#include "game/event/core/EventTables.h"
#include "game/event/core/EventTimeTravel.h"
#include "game/event/core/EventTopBar.h"
#include "game/event/core/EventUIHandler.h"
#include "game/event/core/EventWelcomeBack.h"
#include "game/event/core/EventWorkers.h"
#include "game/event/features/trains/EventTrainController.h"
#include "game/event/features/trains/MGNEventTrainController.h"
#include "game/production/BuyPercentageButton.h"
#include "game/shell/AudioController.h"
#include "game/shell/settings/LanguageSelect.h"
#include "game/shell/settings/SettingsPopup.h"
#include "game/shop/ads/HouseAd.h"

namespace game {
namespace {

// The calendar and the definition outlive the main scene; the entry panel belongs to it.
const engine::ScenePart mainScene("Game", 900, [](engine::Node& root) {
    root.Add<EventDataHolder>("EventDataHandler");
    root.Add<EventController>("EventController");
    root.Add<EventEntryPanel>("EventEntry");
});

const engine::ScenePart loader("EventLoader", 0,
                               [](engine::Node& root) { root.Add<EventLoader>("EventLoader"); });

/// The candy business. Its root comes first, for every other part reaches it.
const engine::ScenePart candy("CandyEvent", 0, [](engine::Node& root) {
    auto& handler = root.Add<EventGameHandler>("EventGameHandler");
    // Second, so that it hides the windows before any other part starts and opens one.
    root.Add<EventUIHandler>("EventUIHandler");
    // The handler's fields are set as their nodes are made. Further down the depot reads
    // eBusinessHandler and the puff's ads button reads ePuff, so those assignments must stay ahead
    // of their readers.
    handler.eInventory = root.Add<EventInventory>("EventInventory");
    // The host reads the level through the event's save at each call, so the button follows later
    // level changes; its second callback does nothing.
    root.Add<BuyPercentageButton>(
        "BuyAmount",
        BuyPercentageButton::Host{
            [] { return EventGameHandler::eGameHandler->eventPlayerSave->PlayerLevel; }, [] {}});
    handler.eBusinessHandler = root.Add<EventBusinessHandler>("EventBusinessHandler");
    handler.eWorkers = root.Add<EventWorkers>("EventWorkers");
    auto& topBar = root.Add<EventTopBar>("EventTopBar");
    root.Add<EventBottomBarController>("EventBottomBar");
    auto& boost = root.Add<ProductionBoost>("EventBoost", EventProductionBoost());
    // The event's registry knows the window by this name.
    boost.window.SetNodeName("eProductionBoostCanvas");
    // Takes the boost's own watch button, so the boost has to exist first.
    root.Add<EventProductionAdsButton>("EventProductionAdsButton",
                                       boost.productionBoostWatchButton);
    root.Add<HouseAd>("HouseAd");
    auto& notEnoughCash = root.Add<NotEnoughCashPopup>("eNotEnoughCash", EventNotEnoughCash());
    // An owed purchase is resumed when LoadingComplete is raised, not while the scene is being
    // built, so this subscription must be in place before loading ends.
    handler.LoadingComplete.Subscribe(&notEnoughCash,
                                      [&notEnoughCash] { ResumeOwedCashPurchase(notEnoughCash); });
    handler.eWelcomeBack = root.Add<EventWelcomeBack>("EventWelcomeBack");
    handler.eTimeTravel = root.Add<EventTimeTravel>("EventTimeTravel");
    handler.ePuff = root.Add<EventPuff>("EventPuff");
    root.Add<EventPuffAdsButton>("EventPuffAdsButton", handler.ePuff->offer.videoAdWatchButton);
    root.Add<EventSaveProblem>("EventSaveProblem");
    root.Add<AudioController>("AudioController", EventSettings());
    auto& settings = root.Add<SettingsPopup>("Settings", EventSettings(), false);
    root.Add<LanguageSelect>("LanguageSelect", EventSettings());
    // Made after the settings window because the callback holds it by reference.
    topBar.SettingsButton().Clicked.Subscribe(&settings, [&settings] { settings.Show(false); });
    root.Add<LocalPushNotifications>("LocalPushNotifications", EventNotices());
    SROptions::AddWithButton(root, EventDebugEntries(), false);
    // The event's data chooses its depot.
    if (eventOneData.IsPresent() && eventOneData->SingleTrainDepot) {
        root.Add<MGNEventTrainController>("EventTrains", handler.eBusinessHandler->DepotPage(),
                                          handler.eBusinessHandler->DepotTab());
    } else {
        // Also the choice when the event's data is absent, since IsPresent is tested before the
        // data is read. Both controllers bear the node name "EventTrains", so a lookup by that
        // name does not depend on the kind of depot.
        root.Add<MGNEvent::TrainController>("EventTrains", handler.eBusinessHandler->DepotPage(),
                                            handler.eBusinessHandler->DepotTab());
    }
    // The overlay gets its own condition for the event. Without an event handler the answer is
    // false, and connectionError is not read.
    root.Add<ConnectionOverlay>("ConnectionOverlay", [] {
        const auto& event = EventGameHandler::eGameHandler;
        return event && event->connectionError;
    });
});

} // namespace
} // namespace game
