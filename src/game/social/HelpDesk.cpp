/*
 * Shows the help desk in one of three modes: the list of questions, a single answer, or the
 * conversation with support. The public Show methods fill in their part and go through ShowMode,
 * which switches the parts and opens the window. The list is built once from a content file and
 * later only shown or hidden by section. The conversation is fetched from the backend each time it
 * is opened and again after each message sent.
 */
#include "game/social/HelpDesk.h"

#include "engine/Paths.h"
#include "game/backend/PlayFabController.h"
#include "platform/Localization.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

#include <fmt/format.h>

namespace game {
namespace {

using engine::Json;

const Json& Sections() {
    // The file is read on first use and kept for the rest of the run.
    static const Json sections =
        engine::ReadJsonFile(engine::ContentDirectory() / "help-desk.json").at("sections");
    return sections;
}

/// Ids that are numbers are published ones; the others are the terms' own names.
std::string TermOf(const std::string& faqId, const char* part) {
    // Only the first character decides: "124" with "Question" gives "Faq124Question", while an id
    // starting with a letter is used as it is. The cast is needed because isdigit must not be
    // given a negative char.
    const bool published = !faqId.empty() && std::isdigit(static_cast<unsigned char>(faqId[0]));
    return (published ? "Faq" + faqId : faqId) + part;
}

} // namespace

HelpDesk::HelpDesk() : Window("social/HelpDesk", ui::Layer::Popup) {
    AddCloseButton([this] { SetEnabled(false); });
    backButton.Clicked.Subscribe(this, &HelpDesk::ShowFAQList);
    contactButton.Clicked.Subscribe(this, &HelpDesk::ShowConversation);
    sendButton.Clicked.Subscribe(this, &HelpDesk::SendMessage);
    messageInput.Edited.Subscribe(
        this, [this] { sendButton.SetInteractable(!messageInput.GetText().empty()); });
    // The input starts empty and no edit has happened yet, so the button has to be switched off by
    // hand.
    sendButton.SetInteractable(false);
}

void HelpDesk::ShowMode(const char* mode) {
    SetTrait("mode", mode);
    // Compared as string views, because comparing two char pointers would compare addresses and
    // not the text.
    faqList.SetActive(std::string_view(mode) == "list");
    faqView.SetActive(std::string_view(mode) == "faq");
    conversation.SetActive(std::string_view(mode) == "conversation");
    contactButton.SetActive(std::string_view(mode) != "conversation");
    // Opens the window as well, so any of the modes can be the first one shown.
    SetEnabled(true);
}

void HelpDesk::BuildList() {
    if (listBuilt) {
        return;
    }
    for (const Json& section : Sections()) {
        // ShowFAQSection finds a section by this node name, so both must build it the same way.
        engine::Node& node = faqList.Add("Section " + section.at("id").get<std::string>());
        node.Add<ui::Text>("title", platform::Translate(section.at("title").get<std::string>()));
        for (const Json& faq : section.at("faqs")) {
            const std::string id = faq.get<std::string>();
            node.Add<ui::Button>("FAQ " + id, platform::Translate(TermOf(id, "Question")))
                .Clicked.Subscribe(this, [this, id] { ShowSingleFAQ(id); });
        }
    }
    listBuilt = true;
}

void HelpDesk::ShowFAQList() {
    BuildList();
    for (int index = 0; index < faqList.ChildCount(); ++index) {
        // ShowFAQSection may have hidden some sections earlier, so all are switched on again.
        faqList.Child(index).SetActive(true);
    }
    ShowMode("list");
}

void HelpDesk::ShowFAQSection(const std::string& sectionId) {
    BuildList();
    for (int index = 0; index < faqList.ChildCount(); ++index) {
        engine::Node& section = faqList.Child(index);
        section.SetActive(section.NodeName() == "Section " + sectionId);
    }
    ShowMode("list");
}

void HelpDesk::ShowSingleFAQ(const std::string& faqId) {
    const bool known = std::ranges::any_of(Sections(), [&](const Json& section) {
        // The id is wrapped as a JSON string, so the content file must hold its ids as strings,
        // even the numeric ones.
        return std::ranges::find(section.at("faqs"), Json(faqId)) != section.at("faqs").end();
    });
    if (!known) {
        ShowFAQList();
        return;
    }
    questionText.SetText(platform::Translate(TermOf(faqId, "Question")));
    answerText.SetText(platform::Translate(TermOf(faqId, "Answer")));
    ShowMode("faq");
}

void HelpDesk::ShowConversation() {
    ShowMode("conversation");
    // The view opens at once, and rows from an earlier visit stay until the answer arrives.
    ReadConversation();
}

/// The player's own messages and the team's answers are shown as they were written.
void HelpDesk::ReadConversation() {
    platform::Backend().Call(
        this, "GetSupportConversation", Json::object(),
        [this](const Json& answer) {
            // Cleared only when an answer has come, so a failed call leaves the old rows in place.
            messages.DestroyChildren();
            int number = 0;
            for (const Json& message : answer.value("messages", Json::array())) {
                const bool fromSupport = message.value("fromSupport", false);
                engine::Node& row = messages.Add(fmt::format("Message {}", ++number));
                row.SetTrait("support", fromSupport);
                row.Add<ui::Text>("author", platform::Translate(fromSupport ? "HelpDeskFromSupport"
                                                                            : "HelpDeskFromYou"));
                row.Add<ui::Text>("body").SetLiteral(message.value("body", ""));
            }
            // The counter is still 0 when the answer held no messages.
            emptyText.SetActive(number == 0);
            messages.ScrollTo(1);
        },
        [](const platform::BackendError& error) {
            PlayFabController::PFC->Log(LogPriority::Critial, error.Report());
        });
}

void HelpDesk::SendMessage() {
    // Switched off before the call, so a second click cannot send the same text while the first is
    // under way.
    sendButton.SetInteractable(false);
    platform::Backend().Call(
        this, "SendSupportMessage", {{"body", messageInput.GetText()}},
        [this](const Json&) {
            messageInput.SetText("");
            // The sent message appears by reading the conversation again, not by adding a row
            // here, so the list shows what the server kept.
            ReadConversation();
        },
        [this](const platform::BackendError& error) {
            // The text is still in the input after a failure, so the player can send it again.
            sendButton.SetInteractable(true);
            PlayFabController::PFC->Log(LogPriority::Critial, error.Report());
        });
}

} // namespace game
