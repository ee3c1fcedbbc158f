#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

/// One friend in the referral window; a friend who has added the player back can be claimed.
class FriendCard : public engine::Node {
public:
    FriendCard(std::string playfabId, const std::string& displayName, int level);

    /// Shows the claim button only for a friend who added the player and was not yet claimed.
    void Added();
    void CheckClaimedReferrals();

    std::string playfabId;
    bool addedMe = false;
    bool claimed = false;
    ui::Button& claimButton = Add<ui::Button>("claimButton");

private:
    ui::Widget& checkMark = Add<ui::Widget>("checkMark");
};

/// The referral window: the player adds other players by their display name, sees them with
/// their level, and claims a reward for each friend who has added the player back.
class ReferralProgram : public ui::Window {
public:
    ReferralProgram();

    void OpenRefferalWindow();
    void CloseRefferalWindow();
    void OnAddReferral();
    void OnRefresh();
    void GetFriendsListCall();

protected:
    void Start() override;
    void Update() override;

private:
    struct Friend {
        std::string PlayfabId;
        std::string DisplayName;
        int Level = 0;
    };

    void BuildFriendCards();
    void GetCloudFriendsList(const std::string& playfabId);
    void SetFriendTags(const std::string& playfabId);
    void Reorder();
    void Claim(FriendCard& card);
    void ShowToast(const std::string& text);

    ui::Input& nameInput = Add<ui::Input>("nameInput");
    ui::Button& addButton = Add<ui::Button>("addButton");
    ui::Button& refreshButton = Add<ui::Button>("refreshButton");
    ui::Text& toastText = Add<ui::Text>("toastText");
    ui::ScrollView& friendList = Add<ui::ScrollView>("friendList");

    std::vector<Friend> friendsList;
    std::string myPlayfabId;
    bool getFriendsComplete = false;
    bool refreshed = false;
    float refreshTimer = 0;
};

} // namespace game
