#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

class HelpDesk;

/// The game's entry to the help desk: opens its conversation, FAQ list and single FAQs, and asks
/// every 65 s how many of the support team's answers are unread, showing the help button with a
/// counter when there are any. Also the main screen's button that opens the FAQ.
class HelpshiftHandler : public ui::Window {
public:
    explicit HelpshiftHandler(HelpDesk& desk);

    void ShowConversation();
    void ShowFAQs();
    void ShowSingleFAQ(const std::string& faqId);
    void ShowFAQSection(const std::string& sectionPublishId);
    void ShowNetworthFAQ() { ShowFAQSection("14"); }
    void OnHelpButton();
    /// The main screen's help button: the FAQ from level 5, a first answer below.
    void OnMainScreenHelpButton();
    void RequestUnreadCount();

    /// The last count the help desk reported, as text; empty until then.
    std::string UnreadCount;

protected:
    void Update() override;

private:
    HelpDesk& desk;
    ui::Button& helpbutton = Add<ui::Button>("helpbutton");
    ui::Text& ctaCount = helpbutton.Add<ui::Text>("ctaCount");
    ui::Button& faqButton = Add<ui::Button>("faqButton");
    float timer = 0;
    bool requestSent = false;
};

} // namespace game
