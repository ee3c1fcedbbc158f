/*
 * Builds one window of live controls wired to one another and ties it to the scene "Gallery". The
 * count button raises a number and emits coins, the slider drives the bar, the input is echoed as
 * text, and the open button enables a dialog whose rows destroy themselves when clicked.
 */
#include "engine/Scene.h"
#include "engine/ui/Window.h"

namespace drive {
namespace {

/// The scene "Gallery": every shared control, alive, for trying out a change of look.
class Gallery : public ui::Window {
public:
    Gallery() : Window("gallery/Gallery", ui::Layer::Page) {
        Add<ui::Button>("disabledButton", "Too dear").SetInteractable(false);
        Add<ui::Text>("richText", "Buy <color=#2f9e22>9</color> more <size=125%><sprite "
                                  "name=\"lines/plants\"></size> and <oops> <color=nope");
        Add<ui::Button>("buriedButton", "Buried");
        Add<ui::Pointer>("pointer").SetTarget(countButton);
        coins.SetTarget(countText);
        countButton.Clicked.Subscribe(this, &Gallery::Count);
        slider.ValueChanged.Subscribe(this, [this](float value) { bar.SetValue(value); });
        input.Edited.Subscribe(this, [this] { echoText.SetLiteral(input.GetText()); });
        Add<ui::Button>("openButton", "Open").Clicked.Subscribe(this, [this] {
            dialog.SetEnabled(true);
        });
        dialog.AddCloseButton([this] { dialog.SetEnabled(false); });
        // Set after the subscription above, so that a change raised here can reach the bar.
        slider.SetValue(0.3f);
        for (int i = 1; i <= 12; ++i) {
            auto& row = rows.Add<ui::Button>("row" + std::to_string(i), "Row " + std::to_string(i));
            // Capturing the reference binds the button itself, not the loop's variable, so it
            // holds after the round ends.
            row.Clicked.Subscribe(this, [&row] { row.Destroy(); });
        }
    }

private:
    void Count() {
        countText.SetText(std::to_string(++count));
        coins.Emit(10);
    }

    // These initialisers run in order of declaration, before the constructor's body, which uses
    // them; rows needs dialog declared above it.
    ui::Button& countButton = Add<ui::Button>("countButton", "Collect");
    ui::Text& countText = Add<ui::Text>("countText", "0");
    ui::Particles& coins = Add<ui::Particles>("coins", "resources/cash");
    ui::Slider& slider = Add<ui::Slider>("slider");
    ui::Slider& bar = Add<ui::Slider>("bar");
    ui::Input& input = Add<ui::Input>("input");
    ui::Text& echoText = Add<ui::Text>("echoText");
    ui::Window& dialog = Add<ui::Window>("Dialog", "gallery/Dialog", ui::Layer::Popup);
    ui::ScrollView& rows = dialog.Add<ui::ScrollView>("rows");
    int count = 0;
};

const engine::ScenePart part("Gallery", 0,
                             [](engine::Node& root) { root.Add<Gallery>("Controls"); });

} // namespace
} // namespace drive
