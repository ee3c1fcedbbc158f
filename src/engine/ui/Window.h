#pragma once

#include "engine/ui/Widgets.h"

namespace ui {

/// A component whose contents are drawn and take taps only while it is enabled. They keep running
/// either way.
class Canvas : public engine::Component {
public:
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value) {
        if (value && makeContents) [[unlikely]] {
            std::exchange(makeContents, nullptr)();
        }
        if (Change(enabled, value)) {
            LetsShowChanged();
        }
    }
    /// Runs `make` once, as the canvas is next enabled and before it shows: for contents that
    /// nothing shows or reads while it is closed, which a load need not make then. Whatever
    /// enables it, its owner's opening or a script's, finds them made.
    void MakeContentsWhenEnabled(std::function<void()> make) { makeContents = std::move(make); }

protected:
    bool LetsShow() const override { return enabled; }

private:
    std::function<void()> makeContents;
    bool enabled = true;
};

/// From back to front. Within a layer the window shown last lies on top.
enum class Layer {
    /// The place that fills the screen behind the bars.
    Page,
    Bars,
    /// What flies over the main screen.
    Floating,
    /// Modal: a full-screen window that leaves the top bar visible.
    Screen,
    TopBar,
    /// Modal: dialogs, and windows that cover everything.
    Popup,
    Tutorial,
    /// Toasts and effects.
    Notice,
    /// Modal: consent, errors and the device's own sheets.
    System,
};

/// A canvas with a QML file of its own, laid over the whole screen wherever it sits in the tree.
/// A modal window starts disabled and takes all taps from what lies behind it.
class Window : public Canvas {
public:
    /// `view` is a path under ui/ without the ending: "production/NotEnoughCashPopup".
    Window(std::string view, Layer layer);

    Layer WindowLayer() const { return layer; }
    bool IsModal() const { return modal; }
    void SetModal(bool value) {
        if (Change(modal, value)) {
            FlagChanged();
        }
    }

    /// Adds the button "closeButton", which the window's frame shows and Escape presses.
    Button& AddCloseButton(std::function<void()> close);
    /// Lets Escape press another button instead.
    void SetCloseButton(Button& button) { closeButton = button; }
    const engine::Handle<Button>& CloseButton() const { return closeButton; }

private:
    friend class WindowStack;

    Layer layer;
    bool modal;
    engine::Handle<Button> closeButton;
    /// When it was first seen shown; 0 while hidden.
    std::int64_t shownAt = 0;
};

} // namespace ui
