import QtQuick

// Makes its item the first time that `shown` holds, at once, in the frame that shows it, and keeps
// it from then on: what a screen shows only in some states costs nothing until it is first needed.
// `shown` follows the nodes that the item shows, not whether an item around it is in sight, so
// that a node that shows always has its view.
Loader {
    property bool shown
    property bool made: false

    active: made || shown
    onShownChanged: if (shown) made = true
    Component.onCompleted: if (shown) made = true
}
