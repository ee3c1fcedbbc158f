import QtQuick
import Verdona
import "../controls"

// A notice of the device, below the top bar. Only its button takes taps.
NodeItem {
    id: banner

    onVisibleChanged: if (visible) entrance.restart()

    Plate {
        id: sheet
        x: 12
        y: 72
        width: 516
        height: Math.max(92, words.height + 28)
        radius: 20
        lip: 4

        Sprite { x: 14; anchors.verticalCenter: parent.verticalCenter; width: 60; height: 60; name: "icons/app" }
        Column {
            id: words
            x: 86
            anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -2 }
            width: open.visible ? 340 : 414
            spacing: 3

            GameText { node: banner.node.child("titleText"); width: parent.width; align: Qt.AlignLeft; size: 19 }
            GameText { node: banner.node.child("bodyText"); width: parent.width; align: Qt.AlignLeft; role: Theme.Small; wrap: true }
        }
        GameButton {
            id: open
            node: banner.node.child("openButton")
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            width: 66
            height: 54
            icon: "icons/arrow_right"
        }
    }
    NumberAnimation { id: entrance; running: true; target: sheet; property: "y"; from: -100; to: 72; duration: 260; easing.type: Easing.OutBack }
}
