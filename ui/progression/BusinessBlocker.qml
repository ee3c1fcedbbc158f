import QtQuick
import Verdona
import "../controls"

// Lies over the production lines once the last level is finished.
NodeItem {
    Rectangle {
        y: Theme.pageTop
        width: Theme.width
        height: Theme.pageBottom - Theme.pageTop
        color: Theme.veil

        MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
        Sprite { anchors.centerIn: parent; width: 200; height: 200; name: "icons/trophy" }
    }
}
