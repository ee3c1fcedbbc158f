/*
 * Looks through the inventory for things that were paid for but not handed over, and hands them
 * over one at a time. An inventory read marks a look as due; a timer then waits for a free screen,
 * checks the cached items and, if something is left, asks the backend for a fresh list before
 * calling HandOver. Managers and goods are tracked by counts in the save, chests by instance id in
 * `offeredChests` and PurchasedChests, and packs by the server, which removes them as it draws.
 */
#include "game/shop/PaidItems.h"

#include "engine/Log.h"
#include "game/backend/PlayFabController.h"
#include "game/cards/supermanagers/SuperManagerHandler.h"
#include "game/core/Inventory.h"
#include "game/factory/Factory.h"
#include "game/factory/FactoryTables.h"
#include "game/rewards/LootChest.h"
#include "game/rewards/LootChestSeq.h"
#include "game/rewards/OwedRewards.h"
#include "game/rewards/PurchasedChest.h"
#include "game/rewards/RuntimeValue.h"
#include "game/shell/UIHandler.h"
#include "game/shop/PawnShop.h"
#include "game/shop/ShopRules.h"
#include "platform/Services.h"
#include "platform/Store.h"
#include "platform/backend/BackendClient.h"

namespace game {
namespace {

using platform::ItemInstance;

constexpr double secondsBetweenLooks = 0.5;
constexpr std::string_view managerSuffix = "SuperManager";

/// The stacks of managers and goods count all that were ever bought. The save counts those that
/// were handed over, and is written together with them, so none is lost and none comes twice.
constexpr const char* receivedKey = "ReceivedItems";
using Counts = engine::OrderedMap<std::string, int>;

// With 5 uses on the stack and 3 counted in the save, 2 units are owed. An id that the save does
// not know counts as 0 received, so the whole stack is owed.
int UnitsOwed(const ItemInstance& stack) {
    return stack.remainingUses - ReadRuntimeValue<Counts>(receivedKey).value_or(stack.itemId, 0);
}

void CountReceived(const ItemInstance& stack, int units) {
    auto received = ReadRuntimeValue<Counts>(receivedKey);
    received[stack.itemId] += units;
    WriteRuntimeValue(receivedKey, received);
}

bool IsManager(const ItemInstance& item) {
    return item.itemId.ends_with(managerSuffix);
}

const FactoryGoods* GoodsOf(const ItemInstance& item) {
    return FindRow(factoryGoods->GoodsInfos, &FactoryGoods::CatalogID, item.itemId);
}

const shop::CardPack* PackOf(const ItemInstance& item) {
    const auto pack = std::ranges::find(shop::cardPacks, item.itemId, &shop::CardPack::itemId);
    return pack == std::end(shop::cardPacks) ? nullptr : pack;
}

// Handing over calls into the factory and opens windows, so the factory must be set up and no
// chest sequence may be showing.
bool IsScreenFree() {
    const auto& open = UIHandler::UIH->CurrentOpenWindow;
    return Factory::FactoryPage->IsInitialized && (open == "Main" || open == "Pawnshop") &&
           !LootChestSeq::Instance->IsEnabled();
}

struct DrawnCards {
    std::vector<std::string> Cards;

    ENGINE_RECORD(DrawnCards, Cards);
};

} // namespace

void PaidItems::Start() {
    PlayFabController& gateway = *PlayFabController::PFC;
    gateway.InventoryRetrieved.Subscribe(this, [this] { isDue = true; });
    gateway.WritingSave.Subscribe(this, [this](platform::DocumentChanges& save) {
        // The exchange lets the factory's data into one write for each time StoreGoods asks for
        // it; other writes go out without it.
        if (std::exchange(savesGoods, false)) {
            save["FactorySaveData"] = engine::ToJsonText(Factory::FactoryPage->GetSaveData());
        }
    });
    Every(secondsBetweenLooks, [this] { CheckLeftovers(); });
}

void PaidItems::CheckLeftovers() {
    // While the screen is busy the mark stays set, so the look is put off and not lost.
    if (!isDue || !IsScreenFree()) {
        return;
    }
    // Cleared before the request, so that the next tick, half a second later, does not send
    // another one while the answer is on its way.
    isDue = false;
    if (!FindLeftover(PlayFabController::PFC->playerInventory)) {
        return;
    }
    // The last read may be older than the opening of a chest or a pack.
    platform::Backend().GetInventory(
        this,
        [this](const platform::InventoryResult& fresh) {
            // The pointer leads into `fresh` and must not be kept beyond this callback.
            if (const ItemInstance* leftover = FindLeftover(fresh.items)) {
                // More items may lie behind this one, so another look is due. That also covers a
                // screen that was taken while the answer travelled.
                isDue = true;
                if (IsScreenFree()) {
                    HandOver(*leftover);
                }
            }
        },
        [](const platform::BackendError& error) { engine::Log(error.Report()); });
}

// Gives the first match in inventory order as a pointer into `items`, which must outlive its use,
// or null if nothing is left.
const ItemInstance* PaidItems::FindLeftover(const Items& items) const {
    const auto found = std::ranges::find_if(items, [&](const ItemInstance& item) {
        if (IsChestId(item.itemId)) {
            // A chest of an event's catalog is the event shop's to hand over.
            const std::string& version = item.catalogVersion;
            // An item that carries no catalog version counts as one of the main catalog.
            const bool isMain = version.empty() || version == PlayFabController::PFC->CatalogVer;
            return isMain && IsLeftoverChest(item, items);
        }
        return IsManager(item) || GoodsOf(item) ? UnitsOwed(item) > 0
                                                : PackOf(item) && drawsLeft > 0;
    });
    return found == items.end() ? nullptr : &*found;
}

/// An offer's chests are opened from their tiles, which a purchase that is still pending has yet
/// to list.
bool PaidItems::IsLeftoverChest(const ItemInstance& chest, const Items& items) const {
    const auto isWaiting = [&](const ItemInstance& item) {
        return item.itemId == chest.itemId && !offeredChests.contains(item.instanceId) &&
               !PurchasedChests::Holds(item.instanceId);
    };
    const auto tiles = std::ranges::count(OwedRewards("ActivePurchases").Lines(), chest.itemId,
                                          &DisplayRewardModel::rewardType);
    // Three waiting chests of one id against two tiles: 3 > 2, so one is left over. Once that one
    // is in `offeredChests`, 2 > 2 fails and the others stay for their tiles.
    return isWaiting(chest) && std::ranges::count_if(items, isWaiting) > tiles &&
           platform::Store::Pending().empty();
}

void PaidItems::HandOver(const ItemInstance& item, bool fromCarousel) {
    // The insert succeeds once per instance id, so a chest is not offered twice in a scene, while
    // two chests of the same kind are both offered.
    if (IsChestId(item.itemId) && offeredChests.insert(item.instanceId).second) {
        if (!fromCarousel) {
            engine::Find<PawnShop>()->ClosePawnShop();
        }
        engine::Find<LootChest>()->SpawnCloudChest(item.itemId, {.freeChest = true,
                                                                 .container = item.instanceId,
                                                                 .itemInstance = item,
                                                                 .FromCarousel = fromCarousel});
    } else if (IsManager(item) && UnitsOwed(item) > 0) {
        // One unit per call. If 3 are owed, the other 2 wait for later looks, which CheckLeftovers
        // keeps due.
        CountReceived(item, 1);
        // An id such as "epicSuperManager" is cut to "epic" and then becomes "Epic".
        std::string rarity = item.itemId.substr(0, item.itemId.size() - managerSuffix.size());
        rarity[0] = static_cast<char>(std::toupper(rarity[0]));
        engine::Find<SuperManagerHandler>()->BuildNewManager(rarity, "", false);
    } else if (GoodsOf(item) && UnitsOwed(item) > 0) {
        StoreGoods(item);
    } else if (const shop::CardPack* pack = PackOf(item)) {
        DrawPack(pack->cards);
    }
}

void PaidItems::StoreGoods(const ItemInstance& stack) {
    // Read before CountReceived, after which nothing would be owed: with 5 on the stack and 3
    // received, 2 are stored and the count rises to 5.
    const int units = UnitsOwed(stack);
    CountReceived(stack, units);
    Factory::FactoryPage->OnGoodsPurchased(GoodsOf(stack)->ID, units);
    // Set before the save is requested, so that the WritingSave handler in Start finds it.
    savesGoods = true;
    PlayFabController::PFC->SetUserData(false);
}

/// The server uses the pack up as it draws.
void PaidItems::DrawPack(int cards) {
    // Counted when the request goes out, whatever the answer. After five draws FindLeftover passes
    // over packs; a direct HandOver does not check the limit.
    --drawsLeft;
    PlayFabController::PFC->CallFunction(
        this, "GetRandomBuildingUpgrades",
        {{"number", cards}, {"odds", false}, {"isPurchase", true}},
        [](const platform::FunctionResult& answer) {
            const auto drawn =
                engine::TryFromJson<DrawnCards>(answer.result).value_or(DrawnCards{});
            for (const std::string& card : drawn.Cards) {
                // Repeating this for each card does no harm, as ClosePawnShop returns at once when
                // the window is closed.
                engine::Find<PawnShop>()->ClosePawnShop();
                engine::Find<Inventory>()->RandomCardDrawn.Raise(card);
            }
            PlayFabController::PFC->GetPlayerInventory();
        });
}

} // namespace game
