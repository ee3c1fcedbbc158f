/*
 * Takes a chest from hand-over to credited contents. A chest that the server must open is first
 * recorded in the event save, then queued by Hand and shown by ShowNext; opening it on screen
 * calls OnOpenCloudChest, which asks the server. The answer goes into rewardsListDisplay, where
 * Update picks it up, credits it and passes it to the presentation. A prebuilt chest takes the
 * same path without the record and the call. The opening id ties record, request and credit
 * together, so it must stay the same through retries and restarts.
 */
#include "game/event/features/chests/EventLootChest.h"

#include "engine/Numbers.h"
#include "game/backend/PlayFabController.h"
#include "game/core/Cards.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventWorkers.h"
#include "game/event/features/chests/EventChestLook.h"
#include "game/event/features/chests/EventChestTable.h"
#include "game/rewards/LootChest.h"
#include "game/rewards/LootChestSeq.h"
#include "game/rewards/ReceiptId.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {
namespace {

// Counted against openingErrors, which starts at 0: ten failures in a row each lead to another
// try, and the eleventh gives up.
constexpr int mostChestRetries = 10;
constexpr const char* chestErrorTag = "Chest Error";
// The entry of the save's RuntimeVariables that holds, as JSON, the chests whose opening has not
// been settled.
constexpr const char* heldKey = "EventChestsInHand";
/// What a resource reward of the event is worth, whatever the chest.
constexpr double resourceReward = 10000;
/// Seconds of the event's workers per second, from common (none) to legendary.
constexpr double workerSeconds[]{0, 300, 900, 1800};

// The server's answer. It counts as a grant only with Status 1 and at least one line in Container.
struct OpenEventContainerResult {
    int Status = 0;
    std::string Message;
    RewardLines Container;

    ENGINE_RECORD(OpenEventContainerResult, Status, Message, Container);
};

EventGameHandler& Root() {
    return *EventGameHandler::eGameHandler;
}

EventPlayerSave& EventSave() {
    return *Root().eventPlayerSave;
}

// Decides whether a shown chest is requested from the server at all. A container or quest id alone
// does not count; one of the flags must be set.
bool AnyFlag(const EventChestSource& from) {
    return from.quest || from.freeChest || from.isPurchase || from.levelComplete ||
           from.spinWheel || from.unclaimed;
}

bool Contains(std::string_view text, std::string_view fragment) {
    return text.find(fragment) != std::string_view::npos;
}

} // namespace

// Replaces the quantity that came with the line. At 2.5 workers per second a legendary line
// becomes 2.5 * 1800 = 4500; a common line or one with an unreadable rarity becomes 0. Kinds not
// named here keep their quantity.
void RecomputeEventReward(DisplayRewardModel& line, double workersPerSecond) {
    if (line.rewardType == "workers") {
        const std::optional<LootRarity> rarity = RarityOf(line.rarity);
        line.quantity =
            engine::ToText(workersPerSecond * (rarity ? workerSeconds[RankOf(*rarity)] : 0));
    } else if (line.rewardType == "buds" || line.rewardType == "extracts" ||
               EventChestLook::ResourceBuilding(line.rewardType)) {
        line.quantity = engine::ToText(resourceReward);
    }
}

// --- Handing a chest over ---

void GrantEventChest(const std::string& chestId, EventChestSource from) {
    if (EventLootChest* service = engine::Find<EventLootChest>().Get()) {
        service->SpawnCloudChest(chestId, std::move(from));
    } else {
        engine::LogWarning("No event chest service for " + chestId);
    }
}

void GrantPrebuiltEventChest(const std::string& chestId, EventChestSource from,
                             RewardLines contents) {
    if (EventLootChest* service = engine::Find<EventLootChest>().Get()) {
        service->SpawnBufferedChest(chestId, std::move(from), std::move(contents));
    } else {
        engine::LogWarning("No event chest service for " + chestId);
    }
}

bool EventChestPending() {
    const EventLootChest* service = engine::Find<EventLootChest>().Get();
    return service && service->IsPending();
}

void EventLootChest::SpawnCloudChest(const std::string& type, EventChestSource from) {
    std::vector<HeldEventChest> held = Held();
    // A free chest whose opening was never answered is the same chest when it is asked for
    // again, so that the server grants it once.
    const auto unanswered =
        from.freeChest ? std::ranges::find(held, true, &HeldEventChest::freeChest) : held.end();
    // Only a free chest can match here, since for the others the search result is already the end
    // of the list.
    if (unanswered != held.end()) {
        const auto same = [&](const Chest& chest) {
            return chest.openingId == unanswered->openingId;
        };
        // The same opening is already on screen or queued, so a further entry would show it twice.
        if ((inHand && same(*inHand)) || std::ranges::any_of(waiting, same)) {
            return;
        }
        // The chest id comes from the record rather than from the argument, so that the repeated
        // request names the same chest as the first.
        Hand({unanswered->chestId, std::move(from), false, {}, unanswered->openingId});
        return;
    }
    Chest chest{type, std::move(from), false, {}, NewReceiptId()};
    // The quest fields are not recorded, and the callback could not be: a chest offered again
    // after a restart comes back without its quest.
    held.push_back({chest.chestId, chest.openingId, chest.source.container, chest.source.freeChest,
                    chest.source.isPurchase, chest.source.levelComplete, chest.source.spinWheel});
    SetHeld(held);
    // Saved before the chest is shown, so that a restart at any later point finds the opening id
    // again.
    Save("event chest");
    Hand(std::move(chest));
}

void EventLootChest::SpawnBufferedChest(const std::string& type, EventChestSource from,
                                        RewardLines bufferedRewards) {
    // No record is written: the contents are already here and no answer can be lost. Such a chest
    // is not offered again by OfferHeldChests.
    Hand({type, std::move(from), true, std::move(bufferedRewards), NewReceiptId()});
}

void EventLootChest::Hand(Chest chest) {
    waiting.push_back(std::move(chest));
    // While a chest is in hand the new one stays in the queue, and Update shows it once the screen
    // is free.
    if (!inHand) {
        ShowNext();
    }
}

void EventLootChest::ShowNext() {
    LootChestSeq* presentation = LootChestSeq::Instance.Get();
    // Without a presentation the chest stays in the queue instead of being lost; Update tries
    // again when there is one.
    if (waiting.empty() || !presentation) {
        return;
    }
    inHand = std::move(waiting.front());
    waiting.pop_front();
    presentation->Show(ChestTypeOf(inHand->chestId));
}

bool EventLootChest::HoldsFreeChest() const {
    const auto isFree = [](const Chest& chest) { return chest.source.freeChest; };
    // The save is asked as well, because a record can outlast its chest on screen, as after the
    // last failed retry, or be there before OfferHeldChests has queued it.
    return (inHand && isFree(*inHand)) || std::ranges::any_of(waiting, isFree) ||
           std::ranges::any_of(Held(), &HeldEventChest::freeChest);
}

/// A chest whose answer a restart cut off is offered again, under its first opening's id.
void EventLootChest::OfferHeldChests() {
    for (const HeldEventChest& held : Held()) {
        // The unclaimed flag also makes AnyFlag true, so the request goes out even when the record
        // carries no other flag.
        Hand({held.chestId,
              {.freeChest = held.freeChest,
               .isPurchase = held.isPurchase,
               .levelComplete = held.levelComplete,
               .spinWheel = held.spinWheel,
               .unclaimed = true,
               .container = held.container},
              false,
              {},
              held.openingId});
    }
}

// --- Opening ---

void EventLootChest::OnOpenCloudChest() {
    rewardsListDisplay.clear();
    if (!inHand) {
        return;
    }
    // Marks the chest as waiting for its contents. Update and OnAnswer both test it, so it has to
    // be set before contents can arrive.
    waitToDropRewards = true;
    if (inHand->isBuffered) {
        OnOpenServerChestDisplayRewards(inHand->contents);
        if (inHand->source.quest) {
            CollectQuest(*inHand);
        }
        if (inHand->source.freeChest) {
            OnFreeChestCollected.Raise();
        }
    } else if (AnyFlag(inHand->source)) {
        RequestOpening(*inHand);
    }
}

void EventLootChest::OnOpenServerChestDisplayRewards(RewardLines rewardsList) {
    rewardsListDisplay = std::move(rewardsList);
}

// The chest is taken by value and copied into the callbacks, because inHand may be empty or hold
// another chest by the time the answer comes.
void EventLootChest::RequestOpening(Chest chest) {
    PlayFabController& gateway = *PlayFabController::PFC;
    const EventChestSource& from = chest.source;
    platform::Backend().ExecuteFunction(
        this, "OpenEventContainer",
        {{"containerId", from.container},
         {"playerLevel", EventSave().PlayerLevel},
         {"questId", engine::ParseInt(from.questId).value_or(0)},
         {"type", chest.chestId},
         {"isFreeChest", from.freeChest},
         {"isNew", true},
         {"openingId", chest.openingId}},
        [this, chest](const platform::FunctionResult& answer) {
            const auto result = answer.result.is_null()
                                    ? std::nullopt
                                    : engine::TryFromJson<OpenEventContainerResult>(answer.result);
            // An answer that is null, cannot be read, has another status or brings no lines is
            // handled as a refusal.
            if (result && result->Status == 1 && !result->Container.empty()) {
                openingErrors = 0;
                OnAnswer(chest, result->Container);
            } else {
                engine::LogWarning("Open event container was refused: " +
                                   engine::ToJsonText(answer.result));
                // A refusal changes nothing on the server, so there is nothing to come back for.
                std::vector<HeldEventChest> held = Held();
                std::erase_if(held, [&](const HeldEventChest& kept) {
                    return kept.openingId == chest.openingId;
                });
                // With the record gone, the chest is not offered at the next start and its opening
                // id is not used again.
                SetHeld(held);
                Save("event chest refused");
                GiveUp(chest);
            }
            Root().eInventory->RefreshInventory();
        },
        [this, chest, &gateway](const platform::BackendError& error) {
            // Counted until an answer comes, so that an opening is not tried for ever.
            gateway.SendErrorToDiscord(FormatFunctionError(error), "API Error");
            gateway.SendErrorToDiscord(
                fmt::format("Chest Error Returned. Count: {}", openingErrors), chestErrorTag);
            if (++openingErrors <= mostChestRetries) {
                // The retry sends the same opening id, so the server can tell it from a new
                // opening.
                RequestOpening(chest);
                return;
            }
            gateway.SendErrorToDiscord("Maximum lootchest retries reached.", chestErrorTag);
            // The record stays in the save, unlike after a refusal: the server may have granted
            // the chest without its answer arriving, so the next start offers it again.
            GiveUp(chest);
        });
}

void EventLootChest::OnAnswer(const Chest& chest, const RewardLines& contents) {
    // The contents are revealed only if this very chest is still in hand and has not received any
    // yet.
    if (inHand && inHand->openingId == chest.openingId && waitToDropRewards) {
        OnOpenServerChestDisplayRewards(contents);
    } else {
        // The opening has been given up on screen; what the server granted is credited all the
        // same.
        RewardLines late = contents;
        // Credit rewrites the lines it is given, hence the copy of the constant contents.
        Credit(chest.openingId, late);
    }
    if (chest.source.freeChest) {
        OnFreeChestCollected.Raise();
    }
}

void EventLootChest::GiveUp(const Chest& chest) {
    if (chest.source.freeChest) {
        OnFreeChestFailed.Raise();
    }
}

void EventLootChest::CollectQuest(const Chest& chest) {
    const int id = engine::ParseInt(chest.source.questId).value_or(0);
    // The state is set before the callback, which builds on it, and the save follows both. The
    // contents are credited and saved by Update afterwards.
    EventSave().QuestStates[chest.source.questLevel][id] = "Collected";
    if (chest.source.questOwner.IsAlive() && chest.source.onQuestCollected) {
        chest.source.onQuestCollected();
    }
    Save("quest complete");
}

void EventLootChest::Update() {
    // This block comes before the one that clears the chest, so contents that have arrived are
    // still credited when the screen closes in the same frame.
    if (waitToDropRewards && !rewardsListDisplay.empty() && inHand) {
        waitToDropRewards = false;
        // The routine gets its values as parameters, which live in the coroutine's own frame.
        // Captures would belong to the lambda, a temporary that is gone when the routine resumes,
        // and inHand may have been reset by then.
        StartRoutine([](EventLootChest& self, std::string openingId,
                        RewardLines rewards) -> engine::Routine {
            co_await engine::NextFrame{};
            // Credit comes first because it also rewrites the quantities: the reveal then shows
            // the amounts that were credited.
            self.Credit(openingId, rewards);
            if (LootChestSeq* presentation = LootChestSeq::Instance.Get()) {
                presentation->PopulateLoots(std::move(rewards));
            }
        }(*this, inHand->openingId, std::exchange(rewardsListDisplay, {})));
    }
    // The next chest waits until the last has left the screen, collected or timed out; an
    // answer that comes later is credited without a reveal.
    const LootChestSeq* presentation = LootChestSeq::Instance.Get();
    // A disabled presentation means that the chest has left the screen, so Show must have enabled
    // it before the next Update, or a new chest would be dropped here.
    if (inHand && presentation && !presentation->IsEnabled()) {
        inHand.reset();
        waitToDropRewards = false;
        rewardsListDisplay.clear();
    }
    if (!inHand && !waiting.empty() && presentation && !presentation->IsEnabled()) {
        ShowNext();
    }
}

void EventLootChest::Credit(const std::string& openingId, RewardLines& contents) {
    // Without the workers object the rate is 0, and a workers line is then worth 0.
    const double perSecond = Root().eWorkers ? Root().eWorkers->totalWPS : 0;
    for (DisplayRewardModel& line : contents) {
        // Runs before the check for a repeated opening, so the caller gets the recomputed amounts
        // to show even when nothing more is credited.
        RecomputeEventReward(line, perSecond);
    }
    if (std::ranges::count(credited, openingId) > 0) {
        return;
    }
    // From here on a second answer for the same opening, for instance after a retry, adds nothing.
    credited.push_back(openingId);
    EventInventory& wallet = *Root().eInventory;
    for (const DisplayRewardModel& line : contents) {
        const std::string& type = line.rewardType;
        const double quantity = engine::ParseDouble(line.quantity).value_or(0);
        if (Contains(type, "workers")) {
            wallet.AddWorkers(quantity);
        }
        for (const EventBuilding& building : EventBuildings()) {
            // An empty optional equals no index, so a line that is not a resource passes every
            // building by.
            if (EventChestLook::ResourceBuilding(type) == building.index) {
                wallet.AddResource(building, quantity);
            }
        }
        if (Contains(type, "cash")) {
            wallet.AddCash(quantity);
        }
        // The cards of the global upgrades screen are the catalogue's, not the card registry's.
        const EventCardKind kind = EventCardKindOf(type);
        // Upgrade cards are accepted without a lookup; cards of the other kinds must be known to
        // FindCard, else the line credits no cards.
        if (kind == EventCardKind::Upgrade || (kind != EventCardKind::None && FindCard(type))) {
            const int cards = engine::ParseInt(line.quantity).value_or(0);
            EventSave().CardsCollected += cards;
            // The total of collected cards rises even when no handler is set to take the cards
            // themselves.
            if (creditCards) {
                creditCards(type, cards);
            }
        }
    }
    // The list is read afresh, so chests recorded since this one was requested are kept. A
    // prebuilt chest matches no record, but the save is written for it too.
    std::vector<HeldEventChest> held = Held();
    std::erase_if(held, [&](const HeldEventChest& kept) { return kept.openingId == openingId; });
    SetHeld(held);
    // Saved after crediting: the chest then leaves the save together with the grant.
    Save("event chest credited");
}

void EventLootChest::Start() {
    const auto offer = [this] {
        // The exchange lets the offer run once, even if LoadingComplete is raised again; a second
        // run would queue the recorded chests twice.
        if (!std::exchange(offeredHeld, true)) {
            OfferHeldChests();
        }
    };
    // The records are in the event save, so they are read only after loading; if that is already
    // over, the event can't be waited for and the offer is made directly.
    if (Root().loadingComplete) {
        offer();
    } else {
        Root().LoadingComplete.Subscribe(this, offer);
    }
}

// Gives a copy parsed from the save; a missing or unreadable entry counts as no chests. Changes
// take effect only through SetHeld, and reach the stored save only through Save.
std::vector<HeldEventChest> EventLootChest::Held() const {
    const auto& variables = EventSave().RuntimeVariables;
    const auto found = variables.find(heldKey);
    return found == variables.end()
               ? std::vector<HeldEventChest>{}
               : engine::TryFromJsonText<std::vector<HeldEventChest>>(found->second)
                     .value_or(std::vector<HeldEventChest>{});
}

void EventLootChest::SetHeld(const std::vector<HeldEventChest>& held) {
    auto& variables = EventSave().RuntimeVariables;
    // An empty list removes the entry rather than storing an empty one.
    if (held.empty()) {
        variables.erase(heldKey);
    } else {
        variables[heldKey] = engine::ToJsonText(held);
    }
}

void EventLootChest::Save(const std::string& caller) const {
    Root().SetUserEventData(caller);
}

// --- Names ---

std::string EventLootChest::GetChestType(int type) {
    // The event has no diamond chest.
    return type == static_cast<int>(LootChestType::diamond) ? "" : LootChest::GetChestType(type);
}

std::string EventLootChest::GetRewardName(std::string_view rewardType) {
    return LootChest::GetRewardName(rewardType);
}

LootChestSeq& EventLootChest::Presentation(engine::Node& root) {
    // The presentation reaches the service only through these hooks. The service is looked up when
    // a chest is opened, not when the canvas is built, so it may be created later but must exist
    // by then.
    return root.Add<LootChestSeq>(
        "eLootChestCanvas", LootChestSeq::Host{
                                .open = [] { engine::Find<EventLootChest>()->OnOpenCloudChest(); },
                                .cardCount = {},
                                .showScreen = [](bool) {},
                                .rewardName = EventChestLook::RewardName,
                                .rewardIcon = EventChestLook::RewardIcon,
                                .chestSprite = EventChestLook::ChestSprite,
                            });
}

} // namespace game
