import QtQuick

// Makes its item the first time that `shown` holds while the loader itself is within a shown
// item, at once, in the frame that shows it, and keeps it from then on: what a screen shows only
// in some states costs nothing until it is first needed.
Loader {
    property bool shown
    property bool made: false
    readonly property bool needed: shown && visible

    active: made || needed
    onNeededChanged: if (needed) made = true
    Component.onCompleted: if (needed) made = true
}
