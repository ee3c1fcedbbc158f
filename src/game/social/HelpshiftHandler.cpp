/*
 * Offers the ways into the help desk and shows a button when support has unread messages. Update
 * runs a repeating cycle on one timer: it asks the backend for the unread count, reads the stored
 * answer a few seconds later and starts over. The request and the reading meet only in
 * UnreadCount, and the desk itself does the showing.
 */
#include "game/social/HelpshiftHandler.h"

#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/social/HelpDesk.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

#include <charconv>

namespace game {
namespace {

constexpr float askAfter = 60;
// In seconds on the same timer as askAfter, which gives the answer about five seconds to arrive.
constexpr float readAfter = 65;
constexpr int faqLevel = 5;

} // namespace

HelpshiftHandler::HelpshiftHandler(HelpDesk& desk)
    : Window("social/HelpButtons", ui::Layer::Bars), desk(desk) {
    // Hidden until Update finds unread messages.
    helpbutton.SetActive(false);
    helpbutton.Clicked.Subscribe(this, &HelpshiftHandler::OnHelpButton);
    faqButton.Clicked.Subscribe(this, &HelpshiftHandler::OnMainScreenHelpButton);
}

void HelpshiftHandler::ShowConversation() {
    desk.ShowConversation();
    // Opening the conversation is what takes the unread button away; Update only ever shows it.
    helpbutton.SetActive(false);
    PlayFabController::PFC->WindowOpenedEvent("Support");
}

void HelpshiftHandler::ShowFAQs() {
    PlayFabController::PFC->WindowOpenedEvent("FAQ");
    desk.ShowFAQList();
}

void HelpshiftHandler::ShowSingleFAQ(const std::string& faqId) {
    desk.ShowSingleFAQ(faqId);
}

void HelpshiftHandler::ShowFAQSection(const std::string& sectionPublishId) {
    desk.ShowFAQSection(sectionPublishId);
}

void HelpshiftHandler::OnHelpButton() {
    ShowConversation();
}

void HelpshiftHandler::OnMainScreenHelpButton() {
    // From level 5 on the player gets the whole list, below that a single answer. The two cases
    // are also reported under different window names.
    if (GameHandler::GH->PlayerSave->PlayerLevel >= faqLevel) {
        ShowFAQs();
        return;
    }
    ShowSingleFAQ("124");
    PlayFabController::PFC->WindowOpenedEvent("MainScreenHelp");
}

void HelpshiftHandler::RequestUnreadCount() {
    platform::Backend().Call(
        this, "GetSupportUnreadCount", engine::Json::object(),
        [this](const engine::Json& answer) {
            UnreadCount = std::to_string(answer.value("count", 0));
        },
        [](const platform::BackendError& error) {
            PlayFabController::PFC->Log(LogPriority::Low, error.Report());
        });
}

void HelpshiftHandler::Update() {
    timer += engine::DeltaTime();
    // The timer keeps running while there is no game handler, so the request goes out as soon as
    // one exists.
    if (timer <= askAfter || !GameHandler::GH) {
        return;
    }
    if (!requestSent) {
        RequestUnreadCount();
        requestSent = true;
        // Leaves the reading to a later frame, even if one long frame carried the timer past both
        // limits.
        return;
    }
    if (timer > readAfter) {
        int count = 0;
        // Empty or non-numeric text leaves the count at 0, so the button is not shown.
        std::from_chars(UnreadCount.data(), UnreadCount.data() + UnreadCount.size(), count);
        if (count > 0) {
            helpbutton.SetActive(true);
            ctaCount.SetText(std::to_string(count));
        }
        // Restarts the cycle whatever the count was. An answer that comes after this point stays
        // in UnreadCount and can be read next time.
        timer = 0;
        requestSent = false;
    }
}

} // namespace game
