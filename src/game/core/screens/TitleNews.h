#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

/// Shows the newest news item once per player, early in a session and when nothing else is up.
class TitleNews : public ui::Window {
public:
    TitleNews();

    void CloseTitleNews() { SetEnabled(false); }

protected:
    void Update() override;

private:
    void ShowIfUnseen();

    ui::Text& titleText = Add<ui::Text>("titleText");
    ui::Text& bodyText = Add<ui::Text>("bodyText");
    ui::Button& okButton = Add<ui::Button>("okButton");
    bool titleNewsShown = false;
};

} // namespace game
