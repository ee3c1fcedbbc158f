import QtQuick
import Verdona
import "../controls"

// A notice of the device, over the foot of the page, clear of the top bar and the quest cards.
// Only its button takes taps.
NodeItem {
    id: banner

    onVisibleChanged: if (visible) entrance.restart()

    Plate {
        id: sheet
        x: 12
        y: Theme.pageBottom - height - 8
        width: 516
        height: Math.max(74, words.height + 12)
        radius: 20
        lip: 4

        Sprite { x: 14; anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56; name: "icons/app" }
        Column {
            id: words
            x: 86
            anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -2 }
            width: open.visible ? 340 : 414
            spacing: 0

            GameText { node: banner.node.child("titleText"); width: parent.width; align: Qt.AlignLeft; size: 17 }
            GameText { node: banner.node.child("bodyText"); width: parent.width; align: Qt.AlignLeft; role: Theme.Small; size: 14; wrap: true }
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
    NumberAnimation { id: entrance; running: true; target: sheet; property: "y"; from: Theme.height; to: Theme.pageBottom - sheet.height - 8; duration: 260; easing.type: Easing.OutBack }
}
