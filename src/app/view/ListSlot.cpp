#include "app/view/ListSlot.h"

namespace app {

void ListSlot::SetParked(bool value) {
    if (std::exchange(parked, value) != value) {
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
