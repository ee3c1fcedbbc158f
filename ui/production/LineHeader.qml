import QtQuick
import Verdona
import "../controls"

// A line's picture, beside whatever is said about it.
Item {
    id: header
    property alias picture: image.node
    property color accent
    default property alias content: words.data

    implicitHeight: Math.max(116, words.height)

    Plate {
        anchors.verticalCenter: parent.verticalCenter
        width: 116
        height: 116
        radius: 26
        lip: 5
        glossy: true
        color: Qt.tint(Theme.white, Qt.alpha(header.accent, 0.45))

        GameImage { id: image; anchors { fill: parent; margins: 10 } }
    }
    Column {
        id: words
        anchors { left: parent.left; leftMargin: 130; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 6
    }
}
