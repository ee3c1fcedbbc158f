#pragma once

#include "engine/ui/Window.h"

namespace game {

/// Tells the player that the video supplier or the server cannot be reached.
class AdErrorPopup : public ui::Window {
public:
    AdErrorPopup();

    /// Without a message it is the one about video ads.
    void Show(std::string_view message = {});
    void Hide();
    /// Raised by every `Hide`.
    engine::Event OnPopUpClose;

protected:
    void Start() override;

private:
    ui::Text& ErrorMsg = Add<ui::Text>("ErrorMsg");
};

} // namespace game
