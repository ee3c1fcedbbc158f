import QtQuick
import Verdona
import "../controls"

// The event's bottom bar: its name and countdown, and the way home.
NodeItem {
    id: bar

    Plate {
        x: -12
        y: Theme.height - Theme.bottomBarHeight
        width: Theme.width + 24
        height: Theme.bottomBarHeight + 12
        color: "#5a3420"
        radius: 0

        MouseArea { anchors.fill: parent }
    }
    Column {
        x: 20
        y: Theme.height - Theme.bottomBarHeight + 10
        width: 360
        spacing: 2

        GameText { node: bar.node.child("eventNameText"); width: parent.width; role: Theme.Heading; size: 26; align: Qt.AlignLeft; baseColor: "#ffd3ea" }
        Row {
            spacing: 8

            Sprite { width: 28; height: 28; name: "icons/clock" }
            GameText { node: bar.node.child("timeLeftText"); width: 320; height: 28; role: Theme.Label; size: 19; align: Qt.AlignLeft }
        }
    }
    GameButton {
        node: bar.node.child("homeButton")
        x: Theme.width - 140
        y: Theme.height - Theme.bottomBarHeight + 8
        width: 128
        height: 66
        tone: Theme.Green
        icon: "icons/home"
        text: Theme.term("Event Home")
    }
}
