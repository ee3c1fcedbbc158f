import QtQuick
import "../controls"

// A dark stage for one prize; a tap anywhere works the button `tapNode`.
NodeItem {
    id: stage

    property alias tapNode: tap.node

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
    }
    TapArea {
        id: tap

        anchors.fill: parent
    }
}
