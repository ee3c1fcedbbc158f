/*
 * Keeps the shop's carousel in step with the server and carries out purchases from it. Once the
 * player's level and the loading allow, a quarter-second tick updates the countdown and asks the
 * server for a check when the strip is due; the check is followed by a read of the player data,
 * which rebuilds the tiles only if something changed. Purchases and paid refreshes go through
 * server functions and end in the same read. isPurchasing, refreshing and nextCheck hold back new
 * requests while earlier ones are under way.
 */
#include "game/shop/carousel/CarouselHandler.h"

#include "engine/World.h"
#include "game/backend/Documents.h"
#include "game/backend/PlayFabController.h"
#include "game/core/Formatting.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/PlayerSave.h"
#include "game/factory/Factory.h"
#include "game/shell/Emitters.h"
#include "game/shop/IAPManager.h"
#include "game/shop/PaidItems.h"
#include "game/shop/PawnShop.h"
#include "game/shop/ShopRules.h"
#include "game/shop/carousel/CarouselItem.h"
#include "platform/Localization.h"

#include <fmt/format.h>
#include <limits>

namespace game {
namespace {

const TitleTable<CarouselTitleDataModel> settings("CarouselSettings");

constexpr int mostRetries = 3;
constexpr double secondsBetweenChecks = 30;

struct PurchaseCarouselItemResult {
    int DiamondsSpent = 0;
    std::vector<platform::ItemInstance> Items;

    ENGINE_RECORD(PurchaseCarouselItemResult, DiamondsSpent, Items);
};

PlayFabController& Gateway() {
    return *PlayFabController::PFC;
}

/// A failed call counts as an answer without a result.
void Call(engine::Owner owner, const std::string& name, const engine::Json& argument,
          const PlayFabController::Answered& answered) {
    Gateway().CallFunction(std::move(owner), name, argument, answered,
                           [answered](const platform::BackendError& error) {
                               Gateway().Log(LogPriority::Critial, error.Report());
                               // Callers release their blockers in `answered`, so it has to run on
                               // failure too; they test Succeeded() before reading the result.
                               answered({});
                           });
}

void ReadInventory() {
    engine::Find<Inventory>()->inventoryRetrieved = false;
    Gateway().GetPlayerInventory();
}

} // namespace

CarouselHandler::CarouselHandler(engine::Node& shelves) : section(shelves.Add("Carousel")) {
    section.SetView("shop/Carousel");
    section.SetActive(false);
    refreshButton.Clicked.Subscribe(this, &CarouselHandler::PurchaseCarouselRefresh);
}

void CarouselHandler::Start() {
    StartRoutine(Init());
}

engine::Routine CarouselHandler::Init() {
    // Both conditions are polled each frame, so a player who reaches the level during play gets
    // the carousel without a restart.
    while (GameHandler::GH->PlayerSave->PlayerLevel < settings->availableAtLevel ||
           !GameHandler::GH->loadingComplete) {
        co_await engine::NextFrame{};
    }
    refreshButton.SetText(platform::Translate("Carousel Refresh",
                                              {{"price", std::to_string(settings->refreshCost)}}));
    CheckCarousel();
    Every(0.25, [this] { Tick(); });
}

double CarouselHandler::TimeTillRefresh() const {
    return (shop::NextCarousel(readOnlyCarouselData.Generated) - engine::DeviceUtcNow())
        .TotalSeconds();
}

void CarouselHandler::Tick() {
    const double timeTillRefresh = TimeTillRefresh();
    // A purchase holds the check back, so the strip is not exchanged by a new check while one of
    // its items is being bought.
    if (timeTillRefresh <= 0 && engine::GameTime() >= nextCheck && !isPurchasing) {
        CheckCarousel();
    }
    if (section.IsActive()) {
        refreshText.SetText(FormatTimeLeftText(static_cast<float>(std::max(timeTillRefresh, 0.0)),
                                               timeTillRefresh <= 3600));
        refreshButton.SetInteractable(!refreshing && engine::Find<Inventory>()->Diamonds.Get() >=
                                                         settings->refreshCost);
    }
}

void CarouselHandler::CheckCarousel() {
    // Blocks Tick while the call is in flight. Once the three resends are used up, a further
    // failure leaves it at infinity, and Tick sends no more checks.
    nextCheck = std::numeric_limits<double>::infinity();
    Gateway().CallFunction(
        this, "CheckCarousel", {{"wasPurchased", false}},
        [this](const platform::FunctionResult&) {
            // If the server found nothing due yet, the strip still looks due by the device's
            // clock; this holds Tick to one check in 30 seconds instead of four a second.
            nextCheck = engine::GameTime() + secondsBetweenChecks;
            ReadCarousel();
        },
        [this](const platform::BackendError& error) {
            Gateway().Log(LogPriority::Critial, error.Report());
            if (retries < mostRetries) {
                ++retries;
                CheckCarousel();
            }
        });
}

void CarouselHandler::ReadCarousel() {
    const auto show = [this] {
        const auto text = Gateway()._PlayerData.find("Carousel");
        if (text == Gateway()._PlayerData.end()) {
            return;
        }
        // Text that cannot be parsed becomes an empty model, whose missing contents hide the
        // section.
        const auto read =
            engine::TryFromJsonText<CarouselKeyModel>(text->second).value_or(CarouselKeyModel{});
        if (read != readOnlyCarouselData) {
            // Only a new generation time fades in; a change such as a purchased item rebuilds the
            // tiles at once without the effect.
            const bool isNew = read.Generated != readOnlyCarouselData.Generated;
            readOnlyCarouselData = read;
            InstantiateCarouselItems();
            if (isNew) {
                FadeIn();
            }
        }
    };
    Gateway().GetPlayerData(this, show, {});
}

void CarouselHandler::InstantiateCarouselItems() {
    const std::vector<CarouselItemModel>& contents = readOnlyCarouselData.Contents;
    // A strip of the wrong length is hidden as a whole, and its free item then does not raise the
    // shop's flag.
    const bool shown = settings->isEnabled && contents.size() == shop::carouselSize;
    bool& freeAvailable = engine::Find<PawnShop>()->carouselFreeAvailable;
    freeAvailable = false;
    // The tween refers to the old tiles, so it ends before they are destroyed.
    fade.Kill();
    mainCarouselObject.DestroyChildren();
    for (const CarouselItemModel& item : contents) {
        const auto& tile = mainCarouselObject.Add<CarouselItem>(
            fmt::format("CarouselItem#{} {}", item.itemNumber, item.itemId), *this, item);
        freeAvailable |= shown && tile.IsFree() && !item.purchased;
    }
    section.SetActive(shown);
}

void CarouselHandler::FadeIn() {
    fade.Kill();
    fade = Animate();
    for (CarouselItem* tile : mainCarouselObject.FindAll<CarouselItem>()) {
        // All tiles turn invisible at once, while the appended fades run in turn: with eight tiles
        // at 0.1 seconds each, the last is in after 0.8 seconds.
        tile->SetAlpha(0);
        fade.Append(engine::FadeTo(*tile, 1, 0.1f));
    }
}

void CarouselHandler::PurchaseCarouselItem(CarouselItem& tile) {
    // Copied, because the answer may arrive after the strip was rebuilt and the tile destroyed;
    // for the same reason the callback holds the tile by handle.
    const CarouselItemModel item = tile.Model();
    const int goodsId = tile.GetFactoryGoodId();
    isPurchasing = true;
    tile.loading.SetActive(true);
    engine::Find<PawnShop>()->fullScreenPurchaseBlocker.SetEnabled(true);
    if (goodsId != 0) {
        Factory::FactoryPage->PurchasingGoods();
    }
    Call(this, "PurchaseCarouselItem", {{"itemId", item.itemId}, {"itemNumber", item.itemNumber}},
         [=, this, bought = engine::Handle<CarouselItem>(tile)](const auto& answer) {
             PawnShop& shop = *engine::Find<PawnShop>();
             shop.fullScreenPurchaseBlocker.SetEnabled(false);
             shop.carouselFreeAvailable &= item.carouselType != "free";
             isPurchasing = false;
             if (bought) {
                 bought->loading.SetActive(false);
             }
             if (answer.Succeeded()) {
                 const auto result = engine::FromJson<PurchaseCarouselItemResult>(answer.result);
                 if (result.DiamondsSpent > 0) {
                     Gateway().DiamondsSpentEvent(result.DiamondsSpent, "CarouselItemPurchase");
                 }
                 if (bought) {
                     bought->MarkPurchased();
                 }
                 for (const platform::ItemInstance& granted : result.Items) {
                     engine::Find<PaidItems>()->HandOver(granted, true);
                 }
                 if (item.itemId.starts_with("cash")) {
                     engine::Find<ScreenBursts>()->cashEmitter.LaunchCash();
                 }
             }
             if (goodsId != 0) {
                 Factory::FactoryPage->PurchaseCompleted();
             }
             ReadInventory();
             ReadCarousel();
         });
}

void CarouselHandler::PurchaseCarouselRefresh() {
    if (isPurchasing) {
        return;
    }
    // Tick sets the button's state four times a second, so without this flag it would soon be
    // enabled again if the player has the diamonds.
    refreshing = true;
    refreshButton.SetInteractable(false);
    IAPManager::instance->processingPurchaseBlocker.SetEnabled(true);
    Call(this, "PurchaseCarouselRefresh", {{"price", settings->refreshCost}},
         [this](const platform::FunctionResult& answer) {
             IAPManager::instance->processingPurchaseBlocker.SetEnabled(false);
             if (answer.Succeeded()) {
                 Gateway().DiamondsSpentEvent(settings->refreshCost, "CarouselRefresh");
             }
             ReadCarousel();
             ReadInventory();
             // The flag outlasts the answer by 5 seconds, since the two reads above have only just
             // been sent and the diamonds known here may still be the old ones.
             After(5, [this] { refreshing = false; });
         });
}

} // namespace game
