#include "app/view/ListSlot.h"

#include "app/view/Bridge.h"

#include <algorithm>
#include <vector>

namespace app {
namespace {

/// The slots parked now, few at any time: an item's parents are looked for among them by
/// address, which costs less than asking each parent what it is.
std::vector<const ListSlot*> parkedSlots;
std::uint64_t parkings = 0;

} // namespace

ListSlot::~ListSlot() {
    if (parked) {
        std::erase(parkedSlots, this);
        ++parkings;
    }
}

void ListSlot::SetParked(bool value) {
    if (std::exchange(parked, value) != value) {
        if (parked) {
            parkedSlots.push_back(this);
        } else {
            std::erase(parkedSlots, this);
        }
        ++parkings;
        // What changed while the row was parked is given while it is still hidden, so that it
        // comes back as it is now, without gliding there.
        if (!parked) {
            Bridge::Instance().DeliverHeldValues();
        }
        emit parkedChanged();
    }
}

std::uint64_t ListSlot::Parkings() {
    return parkings;
}

const ListSlot* ListSlot::ParkedAround(const QQuickItem& item) {
    if (parkedSlots.empty()) {
        return nullptr;
    }
    for (const QQuickItem* at = item.parentItem(); at; at = at->parentItem()) {
        if (const auto found = std::ranges::find(parkedSlots, at); found != parkedSlots.end()) {
            return *found;
        }
    }
    return nullptr;
}

bool ListSlot::HoldsParked(const QQuickItem& item, const ListSlot* around) {
    // A parked slot hides its row, so an item that shows is in none.
    return !item.isVisible() && around && around->isVisible();
}

bool ListSlot::HoldsParked(const QQuickItem& item) {
    // The walk up is spared for an item that shows.
    return !item.isVisible() && HoldsParked(item, ParkedAround(item));
}

} // namespace app
