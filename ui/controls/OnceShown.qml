import QtQuick

// Makes its item the first time that `shown` holds, at once, in the frame that shows it, and keeps
// it from then on: what a screen shows only in some states costs nothing until it is first needed.
// `shown` follows the nodes that the item shows, not whether an item around it is in sight, so
// that a node that shows always has its view. Once made, the assignment below takes the place of
// the binding, so that the item stays.
Loader {
    property bool shown

    // Until its item is made it draws nothing; hidden, it is not in the scene that the renderer
    // walks in every frame, where most of a busy screen's holders wait empty.
    visible: item !== null
    active: shown
    onLoaded: active = true
}
