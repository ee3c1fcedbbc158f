/*
 * Runs the referral window from friend list to claimed reward. An answered list request fills
 * friendsList and raises a flag; the next Update builds the cards, and each card then waits for a
 * second request that tells whether that friend has added the player back. Only then does its
 * claim button appear. Claimed ids are kept as JSON text in GlobalVariables, which cards read
 * again whenever their state is checked. The player's own id must be set before the first request,
 * since both the tags and the check for a returned friendship use it.
 */
#include "game/social/ReferralProgram.h"

#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/core/Inventory.h"
#include "platform/Localization.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

#include <fmt/format.h>

namespace game {
namespace {

using engine::Json;

constexpr const char* claimedKey = "ClaimedReferrals";
constexpr std::size_t mostClaims = 3;
constexpr std::ptrdiff_t shortestName = 4;
constexpr float refreshCooldown = 10;

/// The friends whose referral was claimed in this run of the game.
std::vector<std::string> ClaimedReferrals() {
    const auto& store = GlobalVariables::globalVariables();
    const auto found = store.find(claimedKey);
    if (found == store.end()) {
        return {};
    }
    // A stored value that is not a list of strings counts as no claims.
    return engine::TryFromJson<std::vector<std::string>>(engine::ParseJson(found->second))
        .value_or(std::vector<std::string>{});
}

int Level() {
    return GameHandler::GH->PlayerSave->PlayerLevel;
}

} // namespace

FriendCard::FriendCard(std::string id, const std::string& displayName, int level)
    : playfabId(std::move(id)) {
    Add<ui::Text>("nameText").SetLiteral(displayName);
    Add<ui::Text>("levelText", std::to_string(level));
    claimButton.SetActive(false);
    // addedMe is still false here, so a new card shows at most its check mark; the claim button
    // waits for the answer to GetCloudFriendsList.
    CheckClaimedReferrals();
}

// Takes the claimed state from the store, not from the caller, so the store must be updated before
// this is called.
void FriendCard::CheckClaimedReferrals() {
    const std::vector<std::string> claimedIds = ClaimedReferrals();
    claimed = std::ranges::find(claimedIds, playfabId) != claimedIds.end();
    Added();
}

void FriendCard::Added() {
    checkMark.SetActive(claimed);
    claimButton.SetActive(addedMe && !claimed);
}

ReferralProgram::ReferralProgram() : Window("social/Referrals", ui::Layer::Popup) {
    AddCloseButton([this] { CloseRefferalWindow(); });
    addButton.Clicked.Subscribe(this, &ReferralProgram::OnAddReferral);
    refreshButton.Clicked.Subscribe(this, &ReferralProgram::OnRefresh);
    nameInput.Edited.Subscribe(this, [this] {
        const std::string& typed = nameInput.GetText();
        // Counts characters, not bytes, by skipping UTF-8 continuation bytes: "José" takes five
        // bytes but counts as 4 and is just long enough.
        addButton.SetInteractable(std::ranges::count_if(typed, [](char byte) {
                                      return (byte & 0xC0) != 0x80;
                                  }) >= shortestName);
    });
    addButton.SetInteractable(false);
    refreshButton.SetActive(false);
    toastText.SetActive(false);
}

void ReferralProgram::Start() {
    myPlayfabId = PlayFabController::PFC->playFabID;
    GetFriendsListCall();
}

void ReferralProgram::OpenRefferalWindow() {
    if (ClaimedReferrals().size() >= mostClaims) {
        ShowToast(platform::Translate("SocialReferralsMax"));
        addButton.SetActive(false);
    }
    SetEnabled(true);
}

void ReferralProgram::CloseRefferalWindow() {
    SetEnabled(false);
    toastText.SetActive(false);
}

void ReferralProgram::ShowToast(const std::string& text) {
    toastText.SetText(text);
    toastText.SetActive(true);
}

void ReferralProgram::Update() {
    // The answer only raises the flag, so several answers between two updates cost a single
    // rebuild, made from the latest list.
    if (getFriendsComplete) {
        getFriendsComplete = false;
        BuildFriendCards();
    }
    // The cooldown advances only while the window is open. The button comes back in the first
    // update that brings the sum of frame times above refreshCooldown.
    if (IsEnabled() && refreshed) {
        refreshTimer += engine::DeltaTime();
        if (refreshTimer > refreshCooldown) {
            refreshButton.SetInteractable(true);
            refreshed = false;
            refreshTimer = 0;
        }
    }
}

void ReferralProgram::GetFriendsListCall() {
    platform::Backend().Call(
        this, "GetFriendsList", Json::object(),
        [this](const Json& answer) {
            // Emptied only once an answer is there, so a failed request keeps the previous
            // friends.
            friendsList.clear();
            for (const Json& entry : answer.value("friends", Json::array())) {
                const std::string id = entry.value("playerId", "");
                friendsList.push_back(
                    {id, entry.value("displayName", ""), entry.value("level", 0)});
                // Absent and null tags both count as untagged; an empty array does not. Each
                // successful tagging fetches the list again, and friends who then come back with
                // tags start no further round.
                if (entry.value("tags", Json()).is_null()) {
                    SetFriendTags(id);
                }
            }
            getFriendsComplete = true;
        },
        [this](const platform::BackendError& error) { toastText.SetText(error.message); });
}

/// Tagging a friend with the player's own id is what confirms, to the friend, who added them.
void ReferralProgram::SetFriendTags(const std::string& playfabId) {
    PlayFabController::PFC->Log(LogPriority::Low, "Adding tags to : " + playfabId);
    platform::Backend().Call(this, "SetFriendTags",
                             {{"playerId", playfabId}, {"tags", {myPlayfabId}}},
                             [this](const Json&) {
                                 PlayFabController::PFC->Log(LogPriority::Low, "Tags added");
                                 GetFriendsListCall();
                             },
                             {});
}

void ReferralProgram::BuildFriendCards() {
    if (friendsList.empty()) {
        return;
    }
    // The old cards go, and with them what they knew of addedMe, so each new card has to ask again
    // below.
    friendList.DestroyChildren();
    for (const Friend& entry : friendsList) {
        auto& card = friendList.Add<FriendCard>("Friend " + entry.PlayfabId, entry.PlayfabId,
                                                entry.DisplayName, entry.Level);
        // Capturing the card by reference works because the subscription belongs to the card's own
        // button.
        card.claimButton.Clicked.Subscribe(this, [this, &card] { Claim(card); });
        GetCloudFriendsList(entry.PlayfabId);
    }
    Reorder();
}

void ReferralProgram::GetCloudFriendsList(const std::string& playfabId) {
    PlayFabController::PFC->CallFunction(
        this, "GetPlayersFriendList", {{"PlayfabId", playfabId}},
        [this, playfabId](const platform::FunctionResult& answer) {
            const Json ids = answer.result.value("FriendIds", Json::array());
            const bool addedMe = std::ranges::find(ids, Json(myPlayfabId)) != ids.end();
            // The card is looked up by name when the answer arrives, because a rebuild may have
            // replaced or removed it since the request. The lookup then finds the new card, or
            // none.
            if (auto* card = dynamic_cast<FriendCard*>(friendList.FindChild("Friend " + playfabId));
                card && addedMe) {
                card->addedMe = true;
                card->Added();
            }
            Reorder();
        },
        [](const platform::BackendError& error) {
            PlayFabController::PFC->SendErrorToDiscord(FormatApiError(error),
                                                       "GetPlayersFriendList");
        });
}

/// Friends who added the player come first, claimed ones last.
void ReferralProgram::Reorder() {
    if (friendList.ChildCount() == 0) {
        return;
    }
    // The button starts hidden and first appears here, once there is at least one card.
    refreshButton.SetActive(true);
    // The pointers are collected first because moving a card shifts the positions of the others,
    // and a loop over the live children could skip some.
    std::vector<FriendCard*> cards;
    for (int index = 0; index < friendList.ChildCount(); ++index) {
        if (auto* card = dynamic_cast<FriendCard*>(&friendList.Child(index))) {
            cards.push_back(card);
        }
    }
    for (FriendCard* card : cards) {
        if (card->addedMe) {
            card->SetSiblingIndex(0);
        }
    }
    // Runs second so that being claimed outweighs having added the player. From A, B, C, D, where
    // B and D added the player and B is claimed, the first pass gives D, B, A, C and this one D,
    // A, C, B.
    for (FriendCard* card : cards) {
        if (card->claimed) {
            card->SetSiblingIndex(friendList.ChildCount() - 1);
        }
    }
}

/// A refused claim is a failure: the card stays claimable.
void ReferralProgram::Claim(FriendCard& card) {
    if (card.claimed) {
        return;
    }
    // Disabled until the answer, so that a second click cannot send the claim twice. Both the
    // answer and the error path enable it again.
    card.claimButton.SetInteractable(false);
    // A list rebuild can destroy the card while the claim is under way, so the callbacks hold a
    // handle and test it before use.
    engine::Handle<FriendCard> handle = card;
    PlayFabController::PFC->CallFunction(
        this, "ClaimReferral", Json::object(),
        [this, handle](const platform::FunctionResult& answer) {
            if (handle) {
                handle->claimButton.SetInteractable(true);
            }
            // The call itself can succeed while the function refuses the claim, so the result
            // needs its own test besides the error callback.
            if (!answer.Succeeded() || !handle) {
                PlayFabController::PFC->Log(LogPriority::Critial,
                                            "Referral claim refused: " + answer.Message());
                return;
            }
            // Read again at this point so that claims stored since the click are kept. With "F1"
            // stored, claiming "F2" writes both ids back. The store must be written before
            // CheckClaimedReferrals reads it, and Reorder needs the claimed flag which that call
            // sets.
            std::vector<std::string> claimed = ClaimedReferrals();
            claimed.push_back(handle->playfabId);
            GlobalVariables::globalVariables()[claimedKey] = engine::DumpJson(claimed);
            ShowToast(platform::Translate("SocialReferralClaimed"));
            handle->CheckClaimedReferrals();
            Reorder();
            PlayFabController::PFC->SendPlayerEvent(
                "referral_claimed", {{"Level", Level()}, {"PlayfabId", myPlayfabId}});
            engine::Find<Inventory>()->RefreshInventory(true);
        },
        [handle](const platform::BackendError& error) {
            if (handle) {
                handle->claimButton.SetInteractable(true);
            }
            PlayFabController::PFC->Log(LogPriority::Critial, error.Report());
        });
}

void ReferralProgram::OnAddReferral() {
    // Copied, so that the event reports the name that was sent even if the field has been edited
    // since.
    const std::string typed = nameInput.GetText();
    platform::Backend().Call(
        this, "AddFriend", {{"displayName", typed}},
        [this, typed](const Json&) {
            // The new friend's id and level come with the fetched list, which also gets the friend
            // tagged if no tags are set yet.
            GetFriendsListCall();
            ShowToast(platform::Translate("SocialReferralAdded"));
            PlayFabController::PFC->SendPlayerEvent(
                "referral_added",
                {{"Level", Level()}, {"PlayfabId", myPlayfabId}, {"ReferralName", typed}});
        },
        [this](const platform::BackendError& error) {
            ShowToast(platform::Translate(error.code == "AccountNotFound" ? "SocialFriendNotFound"
                                          : error.code == "UsersAlreadyFriends"
                                              ? "SocialFriendAlready"
                                              : "SocialFriendFailed"));
        });
}

void ReferralProgram::OnRefresh() {
    refreshButton.SetInteractable(false);
    // Starts the cooldown in Update, which runs its course whether or not the request succeeds.
    refreshed = true;
    GetFriendsListCall();
}

} // namespace game
