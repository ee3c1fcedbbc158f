#include "app/view/ListSlot.h"

#include "app/view/Bridge.h"

namespace app {

void ListSlot::SetParked(bool value) {
    if (std::exchange(parked, value) != value) {
        // What changed while the row was parked is given while it is still hidden, so that it
        // comes back as it is now, without gliding there.
        if (!parked) {
            Bridge::Instance().DeliverHeldValues();
        }
        emit parkedChanged();
    }
}

bool ListSlot::HoldsParked(const QQuickItem& item) {
    for (const QQuickItem* at = item.parentItem(); at; at = at->parentItem()) {
        if (const auto* slot = qobject_cast<const ListSlot*>(at); slot && slot->parked) {
            return slot->isVisible();
        }
    }
    return false;
}

} // namespace app
