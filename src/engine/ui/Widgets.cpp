/*
 * Input changes a widget's state first and raises its event after, so a handler reads the new
 * state. Button and Input raise theirs inside engine::Guard, the slider directly.
 */
#include "engine/ui/Widgets.h"

#include "engine/Guard.h"

namespace ui {

void Button::Press() {
    if (interactable && IsShown()) {
        held = true;
        engine::Guard([this] { Pressed.Raise(); });
    }
}

void Button::Release(bool inside) {
    if (!std::exchange(held, false)) {
        return;
    }
    engine::Guard([this] { Released.Raise(); });
    // Asked again here, since a Released handler may have hidden or disabled the button.
    if (inside && interactable && IsShown()) {
        engine::Guard([this] { Clicked.Raise(); });
    }
}

void Button::Click() {
    Press();
    Release();
}

void Slider::SetValue(float wanted) {
    if (Change(value, wanted > min ? std::min(wanted, max) : min)) {
        ValueChanged.Raise(value);
    }
}

void Slider::SetRange(float from, float to) {
    Change(min, from);
    // A reversed range collapses onto its start: 5 to 2 becomes 5 to 5.
    Change(max, std::max(from, to));
    SetValue(value);
}

void Input::Type(std::string_view typed) {
    SetLiteral(typed);
    engine::Guard([this] { Edited.Raise(); });
}

void ScrollView::ScrollTo(float fraction) {
    wantedFraction = fraction;
    wantedNode = nullptr;
    // The count makes asking for the same place twice a change.
    Change(requests, requests + 1);
}

void ScrollView::ScrollTo(engine::Node& node) {
    wantedNode = node;
    Change(requests, requests + 1);
}

} // namespace ui
