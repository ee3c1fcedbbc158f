/*
 * Runs a one-train event depot by answering what a train lane asks of its host: settings, goods,
 * wallet, storage and reports. Start parses the settings, then a routine waits for the event's
 * data, reads the stored journey, initialises the lane and subscribes to the event's signals. From
 * there the lane drives the work, and each counted shipment goes through CountShipment into the
 * event save, the page and a delayed server call. Settings are held twice, in the event's record
 * and in the lane's, and both must list their bands in the same order.
 */
#include "game/event/features/trains/MGNEventTrainController.h"

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/Documents.h"
#include "game/backend/PlayFabController.h"
#include "game/core/Formatting.h"
#include "game/core/ResourceRef.h"
#include "game/core/TextCase.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventTables.h"
#include "game/event/core/EventTimeTravel.h"
#include "game/event/features/chests/EventChestService.h"
#include "game/event/features/trains/EventTrainDoor.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/trains/TrainAbandonPopup.h"
#include "game/factory/trains/TrainLane.h"
#include "game/factory/trains/TrainTables.h"
#include "platform/Localization.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

#include <climits>
#include <cmath>

namespace game {
namespace {

using MGNEvent::EventTrainRewardInfo;
using MGNEvent::EventTrainRewardTable;

constexpr double DelayToRefreshLeaderboard = 2;
constexpr const char* settingsKey = "Event1Train1Settings";
/// Apart from the three-lane depot's documents, whose records differ.
constexpr const char* documentKey = "EventSingleTrain1SaveData";

// Root, Save and Wallet dereference without a check, so they may be called only while the event's
// handler and its parts exist.
EventGameHandler& Root() {
    return *EventGameHandler::eGameHandler;
}

EventPlayerSave& Save() {
    return *Root().eventPlayerSave;
}

EventInventory& Wallet() {
    return *Root().eInventory;
}

/// The doors ask for the event's resources by their building's number, 1 to 3.
const EventBuilding* BuildingOf(int goodsId) {
    // Numbers start at 1 and the array at 0, so goods 1 reads entry 0. Any number outside the
    // range gives null, which callers turn into a neutral answer such as 0 or an empty text.
    return goodsId >= 1 && goodsId <= EventBuilding::count
               ? &EventBuildings().at(static_cast<size_t>(goodsId - 1))
               : nullptr;
}

const ResourceInfo* ResourceOf(int goodsId) {
    const EventBuilding* building = BuildingOf(goodsId);
    return building ? ResourceRef::FindBusinessResourceInfo("EventResource" +
                                                            std::string(building->type))
                    : nullptr;
}

// Gives 0 until the main save is there. That 0 also feeds the choice of band and the check of the
// depot's opening level.
int MainLevel() {
    const auto& save = PlayFabController::PFC->PlayerSave;
    return save ? save->PlayerLevel : 0;
}

/// A price as the lane shows it: few enough digits for single precision.
TrainUnlockCost PriceOf(const EventTrainRewardInfo& info) {
    const ResourceInfo* resource =
        ResourceRef::FindBusinessResourceInfo(info.UnlockResourceDataName);
    TrainUnlockCost price{resource ? resource->ID : 0, info.UnlockResourceDataName, 0, 0};
    // The value is split into digits and a power of ten. An amount of 2,500,000 is divided once,
    // giving 250,000 with CostPower 1. Digits thus stay below a million, where a float still holds
    // every whole number exactly.
    double digits = ParseScaleText(info.UnlockCost);
    constexpr double exactDigits = 1e6;
    while (digits >= exactDigits) {
        digits /= 10;
        ++price.CostPower;
    }
    price.CostDigits = static_cast<float>(digits);
    return price;
}

} // namespace

// The first band that holds the level wins, so order matters where bands overlap. The result
// points into info's own vector: it lasts only as long as that vector is unchanged, and RewardBand
// relies on it not being a copy.
const EventTrainRewardTable* FindSingleDepotBand(const EventTrainRewardInfo& info, int level) {
    const auto& bands = info.TrainRewardTables;
    auto found =
        std::ranges::find_if(bands, [level](const auto& band) { return band.Holds(level); });
    if (found == bands.end()) {
        found = std::ranges::find_if(
            bands, [](const auto& band) { return EqualsIgnoringCase(band.Name, "default"); });
    }
    return found == bands.end() ? nullptr : &*found;
}

MGNEventTrainController::MGNEventTrainController(ui::Window& page, ui::Button& tab)
    : DepotPageParts(page),
      reports([this](const TrainEventProgress& progress, std::function<void(bool)> answered) {
          SendProgress(progress, std::move(answered));
      }),
      CTANumberTxt(tab.Add<ui::Text>("CTANumberTxt")) {
    // The lane gets this depot as its host while the depot is still being constructed; its data
    // arrives later, through InitFromPlayfabData.
    Trains.push_back(
        &lanes.Add<TrainLane>(fmt::format("train{}", trainNumber), *this, trainNumber));
    abandonPopup = &Add<TrainAbandonPopup>("EventTrainAbandon");
    CTANumberTxt.SetActive(false);
    ShipmentIconGroup.SetActive(false);
    TrainLockCanvas.SetActive(false);
}

void MGNEventTrainController::OnCreate() {
    // A second depot goes with its lane, which would reach for it.
    if (Controller) {
        lanes.Destroy();
        Destroy();
        return;
    }
    // The static handle is also what the delayed call in CheckTotalShipment uses to reach the
    // depot.
    Controller = this;
}

void MGNEventTrainController::Start() {
    // Settings come before the routine, since the lane it initialises reads its rewards and price
    // from them.
    ParseSettings();
    StartRoutine(InitRoutine());
}

/// A record that cannot be read counts as none: the lane then stays locked.
void MGNEventTrainController::ParseSettings() {
    EventTrainRewardInfo info;
    try {
        if (ReadKey(PlayFabController::PFC->TitleDataResult, settingsKey, info)) {
            // The lane's record must be made before the move on the next line, which leaves info
            // emptied. Both are set only after a complete read, so a failed one leaves
            // TrainSettings without a value.
            laneSettings = MGNEvent::MainRecordOf(info);
            TrainSettings = std::move(info);
        }
    } catch (const engine::JsonError& error) {
        engine::LogError(error.what());
    }
    if (eventOneData.IsPresent()) {
        points = eventOneData->EventPoints;
    }
}

/// A fresh event save starts the train afresh too, whatever an older run left.
void MGNEventTrainController::ParseSaveData() {
    if (Root().isInitialLoad) {
        return;
    }
    const platform::Documents& texts = PlayFabController::PFC->playerSaveData;
    const auto text = texts.find(documentKey);
    // A missing key, an empty text and the text "null" all mean that no journey is stored, and are
    // passed over without an error in the log.
    if (text == texts.end() || text->second.empty() || text->second == "null") {
        return;
    }
    TrainLaneSaveData document;
    try {
        // A document with another train's ID is ignored just like a missing one; saved then stays
        // empty and LoadedSave returns null.
        if (ReadKey(texts, documentKey, document) && document.ID == trainNumber) {
            saved = std::move(document);
        }
    } catch (const engine::JsonError& error) {
        engine::LogError(error.what());
    }
}

engine::Routine MGNEventTrainController::InitRoutine() {
    // The doors measure what they ask for by the event's lines.
    while (!Root().userDataRetrieved || !Root().businessesLoaded) {
        co_await engine::NextFrame{};
    }
    // Must follow the wait, as it reads the handler's isInitialLoad, and must precede the lane's
    // initialisation, which needs the stored journey.
    ParseSaveData();
    try {
        for (TrainLane* lane : Trains) {
            lane->InitFromPlayfabData();
        }
    } catch (const std::exception& error) {
        // The routine carries on after a failure: the lane is hidden, but the tab signals are
        // still subscribed, so that opening the tab can show the message this flag selects.
        ErrorAtInit = true;
        lanes.SetActive(false);
        PlayFabController::PFC->SendErrorToDiscord(error.what(), "Trains");
    }
    Root().eTimeTravel->OnTimeTravelled.Subscribe(this, &MGNEventTrainController::OnTimeTravel);
    Root().eBusinessHandler->OnTrainTabOpen.Subscribe(this,
                                                      &MGNEventTrainController::onTrainTabOpen);
    Root().eBusinessHandler->OnTrainTabClose.Subscribe(this,
                                                       &MGNEventTrainController::OnTrainTabClose);
    for (TrainLane* lane : Trains) {
        lane->OnCTANumberChanged.Subscribe(this, &MGNEventTrainController::CheckCTANumber);
    }
    // MayWrite holds a lane's save back while its collection report is queued. Each answer
    // therefore gives the lanes another chance to write what was held back.
    reports.OnAnswered.Subscribe(this, [this](int) {
        for (TrainLane* lane : Trains) {
            lane->WriteIfDue();
        }
    });
    // Set before the counts below, because CheckCTANumber shows 0 as long as this is false.
    isStarted = true;
    CheckTotalShipment();
    CheckCTANumber();
}

// The level is read afresh on each call, so the band can change between two calls when the player
// levels up. Do not keep the pointer as the band of a journey under way.
const EventTrainRewardTable* MGNEventTrainController::GetTrainRewardTable(int /*trainId*/) const {
    return TrainSettings ? FindSingleDepotBand(*TrainSettings, MainLevel()) : nullptr;
}

void MGNEventTrainController::onTrainTabOpen() {
    Wallet().RefreshInventory();
    const int opensAt = trainSettings.IsPresent() ? trainSettings->TrainDepotUnlockLV : 0;
    // This trainSettings is not the member TrainSettings, which differs only in its capital.
    // Without it the opening level is 0 and no level is too low. With an opening level of 12,
    // level 11 sees the lock and level 12 does not.
    TrainLockCanvas.SetActive(ErrorAtInit || MainLevel() < opensAt);
    TrainLockCanvas.SetText(
        ErrorAtInit ? platform::Translate("The depot could not be loaded. Please restart the game.")
                    : platform::TranslateCount("Event Depot Opens", opensAt));
    ShipmentIconGroup.SetActive(TotalShipmentsCollected > 0);
}

void MGNEventTrainController::OnTrainTabClose() {
    TrainLockCanvas.SetActive(false);
    ShipmentIconGroup.SetActive(false);
}

// The total is rebuilt from the lanes instead of being incremented, so repeated calls cannot count
// a shipment twice.
void MGNEventTrainController::CheckTotalShipment() {
    TotalShipmentsCollected = 0;
    for (const TrainLane* lane : Trains) {
        TotalShipmentsCollected += lane->ShipmentsCollected;
    }
    ShipmentTxt.SetText(std::to_string(TotalShipmentsCollected));
    trainWorkersPerSecondInline.SetText(fmt::format("<sprite=2> +{}/s", Save().ShipmentsWPS));
    Save().Shipments = TotalShipmentsCollected;
    ShipmentIconGroup.SetActive(page.IsShown() && TotalShipmentsCollected > 0);
    // Every call schedules a request of its own, including the one made at the end of InitRoutine.
    // The closure captures nothing and looks the depot up when it runs.
    After(DelayToRefreshLeaderboard, [] {
        PlayFabController::PFC->CallFunction(
            Controller.Get(), "ShipmentComplete", nullptr,
            [](const platform::FunctionResult&) { engine::Log("Successfully collected reward."); },
            [](const platform::BackendError& error) {
                PlayFabController::PFC->SendErrorToDiscord(FormatApiError(error),
                                                           "ShipmentComplete");
                engine::LogError(error.Report());
            });
    });
}

void MGNEventTrainController::CheckCTANumber() {
    int count = 0;
    for (const TrainLane* lane : Trains) {
        count += lane->CTANumber();
    }
    FactoryCommon::ShowCount(CTANumberTxt, isStarted ? count : 0);
}

void MGNEventTrainController::OnTimeTravel(double seconds) {
    // Part seconds round up, so 12.2 becomes 13 and a short jump still moves the lane by at least
    // one second.
    const int whole = engine::ToInt(std::ceil(static_cast<float>(seconds)));
    for (TrainLane* lane : Trains) {
        lane->OnTimeTravel(whole);
    }
}

/// A change not yet written would be lost with the game, and with it a collected reward.
void MGNEventTrainController::OnApplicationFocus(bool focused) {
    if (!focused) {
        for (TrainLane* lane : Trains) {
            lane->WriteIfDue();
        }
    }
}

/// A failed report is dropped and the next one goes on.
void MGNEventTrainController::SendProgress(const TrainEventProgress& next,
                                           std::function<void(bool)> answered) {
    // Exactly one of the two callbacks should reach answered, since the report queue waits for it
    // before going on. A call that arrives but does not succeed passes false, as an error does.
    PlayFabController::PFC->CallFunction(
        this, "ShipmentEvent",
        {{"TrainNumber", next.ID},
         {"EventType", static_cast<int>(next.EventType)},
         {"Value", next.Value}},
        [answered](const platform::FunctionResult& answer) { answered(answer.Succeeded()); },
        [answered](const platform::BackendError& error) {
            PlayFabController::PFC->SendErrorToDiscord(FormatApiError(error), "ShipmentEvent");
            engine::LogError(error.Report());
            answered(false);
        });
}

// --- What the lane takes from the depot ---

const TrainRewardInfo& MGNEventTrainController::RewardsOf(int /*tableId*/) const {
    return laneSettings;
}

const TrainRewardTable* MGNEventTrainController::RewardBand(int tableId) const {
    const EventTrainRewardTable* band = GetTrainRewardTable(tableId);
    if (!band) {
        return nullptr;
    }
    // The band's distance from the start of the event's list is its index, so the third band gives
    // 2 and picks the lane record's third. Were that list shorter, at() would throw.
    const auto index = static_cast<size_t>(band - TrainSettings->TrainRewardTables.data());
    return &laneSettings.TrainRewardTables.at(index);
}

/// Door n takes the band's n-th kind of resource, round again when it has fewer, in proportion to
/// what that building's first line makes.
std::vector<TrainRequiredGoods> MGNEventTrainController::PickLoad(int tableId,
                                                                  engine::Random& random) const {
    const EventTrainRewardTable* band = GetTrainRewardTable(tableId);
    if (!band || band->RequirementMultipliers.empty()) {
        // Throws instead of returning an empty load, so a caller never gets a train that asks for
        // nothing.
        throw std::runtime_error("The event's train has no resources to ask for at this level");
    }
    std::vector<TrainRequiredGoods> load;
    const auto& kinds = band->RequirementMultipliers;
    for (size_t door = 0; door < doorsPerTrain; ++door) {
        // With two kinds, doors 0, 1 and 2 ask for kinds 0, 1 and 0.
        const auto& kind = kinds[door % kinds.size()];
        const EventBuilding* building = BuildingOf(kind.Type);
        const double perSecond = building ? MGNEvent::FirstLinePerSecond(*building) : 1;
        // A line making 40 per second and a drawn factor of 2.26 give 90.4, rounded up to 91. A
        // type without a building counts as 1 per second.
        const double amount = std::ceil(perSecond * random.Range(kind.Min, kind.Max));
        // The clamp comes before the cast, because converting a double beyond int's range is
        // undefined. It also lifts an amount of 0 to 1.
        load.push_back({kind.Type, static_cast<int>(std::clamp(amount, 1.0, double(INT_MAX)))});
    }
    return load;
}

/// As the three-lane depot's: the train's base and as much again per event level.
int MGNEventTrainController::LoadPoints(int /*tableId*/,
                                        const std::vector<TrainRequiredGoods>& /*load*/) const {
    // Save().PlayerLevel is the event's level, while this class's PlayerLevel() returns the main
    // game's. With a base of 10, 5 points per level and level 4, the load is worth 30.
    return points.TrainOne + Save().PlayerLevel * points.PointsPerLevel;
}

int MGNEventTrainController::PlayerLevel() const {
    return MainLevel();
}

engine::DateTime MGNEventTrainController::LastKnownTime(const ServerClock& /*clock*/) const {
    return engine::DeviceUtcNow();
}

std::optional<TrainUnlockCost> MGNEventTrainController::UnlockPrice(int /*laneId*/) const {
    return TrainSettings ? std::optional(PriceOf(*TrainSettings)) : std::nullopt;
}

/// Paid from the resource of the train's number, whatever icon the settings show.
bool MGNEventTrainController::CanPay(const TrainUnlockCost& price) const {
    return GoodsHeld(trainNumber) >= price.Amount();
}

bool MGNEventTrainController::Pay(const TrainUnlockCost& price) {
    if (!CanPay(price)) {
        return false;
    }
    // The dereference holds because trainNumber is 1, a number BuildingOf knows.
    Wallet().AddResource(*BuildingOf(trainNumber), -price.Amount());
    Root().SetUserEventData("TrainUnlock");
    return true;
}

bool MGNEventTrainController::KnowsGoods(int goodsId) const {
    return BuildingOf(goodsId) != nullptr;
}

double MGNEventTrainController::GoodsHeld(int goodsId) const {
    const EventBuilding* building = BuildingOf(goodsId);
    return building ? Wallet().Resource(*building) : 0;
}

void MGNEventTrainController::TakeGoods(int goodsId, int quantity) {
    // The balance is not compared here, so GoodsHeld is the place to ask first. An unknown number
    // takes nothing.
    if (const EventBuilding* building = BuildingOf(goodsId)) {
        Wallet().AddResource(*building, -quantity);
    }
}

std::string MGNEventTrainController::GoodsIcon(int goodsId) const {
    const ResourceInfo* resource = ResourceOf(goodsId);
    return resource ? resource->Icon : "";
}

std::string MGNEventTrainController::GoodsName(int goodsId) const {
    const EventBuilding* building = BuildingOf(goodsId);
    // An unknown number comes back as its own digits, so 7 gives "7". A known one gives the same
    // key that ResourceOf looks up.
    return building ? "EventResource" + std::string(building->type) : std::to_string(goodsId);
}

void MGNEventTrainController::FollowGoods(engine::Owner owner, int /*goodsId*/,
                                          std::function<void()> changed) {
    // One signal serves all the resources, so the callback also runs when another resource changes
    // and must read its own balance again.
    Wallet().ResourceBalanceChanged.Subscribe(owner, std::move(changed));
}

void MGNEventTrainController::StopFollowingGoods(engine::Owner owner, int /*goodsId*/) {
    // Only the owner is passed, so an owner following two kinds of goods cannot drop just one of
    // them.
    Wallet().ResourceBalanceChanged.Unsubscribe(owner);
}

int MGNEventTrainController::Diamonds() const {
    return Wallet().Diamonds();
}

engine::Event& MGNEventTrainController::DiamondsChanged() {
    return Wallet().DiamondBalanceChanged;
}

void MGNEventTrainController::RefreshWallet() {
    Wallet().RefreshInventory();
}

void MGNEventTrainController::SpendDiamonds(int amount) {
    // Nothing here lowers the count that Diamonds() returns; that is left to the wallet.
    PlayFabController::PFC->CloudSpendCurrency("diamonds", amount, "TrainReturnEvent", false);
}

/// Cash is the event's; diamonds come with the wallet's next reading.
void MGNEventTrainController::Credit(int rewardId, int quantity) {
    // Cash is the only reward added locally. Any other ID leads just to the refresh below.
    if (rewardId == cashRewardId) {
        Wallet().AddCash(quantity);
    }
    Wallet().RefreshInventory();
}

bool MGNEventTrainController::OpenChest(const std::string& item) {
    GrantEventChest(item, {.levelComplete = true});
    return true;
}

std::string MGNEventTrainController::ReceiptPrefix() const {
    // Instance 42 gives "event42-single", which keeps the receipts of different event runs apart.
    return fmt::format("event{}-single", Save().CurrentEventInstanceId);
}

void MGNEventTrainController::CountShipment() {
    Save().ShipmentsCollected += 1;
    // Recounting comes before the event data is set, so the save already holds the new total by
    // then.
    CheckTotalShipment();
    Root().SetUserEventData("TrainShipment");
}

const TrainLaneSaveData* MGNEventTrainController::LoadedSave(int laneId) const {
    // This is the journey as it was loaded: WriteSave does not update it, so it is of use for
    // restoring, not for reading the current state.
    return saved && saved->ID == laneId ? &*saved : nullptr;
}

/// On its own, never with the event save.
void MGNEventTrainController::WriteSave(const TrainLaneSaveData& data,
                                        std::function<void()> failed) {
    platform::Backend().UpdatePlayerData(
        PlayFabController::PFC.Get(), {{documentKey, engine::ToJsonText(data)}},
        [](const platform::EmptyResult&) {},
        [failed = std::move(failed)](const platform::BackendError& error) {
            // The caller hears of the failure first, before the error is reported and logged.
            failed();
            PlayFabController::PFC->SendErrorToDiscord(FormatApiError(error), "Trains");
            engine::LogError(error.Report());
        });
}

bool MGNEventTrainController::MayWrite(int laneId) const {
    // Only a queued collection blocks the write; reports of other kinds do not.
    return !reports.Holds(laneId, TrainEventProgress::Collected);
}

void MGNEventTrainController::Report(const platform::BackendError& error) {
    PlayFabController::PFC->SendErrorToDiscord(FormatApiError(error), "Trains");
    engine::LogError(error.Report());
}

} // namespace game
