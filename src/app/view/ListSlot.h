#pragma once

#include <QQuickItem>

#include <cstdint>

namespace app {

/// The place of one row in a long scrolled list. While the row lies wholly outside the list's view,
/// the slot is parked and the row in it hidden: the renderer then neither walks nor tracks its
/// pictures, and its changing texts are not painted, while the slot keeps the row's size so that
/// the list keeps its layout. A widget in a parked row still has its view, for pointers, scrolling
/// and scripts to find.
class ListSlot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool parked READ IsParked WRITE SetParked NOTIFY parkedChanged)

public:
    using QQuickItem::QQuickItem;
    ~ListSlot() override;

    bool IsParked() const { return parked; }
    void SetParked(bool value);

    /// True when the item is hidden only because a slot around it is parked.
    static bool HoldsParked(const QQuickItem& item);
    /// The same, with `around` the nearest parked slot above the item as `ParkedAround` gave it,
    /// while `Parkings` has not changed since.
    static bool HoldsParked(const QQuickItem& item, const ListSlot* around);
    /// The nearest parked slot above the item, or null.
    static const ListSlot* ParkedAround(const QQuickItem& item);
    /// Counts each change of which slots are parked.
    static std::uint64_t Parkings();

signals:
    void parkedChanged();

private:
    bool parked = false;
};

} // namespace app
