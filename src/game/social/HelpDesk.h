#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

/// The help desk on our own backend: the FAQ, which is authored content in every language, and
/// the conversation with the support team, whose messages the server keeps.
class HelpDesk : public ui::Window {
public:
    HelpDesk();

    void ShowFAQList();
    /// Unknown ids show the list.
    void ShowSingleFAQ(const std::string& faqId);
    void ShowFAQSection(const std::string& sectionId);
    void ShowConversation();

private:
    void BuildList();
    void ShowMode(const char* mode);
    void ReadConversation();
    void SendMessage();

    engine::Node& faqList = Add("faqList");
    engine::Node& faqView = Add("faqView");
    ui::Text& questionText = faqView.Add<ui::Text>("questionText");
    ui::Text& answerText = faqView.Add<ui::Text>("answerText");
    ui::Button& backButton = faqView.Add<ui::Button>("backButton");
    ui::Button& contactButton = Add<ui::Button>("contactButton");
    engine::Node& conversation = Add("conversation");
    ui::ScrollView& messages = conversation.Add<ui::ScrollView>("messages");
    ui::Text& emptyText = conversation.Add<ui::Text>("emptyText");
    ui::Input& messageInput = conversation.Add<ui::Input>("messageInput");
    ui::Button& sendButton = conversation.Add<ui::Button>("sendButton");
    bool listBuilt = false;
};

} // namespace game
